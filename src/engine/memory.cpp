// Running out of memory ends the program with the system's own fatal report instead of an
// uncaught exception. Every allocation of the process comes here; only the interpreter's thread
// reports, any other thread gets the usual std::bad_alloc.
#include <cstdlib>
#include <new>

#include "engine/diagnostics.h"
#include "engine/run_state.h"

void* operator new(std::size_t size) {
    if (size == 0) size = 1;
    if (void* block = std::malloc(size)) return block;
    if (on_interpreter_thread) error(FATAL, format("Can't malloc %zu bytes of memory", size));
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
