#pragma once

namespace bench {

// Allocations made through the global operator new since the process began, on every thread. The
// replacement lives in counting_allocator.cpp, apart from any caller.
long long AllocationCount();

}  // namespace bench
