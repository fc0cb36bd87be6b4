/*
 * Loads preferences from a JSON file into the in-memory base store and writes a snapshot of them
 * back on Save. Changes made in between reach the disk only through Save.
 */
#include "engine/platform/json_file_preference_store.h"

#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/preference_json.h"

namespace engine {
namespace {

std::optional<MemoryPreferenceStore::Values> LoadOrSetAside(const std::filesystem::path& path) {
    if (!PersistentFiles::Exists(path)) return std::nullopt;
    std::string error = "file cannot be read";
    if (auto text = PersistentFiles::ReadText(path)) {
        if (auto values = DecodePreferences(*text, error)) return values;
    }
    std::filesystem::path aside = path;
    aside += ".corrupt";
    Log::Error("Preferences file {} is unusable ({}); kept as {} and starting empty", path.string(), error,
               aside.string());
    PersistentFiles::Move(path, aside, true);
    return std::nullopt;
}

}  // namespace

// The base is built before path_, so the file's path is put together from the folder here as well;
// path_ cannot be used yet.
JsonFilePreferenceStore::JsonFilePreferenceStore(const std::filesystem::path& folder)
    : MemoryPreferenceStore(LoadOrSetAside(folder / "prefs.json").value_or(Values{})),
      path_(folder / "prefs.json") {}

bool JsonFilePreferenceStore::Save() {
    // Held over both the snapshot and the write, so that of two saves at once the older snapshot
    // cannot land last.
    std::lock_guard lock(saveMutex_);
    if (PersistentFiles::WriteTextAtomic(path_, EncodePreferences(Snapshot()))) return true;
    Log::Error("Preferences not saved to {}", path_.string());
    return false;
}

}  // namespace engine
