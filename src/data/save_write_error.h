#pragma once

#include <stdexcept>
#include <string>

namespace game {

// The save file could not be written; the previous save is still in place.
class SaveWriteError : public std::runtime_error {
public:
    explicit SaveWriteError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace game
