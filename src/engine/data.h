// The rules of data items that both engines apply: which item a read takes, and where a resolved
// restore moves the read position.
#pragma once
#include "engine/command.h"
#include "frontend/library.h"

// The library's read position moved to its next own data item, which it returns; null when none is left.
Command* next_data_item(Library* lib);

// Whether a data item is of the type that a read wants ('d' or 's'); a read of an item of the other
// type, or of none, reports it instead. The test for none stays in the reads' own conditions:
// folded in here, it made the lowered engine's read a few percent slower.
[[gnu::always_inline]] inline bool data_item_is_of(const Command* item, int type) { return item->tag == type; }

// A read has taken the item: the position moves past it.
[[gnu::always_inline]] inline void pass_data_item(Library* lib, const Command* item) { lib->datapointer = item->nextassoc; }

// A restore whose label its first run has found moves the position to the item found then; false
// for one that has not run yet.
[[gnu::always_inline]] inline bool restore_resolved(Command* cmd) {
    if (cmd->type != cQRESTORE) return false;
    cmd->lib->datapointer = cmd->jump;
    return true;
}

// The routines of read and restore.
void readdata(Command* cmd);
void restore(Command* cmd);
