#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A core file that arrived intact and passed validation, not yet written.
struct StagedFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Writes every staged file to the store, or none of them: when a write fails, each file already written
// gets its earlier content back (or goes, when it had none) and the failure is thrown on.
void InstallCoreFiles(const std::vector<StagedFile>& staged);

}  // namespace game
