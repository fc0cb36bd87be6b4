#include "analytics_sdk/upload_pause.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/sha256.h"

namespace game {
namespace {

bool IsRefusedKeyDigest(std::string_view text) {
    return text.size() == 64 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

UploadPause::UploadPause(std::filesystem::path recordPath) : recordPath_(std::move(recordPath)) {}

void UploadPause::Load() {
    refusedKeyDigest_.clear();
    probeAllowed_ = false;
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

bool UploadPause::Refuse(std::string_view apiKey) {
    std::string digest = engine::Sha256HexOf(apiKey);
    probeAllowed_ = false;
    if (digest == refusedKeyDigest_) return false;
    refusedKeyDigest_ = std::move(digest);
    // Without the record the pause still holds for this process.
    engine::PersistentFiles::WriteTextAtomic(recordPath_, refusedKeyDigest_);
    return true;
}

bool UploadPause::Lift() {
    if (!IsPaused()) return false;
    Clear();
    return true;
}

void UploadPause::ReviewAtStart(std::string_view apiKey) {
    if (!IsPaused()) return;
    if (engine::Sha256HexOf(apiKey) != refusedKeyDigest_) {
        Clear();
        return;
    }
    probeAllowed_ = true;
}

int UploadPause::WaveSlots(int maxSlots) {
    if (!IsPaused()) return maxSlots;
    const int slots = probeAllowed_ ? 1 : 0;
    probeAllowed_ = false;
    return slots;
}

void UploadPause::Clear() {
    refusedKeyDigest_.clear();
    probeAllowed_ = false;
    engine::PersistentFiles::Delete(recordPath_);
}

}  // namespace game
