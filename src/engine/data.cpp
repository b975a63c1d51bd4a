// data, read and restore: every library reads only its own data items, from its own position.
#include "engine/command.h"
#include "engine/data.h"
#include "engine/diagnostics.h"
#include "engine/labels.h"
#include "engine/stack.h"
#include "engine/variables.h"
#include "frontend/library.h"

namespace {

bool is_item_of(const Command* cmd, const Library* lib) { return cmd->type == cDATA && cmd->lib == lib; }

// The first data item after a label, or none when no data follows it.
Command* data_after(Command* label) {
    for (Command* cmd = label; cmd != cmdhead; cmd = cmd->next) {
        if (cmd->type == cDATA) return cmd;
    }
    return nullptr;
}

void push_default(int type_letter) {
    if (type_letter == 's') push_string("");
    else push_number(0);
}

}  // namespace

Command* next_data_item(Library* lib) {
    Command* item = lib->datapointer;
    // Items of other libraries lie on the same chain; they are skipped.
    while (item && !is_item_of(item, lib)) item = item->nextassoc;
    lib->datapointer = item;
    return item;
}

void readdata(Command* cmd) {
    Library* lib = cmd->lib;
    Command* item = next_data_item(lib);
    if (item && data_item_is_of(item, cmd->tag)) {
        if (item->tag == 's') push_string(item->text);
        else push_number(item->number);
        pass_data_item(lib, item);
        return;
    }
    error(ERROR, item ? "type of READ and DATA don't match" : "run out of data items");
    push_default(cmd->tag);
}

void restore(Command* cmd) {
    if (restore_resolved(cmd)) return;
    Library* lib = cmd->lib;
    Command* position = lib->firstdata;
    if (!cmd->text.empty()) {
        // Labels inside subroutines carry a suffix from the at sign on, so they never match here.
        Command* label = search_label(cmd->text, MATCH_LABEL | MATCH_BEFORE_AT);
        if (!label) {
            error(ERROR, format("can't find label '%s'", strip(cmd->text).c_str()));
            return;
        }
        position = data_after(label);
    }
    lib->datapointer = position;
    cmd->jump = position;
    cmd->type = cQRESTORE;
}
