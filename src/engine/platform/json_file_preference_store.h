#pragma once

#include <filesystem>
#include <mutex>

#include "engine/platform/memory_preference_store.h"

namespace engine {

// Preferences kept in "prefs.json" of a folder. The file is read once when the store is made and
// written, atomically, by Save. A file that cannot be read is set aside as "prefs.json.corrupt" and the
// store starts empty.
class JsonFilePreferenceStore : public MemoryPreferenceStore {
public:
    explicit JsonFilePreferenceStore(const std::filesystem::path& folder);

    bool Save() override;
    const std::filesystem::path& FilePath() const { return path_; }

private:
    std::filesystem::path path_;
    std::mutex saveMutex_;
};

}  // namespace engine
