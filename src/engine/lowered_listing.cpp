/*
 * Turns the operations of a lowered program into lines of text. A PlaceNames first maps addresses
 * that operands can hold to names, then describe formats one operation by looking its operands up
 * there. The full listing and the trace reuse one map for many lines, while describe_operation
 * builds a new one per call. The map records addresses as they are when it is built, so lowering
 * must have finished placing the operands by then.
 */
#include "engine/lowered_listing.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "engine/command.h"
#include "engine/diagnostics.h"

namespace {

// Stringising oADD gives "oADD", and the + 1 steps past its first letter to leave "ADD".
constexpr const char* OPERATION_NAMES[OPERATION_KINDS] = {
#define VEK_OPERATION(kind, effect, target, paths, description) #kind + 1,
#include "engine/operations.def"
#undef VEK_OPERATION
};

// What the listing calls the places with an address of their own: the constants of the commands
// and of the lowering (=VALUE, "TEXT"), the main program's step places (nI, tI), the subroutines
// (subI), the value a call returns and the fields of commands that operations work on.
class PlaceNames {
public:
    explicit PlaceNames(const LoweredProgram& program) {
        for (Command* c = cmdroot; c && c != cmdhead; c = c->next) {
            names_[key(&c->number)] = format("=%g", c->number);
            names_[key(&c->text.str())] = "\"" + c->text + "\"";
        }
        // Assigning to an existing key replaces its name, so a clear count that shares its address
        // with a number named above is listed as a clear count.
        for (Command* c = cmdroot; c && c != cmdhead; c = c->next) {
            names_[key(&c->tag)] = format("tag of %s line %d", explanation[c->type], c->line);
            if (c->type == cCLEARREFS && !c->jump) names_[key(c->cleared)] = format("clear count of line %d", c->line);
        }
        for (const double& constant : program.constants) names_[key(&constant)] = format("=%g", constant);
        int sub = 0;
        for (const Subroutine& subroutine : program.subroutines) names_[key(&subroutine)] = format("sub%d", sub++);
        names_[key(&returned_number)] = "returned";
        names_[key(&returned_text)] = "returned$";
        int i = 0;
        // The main program's kept switch values follow its step numbers in this table: after 3
        // step numbers, the first switch value is listed as n3.
        for (const double& number : program.numbers) names_[key(&number)] = format("n%d", i++);
        i = 0;
        for (const std::string& text : program.texts) names_[key(&text)] = format("t%d", i++);
    }

    // A frame place holds an offset, not an address, so it bypasses the map: 48 gives frame+48. An
    // address without a name is printed in hexadecimal, such as @1f0.
    std::string of(std::uintptr_t at, PlaceBase base) const {
        if (base == IN_FRAME) return format("frame+%lu", static_cast<unsigned long>(at));
        auto found = names_.find(at);
        return found != names_.end() ? found->second : format("@%lx", static_cast<unsigned long>(at));
    }

private:
    static std::uintptr_t key(const void* address) { return reinterpret_cast<std::uintptr_t>(address); }
    std::unordered_map<std::uintptr_t, std::string> names_;
};

std::string describe(const LoweredProgram& program, const PlaceNames& names, int index) {
    const Operation& op = program.operations[static_cast<size_t>(index)];
    std::string places;
    auto add = [&](std::string text) {
        if (!places.empty()) places += ' ';
        places += text;
    };
    // The variables an oRESOLVE finds at its first run are named by their commands.
    std::string lazy[PLACES];
    if (op.kind == oRESOLVE) {
        for (const LazyPlace* l = &program.lazy_places[static_cast<size_t>(op.lazy)];; ++l) {
            // Numbers from PLACES up belong to side places, which have no entry in lazy; their
            // last flag must still end the walk.
            if (l->place < PLACES) lazy[l->place] = l->source->name + "?";
            if (l->last) break;
        }
    }
    for (int i = 0; i < PLACES; ++i) {
        // Address 0 marks an unused place, but offset 0 in a frame is a real one, so the base is
        // tested too.
        if (!lazy[i].empty()) add(format("%d:%s", i, lazy[i].c_str()));
        else if (op.at[i] || op.base[i] == IN_FRAME) add(format("%d:%s", i, names.of(op.at[i], op.base[i]).c_str()));
    }
    if (op.extra >= 0) add(format("side:%d", op.extra));
    // Lowering put oRESOLVE in place of the real kind and kept that in resolved_kind, so an
    // unresolved oADD reads RESOLVE ADD.
    OperationKind kind = op.kind == oRESOLVE ? op.resolved_kind : op.kind;
    std::string name = op.kind == oRESOLVE ? std::string("RESOLVE ") + operation_name(kind) : operation_name(kind);
    std::string target = op.target >= 0 ? format("->%d", op.target) : "";
    std::string small = op.small ? format("%d", op.small) : "";
    const Command* cmd = op.cmd;
    // The closing oEND is emitted with cmdhead, the end record, so its command column stays empty.
    bool real = cmd && cmd != cmdhead;
    std::string line = format("%5d  %-30s %-44s %7s %5s  %s%s", index, name.c_str(), places.c_str(), target.c_str(),
                              small.c_str(), real ? explanation[cmd->type] : "", real ? format(" line %d", cmd->line).c_str() : "");
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

}  // namespace

LoweredView lowered_view() {
    const char* asked = std::getenv("VEK_LOWERED");
    if (!asked) return LoweredView::RUN;
    if (std::strcmp(asked, "explain") == 0) return LoweredView::EXPLAIN;
    if (VEK_TRACING && std::strcmp(asked, "trace") == 0) return LoweredView::TRACE;
    return LoweredView::RUN;
}

// OPERATION_KINDS is the table's length, so neither it nor a larger value may index the table.
const char* operation_name(OperationKind kind) { return kind < OPERATION_KINDS ? OPERATION_NAMES[kind] : "?"; }

std::string describe_operation(const LoweredProgram& program, int index) {
    return describe(program, PlaceNames(program), index);
}

void list_lowered(const LoweredProgram& program, std::FILE* to) {
    PlaceNames names(program);
    std::fprintf(to, "%5s  %-30s %-44s %7s %5s  %s\n", "op", "operation", "places", "target", "small", "command");
    for (int i = 0; i < static_cast<int>(program.operations.size()); ++i) {
        std::fprintf(to, "%s\n", describe(program, names, i).c_str());
    }
}

#if VEK_TRACING
bool tracing_operations = false;

void trace_operation(const LoweredProgram& program, const Operation* op) {
    // The program does not change while it runs: its constants and step places keep their names.
    static const LoweredProgram* named = nullptr;
    static std::unique_ptr<PlaceNames> names;
    if (named != &program) {
        names = std::make_unique<PlaceNames>(program);
        named = &program;
    }
    // The index comes from pointer subtraction, so op must point into program.operations itself,
    // not at a copy.
    std::fprintf(stderr, "%s\n", describe(program, *names, static_cast<int>(op - program.operations.data())).c_str());
}
#endif
