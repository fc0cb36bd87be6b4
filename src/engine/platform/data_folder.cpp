/*
 * Picks the default data folder from the environment, falling back step by step to the user's home
 * and finally to the temporary directory.
 */
#include "engine/platform/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    // Covers processes started without HOME, or with an empty one, by asking the user database.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return std::filesystem::temp_directory_path();
}

}  // namespace

std::filesystem::path DataFolder::Default() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value such as "data" is ignored, since it would make the folder depend on the
    // working directory.
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "ostiv";
    }
    return HomeFolder() / ".local" / "share" / "ostiv";
}

}  // namespace engine
