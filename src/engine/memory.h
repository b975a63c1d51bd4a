// Memory that the interpreter asks for beyond operator new, which memory.cpp replaces.
#pragma once
#include <cstddef>
#include <cstdlib>
#include <utility>

// The failure to get `size` bytes: on the interpreter's thread the fatal report, elsewhere
// std::bad_alloc.
[[noreturn]] void out_of_memory(std::size_t size);

// Blocks of this size and more can come as huge pages, which the system backs with one page fault
// each instead of one for every 4 KB.
constexpr std::size_t HUGE_PAGE = 2 << 20;

// At least `size` bytes, given back with free: a whole number of huge pages, aligned and advised
// as such. Only advice: where the system has no huge pages, the block takes small ones.
void* huge_page_block(std::size_t size);

// count * size bytes of zeroes from the system, reported as operator new reports when they are not
// there. Large blocks come as pages that cost nothing until they are touched.
void* zeroed_block(std::size_t count, std::size_t size);

// An allocator whose elements start as all-zero bits: a container of them made at a size (resize,
// the size constructor) writes nothing, so an array of numbers that a program uses in part takes
// memory for that part only.
template <typename T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <typename U>
    ZeroedAllocator(const ZeroedAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(zeroed_block(n, sizeof(T))); }
    void deallocate(T* block, std::size_t) { std::free(block); }
    // A value-initialised element is the zeroes already there.
    template <typename U>
    void construct(U*) {}
    template <typename U, typename... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
    bool operator==(const ZeroedAllocator&) const { return true; }
};
