#pragma once

#include <stdexcept>

namespace engine {

// A malformed format pattern, a placeholder beyond the arguments, or text that does not fit a pattern.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
