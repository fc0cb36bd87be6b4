#pragma once

#include <algorithm>
#include <vector>

namespace bench {

// The sample at `fraction` (0 to 1) of the sorted values, rounded down; the values must not be empty.
inline double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace bench
