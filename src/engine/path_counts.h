// The counting build (cmake -DVEK_PATH_COUNTS=ON): for every operation kind, how often its runs
// took its fast path and how often its fallback, written when the lowered program's run ends to
// the file that VEK_PATH_COUNTS_FILE names (scripts/path-coverage adds up the golden programs' counts). A
// run of an operation counts as a fallback when it passed a VEK_FELL_BACK; an operation whose
// paths column says SINGLE must never pass one. Other builds compile it all away.
#pragma once

#ifdef VEK_PATH_COUNTS
#include "engine/lowered.h"
// At the dispatch of every operation: the run of the operation before it is counted.
void count_operation(OperationKind kind);
extern bool operation_fell_back;
#define VEK_COUNT_OPERATION(kind) count_operation(kind)
#define VEK_FELL_BACK() (operation_fell_back = true)
#define VEK_FELL_BACK_IF(condition) (operation_fell_back |= (condition))
// Writes the counts when the run ends, however it ends.
struct PathCountsAtEnd {
    ~PathCountsAtEnd();
};
#else
struct PathCountsAtEnd {};
#define VEK_COUNT_OPERATION(kind) ((void)0)
#define VEK_FELL_BACK() ((void)0)
#define VEK_FELL_BACK_IF(condition) ((void)0)
#endif
