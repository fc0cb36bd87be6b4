#pragma once

namespace game::testing_support {

// Allocations made through the global operator new on the calling thread since it began. The
// replacement lives in thread_allocation_count.cpp; other threads' work does not count here.
long long ThreadAllocationCount();

}  // namespace game::testing_support
