// Running out of memory ends the program with the system's own fatal report instead of an
// uncaught exception. Every allocation of the process comes here; only the interpreter's thread
// reports, any other thread gets the usual std::bad_alloc.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/diagnostics.h"
#include "engine/memory.h"
#include "engine/run_state.h"

namespace {

bool reporting_out_of_memory = false;

// The report is made without allocating (the message is formatted in place, and reports allocate
// nothing of their own). Should the end of the run still need memory that is not there, the
// process ends at once: the report has been made.
[[noreturn]] void report_out_of_memory(std::size_t size) {
    if (reporting_out_of_memory) {
        std::fflush(nullptr);
        _exit(1);
    }
    reporting_out_of_memory = true;
    char text[64];
    std::snprintf(text, sizeof text, "Can't malloc %zu bytes of memory", size);
    error(FATAL, text);
    std::abort();  // a fatal report does not return
}

}  // namespace

void out_of_memory(std::size_t size) {
    if (on_interpreter_thread) report_out_of_memory(size);
    throw std::bad_alloc();
}

void* huge_page_block(std::size_t size) {
    std::size_t bytes = (size + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    void* block = std::aligned_alloc(HUGE_PAGE, bytes);
    if (!block) out_of_memory(bytes);
    static_cast<void>(madvise(block, bytes, MADV_HUGEPAGE));
    return block;
}

void* zeroed_block(std::size_t count, std::size_t size) {
    if (count == 0) count = 1;
    if (void* block = std::calloc(count, size)) return block;
    out_of_memory(count * size);
}

void* operator new(std::size_t size) {
    if (size == 0) size = 1;
    if (void* block = std::malloc(size)) return block;
    out_of_memory(size);
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

// Asked for without an exception (the standard library's temporary buffers are), a block is this
// file's too, as the delete above gives every block back to free: a sanitizer's own allocator
// would see a block of its new given to free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (size == 0) size = 1;
    return std::malloc(size);
}
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
