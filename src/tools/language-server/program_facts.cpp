/*
 * Walks the compiled command list once and sorts what each command shows into ProgramFacts. Two
 * variables join commands that stand apart: exported_as carries a name to the next subroutine
 * head, and open_sub waits for the end line. Subroutines, assignments and arrays are taken from
 * libraries too; labels, missing jumps and reads come from the main program alone. It relies on
 * the engine's global command list, labels and symbols.
 */
#include "program_facts.h"

#include "engine/command.h"
#include "engine/jump_targets.h"
#include "engine/labels.h"
#include "engine/stack.h"
#include "engine/symbols.h"
#include "frontend/library.h"

namespace {

// Labels with this mark are neither listed nor reported as missing.
bool generated(const std::string& label) { return label.find("***") != std::string::npos; }

// The number of parameters that the commands after a subroutine's head require.
int parameter_count(const Command* head) {
    // The stFREE requirement closes the parameters, so two cREQUIRE commands before it give 2 and
    // those of later subroutines are not reached.
    int count = 0;
    for (const Command* c = head->next; c && c != cmdhead; c = c->next) {
        if (c->type != cREQUIRE) continue;
        if (c->args == stFREE) break;
        ++count;
    }
    return count;
}

// A static variable's private name (main.n@main.count) is the name its subroutine reads.
std::string without_private_part(const std::string& name) { return name.substr(0, name.find('@')); }

// Whether a jump's label is there, as the run will look for it.
bool label_found(const Command* c) {
    if (c->type == cRESTORE) return search_label(c->text, MATCH_LABEL | MATCH_BEFORE_AT) != nullptr;
    return jump_target(c) != nullptr;
}

const char* jump_statement(int type) { return type == cGOTO ? "goto" : type == cGOSUB ? "gosub" : "restore"; }

}  // namespace

ProgramFacts gather_program_facts(const Library* main) {
    ProgramFacts facts;
    std::string exported_as;  // the main program's name of the subroutine that follows
    SubroutineFact* open_sub = nullptr;
    for (const Command* c = cmdroot; c && c != cmdhead; c = c->next) {
        bool in_main = c->lib == main;
        switch (c->type) {
            case cSUBLINK: exported_as = c->text; break;
            case cUSER_FUNCTION: {
                SubroutineFact sub{c->text, parameter_count(c), c->line, 0, c->lib};
                // Pointers to map elements survive later insertions, so open_sub stays valid until
                // the end command fills in the line.
                open_sub = &(facts.subroutines[c->text] = sub);
                if (!exported_as.empty()) facts.subroutines[exported_as] = sub;
                // Cleared so that the next subroutine, if not exported, doesn't take over this
                // name.
                exported_as.clear();
                break;
            }
            case cEND_FUNCTION:
                if (open_sub) open_sub->end_line = c->line;
                open_sub = nullptr;
                break;
            case cLABEL:
                if (in_main && !generated(c->text)) facts.labels.push_back({strip(c->text), c->line, c->lib});
                break;
            case cGOTO: case cGOSUB: case cRESTORE:
                // An '@' in the text marks a jump inside a subroutine, which the warning then
                // mentions.
                if (in_main && !c->text.empty() && !generated(c->text) && !label_found(c))
                    facts.missing_labels.push_back(
                        {jump_statement(c->type), strip(c->text), c->text.find('@') != std::string::npos, c->line});
                break;
            case cPOPDBLSYM: case cPOPSTRSYM: case cPUSHSTRPTR: case cNUMPARAM:
                facts.assigned.insert(c->name);
                // emplace leaves an existing entry alone, so the first assignment in list order
                // keeps its line.
                if (in_main) facts.first_assigned.emplace(c->name, c->line);
                break;
            case cMAKELOCAL: case cMAKESTATIC:
                if (c->args == SYM_ARRAY) facts.arrays.emplace(without_private_part(c->name), c->line);
                else facts.assigned.insert(without_private_part(c->name));
                break;
            case cDIM: case cARRAYLINK: facts.arrays.emplace(without_private_part(c->name), c->line); break;
            case cPUSHDBLSYM: case cPUSHSTRSYM:
                if (in_main) facts.read_at[c->name].insert(c->line);
                break;
            default: break;
        }
    }
    // The variables that vek sets before the program starts.
    for (const auto& read : facts.read_at) {
        // The trailing $ decides which type of symbol to look up; a name found there counts as
        // assigned and draws no warning.
        int type = read.first.back() == '$' ? SYM_STRING : SYM_NUMBER;
        if (get_sym(read.first, type, SEARCH)) facts.assigned.insert(read.first);
    }
    return facts;
}
