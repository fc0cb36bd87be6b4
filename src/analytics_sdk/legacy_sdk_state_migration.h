#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace game {

// What an older SDK version left in the stored preferences, taken over once at the first start.
struct LegacySdkState {
    // Only a canonical pseudo id is taken.
    std::optional<std::string> UserPseudoId;
    int64_t FirstOpenTimestampMillis = 0;
    // The older version's last session; 0 when it left none.
    int64_t SessionNumber = 0;
    bool IsFirstOpenSent = false;
};

class LegacySdkStateMigration {
public:
    // The older version's state when neither state file exists in persistentDataPath and one of its
    // first-open keys is stored; nothing otherwise, and nothing on any error.
    static std::optional<LegacySdkState> TryCapture(const std::filesystem::path& persistentDataPath,
                                                    int64_t nowMillis);
};

}  // namespace game
