#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// Uploads held back after the collector refused the API key (401/403). The pause outlives the process:
// the refused key's SHA-256 digest, never the key itself, is kept in a file beside the event store. A
// start with another key lifts the pause; a start with the same key lets one batch try it again.
class UploadPause {
public:
    explicit UploadPause(std::filesystem::path recordPath);

    // Reads the pause a former process left. A record that is not a digest is logged and dropped.
    void Load();
    // True when this refusal starts the pause (or names another key than the one already refused).
    bool Refuse(std::string_view apiKey);
    // A delivery: true when it ended a pause.
    bool Lift();
    // A start with this key.
    void ReviewAtStart(std::string_view apiKey);
    // Requests the next wave may send: all of them without a pause, one after a start with the refused
    // key (once), none otherwise.
    int WaveSlots(int maxSlots);
    bool IsPaused() const { return !refusedKeyDigest_.empty(); }

private:
    void Clear();

    std::filesystem::path recordPath_;
    std::string refusedKeyDigest_;  // empty: no pause
    bool probeAllowed_ = false;
};

}  // namespace game
