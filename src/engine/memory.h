// Memory that the interpreter asks for beyond operator new, which memory.cpp replaces.
#pragma once
#include <cstddef>
#include <cstdlib>
#include <utility>

// count * size bytes of zeroes from the system, reported as operator new reports when they are not
// there. Large blocks come as pages that cost nothing until they are touched.
void* zeroed_block(std::size_t count, std::size_t size);

// The size of the huge pages that lasting blocks ask for.
inline constexpr std::size_t HUGE_PAGE_BYTES = std::size_t{2} << 20;

// bytes for a block that is filled as soon as it is made and kept for a long time, given back with
// std::free; reported as operator new reports when they are not there. A block of whole huge pages
// is aligned to them and the system is asked to back it with them: filling it then costs one page
// fault for every huge page instead of one for every small page, which is most of the time a large
// program takes to build its commands.
void* lasting_block(std::size_t bytes);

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
