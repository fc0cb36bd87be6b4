/*
 * Narrows the configured rotation to the entries whose wheel is unlocked, for searching, counting
 * and summing durations. The rotation queries pass each entry through IsEntryUnlocked to
 * IsUnlocked, which asks the wheel's logic afresh. No result is kept, so answers can change
 * between calls as the player progresses.
 */
#include "events/fortune/model/fortune_unlock_service.h"

#include <stdexcept>

namespace game {

FortuneUnlockService::FortuneUnlockService(const FortuneConfigSO* config, LogicLookup getLogic)
    : config_(config), getLogic_(std::move(getLogic)) {
    if (config_ == nullptr) throw std::invalid_argument("config");
    if (!getLogic_) throw std::invalid_argument("getLogic");
}

bool FortuneUnlockService::IsUnlocked(FortuneType type) const {
    if (type == FortuneType::None) return false;
    const FortuneBaseLogic* logic = getLogic_(type);
    return logic != nullptr && logic->IsUnlocked();
}

bool FortuneUnlockService::IsEntryUnlocked(const std::optional<FortuneScheduleEntry>& entry) const {
    return entry && IsUnlocked(entry->Type);
}

int32_t FortuneUnlockService::FindNextUnlockedIndex(int32_t startIndex) const {
    const FortuneRotation* rotation = config_->Rotation();
    if (rotation == nullptr || rotation->empty()) return -1;
    const int64_t n = static_cast<int64_t>(rotation->size());
    for (int64_t i = 0; i < n; ++i) {
        // The second modulo brings negative positions into range: with 3 entries and startIndex
        // -1, i = 0 gives (-1 % 3 + 3) % 3 = 2, and 0 and 1 follow. The sum is 64-bit, so a
        // startIndex near the int32_t limit does not overflow.
        const int64_t k = ((startIndex + i) % n + n) % n;
        if (IsEntryUnlocked((*rotation)[static_cast<size_t>(k)])) return static_cast<int32_t>(k);
    }
    return -1;
}

int32_t FortuneUnlockService::CountUnlocked() const {
    const FortuneRotation* rotation = config_->Rotation();
    if (rotation == nullptr) return 0;
    int32_t count = 0;
    for (const std::optional<FortuneScheduleEntry>& entry : *rotation)
        if (IsEntryUnlocked(entry)) ++count;
    return count;
}

int64_t FortuneUnlockService::GetCycleSeconds() const {
    const FortuneRotation* rotation = config_->Rotation();
    if (rotation == nullptr) return 0;
    int64_t seconds = 0;
    // A wheel listed twice adds its duration twice, in line with CountUnlocked. Locked and empty
    // entries add nothing.
    for (const std::optional<FortuneScheduleEntry>& entry : *rotation)
        if (IsEntryUnlocked(entry)) seconds += entry->DurationSeconds();
    return seconds;
}

}  // namespace game
