#include "engine/command.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/diagnostics.h"
#include "engine/memory.h"
#include "engine/variables.h"
#include "frontend/library.h"

Command* cmdroot = nullptr;
Command* cmdhead = nullptr;
Command* lastcmd = nullptr;
Command* lastref = nullptr;
Command* current = nullptr;
int commandcount = 0;
Command* docuhead = nullptr;
int docucount = 0;

// The tables by kind: the rows of command_kinds.def may come in any order.
constinit const std::array<const char*, COMMAND_KINDS> explanation = [] {
    std::array<const char*, COMMAND_KINDS> names{};
#define VEK_COMMAND(number, kind, printable, routine, flow, control, description) names[number] = printable;
#include "engine/command_kinds.def"
#undef VEK_COMMAND
    return names;
}();

constinit const std::array<CommandFlow, COMMAND_KINDS> command_flow = [] {
    std::array<CommandFlow, COMMAND_KINDS> flows{};
#define VEK_COMMAND(number, kind, printable, routine, flow, control, description) flows[number] = CommandFlow::flow;
#include "engine/command_kinds.def"
#undef VEK_COMMAND
    return flows;
}();

namespace {
// Every kind from 0 to cLAST_COMMAND has exactly one row, so that no table has a hole.
constexpr bool rows_number_every_kind() {
    std::array<int, COMMAND_KINDS> rows{};
#define VEK_COMMAND(number, kind, printable, routine, flow, control, description) \
    if (number < 0 || number >= COMMAND_KINDS || rows[number]++) return false;
#include "engine/command_kinds.def"
#undef VEK_COMMAND
    for (int count : rows) {
        if (count != 1) return false;
    }
    return true;
}
static_assert(rows_number_every_kind(), "command_kinds.def must have one row for each kind from 0 to cLAST_COMMAND");
}  // namespace

namespace {
// Commands live for the whole run at addresses that never change. They are made in blocks that
// double in size up to a huge page: a deque's blocks would hold two commands each, with a fifth of
// every block unused and one allocation for every two commands, and blocks of small pages cost a
// page fault for every twenty commands, which in a large program (or one that compiles many
// subroutines at run time) took longer than making the commands.
constexpr std::size_t FIRST_BLOCK_BYTES = 16 * sizeof(Command);

struct CommandBlockRelease {
    std::size_t commands;
    void operator()(Command* block) const {
        std::destroy_n(block, commands);
        std::free(block);
    }
};
std::vector<std::unique_ptr<Command[], CommandBlockRelease>> command_blocks;
std::size_t block_bytes = 0;
std::size_t block_size = 0;
std::size_t used_in_block = 0;
// The first command that link_run_path has not seen: the end record as it was at the last link,
// which the commands appended since have filled.
Command* first_unlinked = nullptr;

Command* new_record() {
    if (used_in_block == block_size) {
        block_bytes = block_bytes == 0 ? FIRST_BLOCK_BYTES : std::min(2 * block_bytes, HUGE_PAGE_BYTES);
        block_size = block_bytes / sizeof(Command);
        auto* block = static_cast<Command*>(lasting_block(block_bytes));
        std::uninitialized_value_construct_n(block, block_size);
        command_blocks.emplace_back(block, CommandBlockRelease{block_size});
        used_in_block = 0;
    }
    return &command_blocks.back()[used_in_block++];
}
}  // namespace

void init_commands() {
    cmdroot = cmdhead = first_unlinked = new_record();
    lastcmd = lastref = current = nullptr;
    commandcount = 0;
}

Command* add_command(int type, const char* name) {
    if (infolevel >= DEBUG) std_diag("creating", type, name ? name : "");
    Command* cmd = cmdhead;
    cmd->type = type;
    cmd->line = compile_line();
    cmd->lib = compile_library();
    if (name && *name) cmd->name = name;
    cmd->switch_id = current_switch_id();
    cmd->sequence = ++commandcount;
    if (type == cDATA && cmd->lib && !cmd->lib->datapointer) {
        cmd->lib->firstdata = cmd;
        cmd->lib->datapointer = cmd;
    }
    if (name) {
        if (lastref) lastref->nextref = cmd;
        lastref = cmd;
    }
    Command* end = new_record();
    end->prev = cmd;
    cmd->next = end;
    lastcmd = cmd;
    cmdhead = end;
    return cmd;
}

void link_run_path() {
    Command* first = first_unlinked;
    link_references(first);
    // Of the earlier commands, those up to the last one that does something led to the old end
    // record, which is the first new command now.
    Command* next_real = cmdhead;
    bool earlier = false;
    for (Command* cmd = cmdhead->prev; cmd; cmd = cmd->prev) {
        cmd->run_next = next_real;
        bool is_earlier = earlier;
        earlier |= cmd == first;
        if (command_flow[cmd->type] == CommandFlow::MARK) continue;
        next_real = cmd;
        if (is_earlier) break;
    }
    first_unlinked = cmdhead;
}
