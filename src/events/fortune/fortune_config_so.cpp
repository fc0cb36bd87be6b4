/*
 * Resolves rotation indexes to entries and returns pointers into the shared list, which stay valid
 * only while that list is unchanged.
 */
#include "events/fortune/fortune_config_so.h"

namespace game {

const FortuneRotation* FortuneConfigSO::Rotation() const {
    return RotationOrder ? &RotationOrder->Entries : nullptr;
}

const FortuneScheduleEntry* FortuneConfigSO::GetEntry(int32_t rotationIndex) const {
    const FortuneRotation* rotation = Rotation();
    if (rotation == nullptr || rotation->empty()) return nullptr;
    const int64_t n = static_cast<int64_t>(rotation->size());
    // With two entries, index -1 gives -1 % 2 = -1, then 1, the second entry.
    const std::optional<FortuneScheduleEntry>& entry =
        (*rotation)[static_cast<size_t>(((rotationIndex % n) + n) % n)];
    return entry ? &*entry : nullptr;
}

}  // namespace game
