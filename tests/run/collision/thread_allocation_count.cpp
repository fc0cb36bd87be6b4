#include "run/collision/thread_allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long long allocationCount = 0;

void* Allocate(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

namespace game::testing_support {

long long ThreadAllocationCount() {
    return allocationCount;
}

}  // namespace game::testing_support

// Array and aligned forms keep their defaults, which reach these or the C allocator directly.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
