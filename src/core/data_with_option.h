#pragma once

#include <string>
#include <utility>

namespace game {

// Base of the variant classes found by the keyed factories: each concrete class fixes its key in `type`
// through a parameterless constructor.
template <class T>
class DataWithOption {
public:
    virtual ~DataWithOption() = default;

    T type{};

protected:
    explicit DataWithOption(T key) : type(std::move(key)) {}
};

// The string-keyed base expected by CacheFactoryGenericString.
using DataWithOptionString = DataWithOption<std::string>;

}  // namespace game
