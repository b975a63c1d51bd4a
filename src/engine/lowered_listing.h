// What a developer can see of the lowered code: each operation's name, a listing of a program's
// operations (kind, places, target, the command and line it was lowered from), and in debug builds
// a trace of every operation as it runs. Asked for with VEK_LOWERED in the environment: `explain`
// lists the program's operations instead of running it, `trace` (debug builds) lists each one as
// it runs, on standard error.
#pragma once
#include <cstdio>
#include <string>

#include "engine/lowered.h"

#ifndef NDEBUG
#define VEK_TRACING 1
#else
#define VEK_TRACING 0
#endif

enum class LoweredView { RUN, EXPLAIN, TRACE };
// What VEK_LOWERED asks for; RUN when it is not set, or asks for a trace in a build without one.
LoweredView lowered_view();

// The operation's name, as operations.def writes it without its leading o.
const char* operation_name(OperationKind kind);

// One line for the operation at `index`: its places name the constants, the step places, the
// places of the running frame and the variables still to find.
std::string describe_operation(const LoweredProgram& program, int index);

// Every operation, one line each.
void list_lowered(const LoweredProgram& program, std::FILE* to);

#if VEK_TRACING
// The trace of one operation as it runs, when VEK_LOWERED asks for it.
extern bool tracing_operations;
void trace_operation(const LoweredProgram& program, const Operation* op);
#endif
