#include "engine/command.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <type_traits>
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
// double in size up to a thousand commands: a deque's blocks would hold two commands each, with
// a fifth of every block unused and one allocation for every two commands. A program larger than
// that gets blocks of a huge page each (see huge_page_block).
constexpr std::size_t FIRST_BLOCK = 16;
constexpr std::size_t LARGEST_SMALL_BLOCK = 1024;
constexpr std::size_t HUGE_BLOCK = HUGE_PAGE / sizeof(Command);
struct FreeBlock {
    void operator()(Command* block) const { std::free(block); }
};
std::vector<std::unique_ptr<Command, FreeBlock>> command_blocks;
std::size_t block_size = 0;
std::size_t used_in_block = 0;
// The first command that link_run_path has not seen: the end record as it was at the last link,
// which the commands appended since have filled.
Command* first_unlinked = nullptr;

static_assert(std::is_trivially_destructible_v<Command>, "blocks of commands are freed without destroying them");

Command* new_block(std::size_t commands) {
    std::size_t bytes = commands * sizeof(Command);
    void* block = commands == HUGE_BLOCK ? huge_page_block(bytes) : std::malloc(bytes);
    if (!block) out_of_memory(bytes);
    Command* first = static_cast<Command*>(block);
    std::uninitialized_default_construct_n(first, commands);
    return first;
}

Command* new_record() {
    if (used_in_block == block_size) {
        block_size = block_size == 0 ? FIRST_BLOCK : block_size < LARGEST_SMALL_BLOCK ? 2 * block_size : HUGE_BLOCK;
        command_blocks.emplace_back(new_block(block_size));
        used_in_block = 0;
    }
    return command_blocks.back().get() + used_in_block++;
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
