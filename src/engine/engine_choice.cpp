#include "engine/engine_choice.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/command.h"
#include "engine/diagnostics.h"

namespace {

// The name a poke gives is a constant when the command before its value is one; only a poke of
// the information level sets a trap.
bool may_set_infolevel(const Command* poke) {
    if (poke->tag != 's') return false;
    const Command* value = poke->prev;
    const Command* name = value ? value->prev : nullptr;
    bool single_value = value && (value->type == cPUSHSTR || value->type == cPUSHSTRSYM);
    if (!single_value || !name || name->type != cPUSHSTR) return true;
    std::string lowered = name->text;
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered == "infolevel";
}

}  // namespace

bool reference_engine_required() {
    if (infolevel >= DEBUG) return true;
    const char* forced = std::getenv("VEK_ENGINE");
    if (forced && std::strcmp(forced, "reference") == 0) return true;
    for (const Command* c = cmdroot; c != cmdhead; c = c->next) {
        if (c->type == cCOMPILE || (c->type == cPOKE && may_set_infolevel(c))) return true;
    }
    return false;
}
