#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>

namespace game {

// Uploads held back after the collector refused the API key (401/403), one pause for every sender of the
// process: the pipeline's waves and the start-up batch both hold it, so a refusal either one sees holds
// both. The pause outlives the process: the refused key's SHA-256 digest, never the key itself, is kept in
// a file beside the event store. A start with another key lifts the pause; a start with the same key lets
// one batch (whichever sender asks first) try it again; a delivery lifts it. Safe to call from any thread.
class UploadPause {
public:
    // Reads the pause a former process left. A record that is not a digest is logged and dropped.
    explicit UploadPause(std::filesystem::path recordPath);

    // The record's place beside an event store.
    static std::filesystem::path RecordPathFor(const std::filesystem::path& databasePath);

    // A refusal of this key with this status: the first refusal of a key starts the pause with one logged
    // error; true then.
    bool Refuse(std::string_view apiKey, int status);
    // A delivery: true when it ended a pause (logged).
    bool Lift();
    // A start with this key.
    void ReviewAtStart(std::string_view apiKey);
    // Requests the next wave may send: all of them without a pause, one after a start with the refused
    // key (once), none otherwise.
    int WaveSlots(int maxSlots);
    // For a sender of one request at a time: waits while the pause holds and leaves no try, then takes
    // the try (when paused) and returns true; false when stop was requested first.
    bool WaitForTurn(std::stop_token stop);
    bool IsPaused() const;

private:
    void ClearLocked();

    std::filesystem::path recordPath_;
    mutable std::mutex lock_;
    std::condition_variable_any turnChanged_;
    std::string refusedKeyDigest_;  // empty: no pause
    bool probeAllowed_ = false;
};

}  // namespace game
