// Counts the calls of the global operator new, which standard containers allocate through, so that the figures
// include them beside those of Ykr::Allocate().

#include "Measure.h"

#include <cstdlib>
#include <new>

std::size_t Ykr::Bench::operatorNewCalls = 0;

void* operator new(std::size_t size) {
    ++Ykr::Bench::operatorNewCalls;
    if (void* const memory = std::malloc(size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
