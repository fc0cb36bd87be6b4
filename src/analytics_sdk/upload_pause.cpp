/*
 * Keeps one pause state, the digest of a refused key plus a single permitted try, in memory and in
 * a file. Refuse sets the digest, Lift and ReviewAtStart clear it, and WaveSlots and WaitForTurn
 * hand out the try. The mutex guards both fields together; whatever opens a turn notifies waiting
 * senders after releasing it.
 */
#include "analytics_sdk/upload_pause.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/sha256.h"

namespace game {
namespace {

// Accepts exactly 64 lower-case hex digits, so a truncated or edited record cannot start a pause
// that no key would match.
bool IsRefusedKeyDigest(std::string_view text) {
    return text.size() == 64 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

UploadPause::UploadPause(std::filesystem::path recordPath) : recordPath_(std::move(recordPath)) {
    if (!engine::PersistentFiles::Exists(recordPath_)) return;
    const std::optional<std::string> record = engine::PersistentFiles::ReadText(recordPath_);
    if (record && IsRefusedKeyDigest(*record)) {
        refusedKeyDigest_ = *record;
        return;
    }
    engine::Log::Error("Tallybin ignores an unreadable upload pause record at {}; uploads go on.",
                       recordPath_.string());
    engine::PersistentFiles::Delete(recordPath_);
}

std::filesystem::path UploadPause::RecordPathFor(const std::filesystem::path& databasePath) {
    return databasePath.string() + ".refused-key";
}

bool UploadPause::Refuse(std::string_view apiKey, int status) {
    std::string digest = engine::Sha256HexOf(apiKey);
    {
        std::lock_guard guard(lock_);
        // The refusal uses up any open try, even when the digest is already known and nothing is
        // logged or written again.
        probeAllowed_ = false;
        if (digest == refusedKeyDigest_) return false;
        refusedKeyDigest_ = std::move(digest);
        // Without the record the pause still holds for this process.
        engine::PersistentFiles::WriteTextAtomic(recordPath_, refusedKeyDigest_);
    }
    engine::Log::Error(
        "Tallybin paused uploads: the collector refused the API key (status {}). Events are kept until a "
        "start with another key.",
        status);
    return true;
}

bool UploadPause::Lift() {
    {
        std::lock_guard guard(lock_);
        // Without a pause a delivery costs only this check: no file access, no log line.
        if (refusedKeyDigest_.empty()) return false;
        ClearLocked();
    }
    turnChanged_.notify_all();
    engine::Log::Info("Tallybin uploads resumed: the collector accepted the key.");
    return true;
}

void UploadPause::ReviewAtStart(std::string_view apiKey) {
    const std::string digest = engine::Sha256HexOf(apiKey);
    {
        std::lock_guard guard(lock_);
        if (refusedKeyDigest_.empty()) return;
        if (digest != refusedKeyDigest_) {
            ClearLocked();
        } else {
            // The digest stays, so uploads remain paused except for one batch; its result then
            // decides through Lift or Refuse.
            probeAllowed_ = true;
        }
    }
    turnChanged_.notify_all();
}

int UploadPause::WaveSlots(int maxSlots) {
    std::lock_guard guard(lock_);
    if (refusedKeyDigest_.empty()) return maxSlots;
    const int slots = probeAllowed_ ? 1 : 0;
    // Taken under the lock, so of two senders asking at once only one gets the slot.
    probeAllowed_ = false;
    return slots;
}

bool UploadPause::WaitForTurn(std::stop_token stop) {
    std::unique_lock guard(lock_);
    // The wait returns the condition's value, so false means a stop arrived while no turn was
    // open.
    if (!turnChanged_.wait(guard, stop, [this] { return refusedKeyDigest_.empty() || probeAllowed_; }))
        return false;
    probeAllowed_ = false;
    return true;
}

bool UploadPause::IsPaused() const {
    std::lock_guard guard(lock_);
    return !refusedKeyDigest_.empty();
}

void UploadPause::ClearLocked() {
    refusedKeyDigest_.clear();
    probeAllowed_ = false;
    engine::PersistentFiles::Delete(recordPath_);
}

}  // namespace game
