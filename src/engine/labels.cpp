#include "engine/labels.h"

#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/command.h"
#include "engine/engine_checks.h"

Command* labelroot = nullptr;
Command* labelhead = nullptr;

namespace {
// Names are looked up as views, so that a lookup copies no text.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Index from name to the label a lookup finds, so that it need not walk the whole chain. Each name
// has one such label at most: create_label and create_sublink refuse a name that any of them has.
std::unordered_map<std::string, Command*, NameHash, std::equal_to<>> label_index;

bool kind_matches(const Command* cmd, int flags) {
    return ((flags & MATCH_SUB) && cmd->type == cUSER_FUNCTION) || ((flags & MATCH_SUBLINK) && cmd->type == cSUBLINK) ||
           ((flags & MATCH_LABEL) && cmd->type == cLABEL);
}
}  // namespace

void link_label(Command* cmd) {
    if (labelhead) labelhead->nextassoc = cmd;
    else labelroot = cmd;
    labelhead = cmd;
    // A subroutine's end shares its head's name but no lookup finds it.
    if (kind_matches(cmd, MATCH_SUB | MATCH_SUBLINK | MATCH_LABEL)) {
        [[maybe_unused]] bool name_was_free = label_index.try_emplace(cmd->text, cmd).second;
        VEK_CHECK(name_was_free);
    }
}

Command* search_label(const std::string& name, int flags) {
    std::string_view key = name;
    if (flags & MATCH_BEFORE_AT) key = key.substr(0, key.find('@'));
    auto found = label_index.find(key);
    if (found == label_index.end() || !kind_matches(found->second, flags)) return nullptr;
    Command* label = found->second;
    return label->type == cSUBLINK ? label->next : label;
}
