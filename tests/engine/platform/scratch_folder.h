#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/platform/persistent_files.h"

namespace engine::testing {

// A fresh folder under the system temp folder, removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("ostiv_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A scratch folder installed as the persistent data folder while it lives.
class ScratchDataRoot : public ScratchFolder {
public:
    ScratchDataRoot() : previous_(PersistentFiles::Root()) { PersistentFiles::SetRoot(Path()); }
    ~ScratchDataRoot() { PersistentFiles::SetRoot(previous_); }

private:
    std::filesystem::path previous_;
};

}  // namespace engine::testing
