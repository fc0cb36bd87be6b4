#pragma once

#include <filesystem>

namespace engine {

class DataFolder {
public:
    // $XDG_DATA_HOME/ostiv when that is an absolute path, else ~/.local/share/ostiv.
    static std::filesystem::path Default();
};

}  // namespace engine
