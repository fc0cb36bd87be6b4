#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/fortune_type.h"
#include "events/fortune/fortune_quest_so.h"
#include "events/fortune/fortune_shop_so.h"
#include "events/fortune/fortune_so.h"

namespace game {

// One turn of the rotation: a wheel and the whole UTC days it runs.
struct FortuneScheduleEntry {
    static constexpr int64_t SecondsPerDay = 86400;

    // None is never a valid entry.
    FortuneType Type = FortuneType::None;
    // Below 1 makes the whole event unavailable.
    int32_t DurationDays = 3;

    int64_t DurationSeconds() const { return static_cast<int64_t>(DurationDays) * SecondsPerDay; }
    // The start floored to its UTC midnight, plus the whole days: a session begun at 15:00 ends at 00:00.
    int64_t GetEndTimestamp(int64_t startTimestamp) const {
        return (startTimestamp / SecondsPerDay + DurationDays) * SecondsPerDay;
    }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Type", self.Type);
        v.Member("DurationDays", self.DurationDays);
    }
};

using FortuneRotation = std::vector<std::optional<FortuneScheduleEntry>>;

// Which wheel runs next and for how long; repeats in list order.
class FortuneRotationSO {
public:
    FortuneRotation Entries = {FortuneScheduleEntry{FortuneType::Equipment, 3},
                               FortuneScheduleEntry{FortuneType::Pet, 3}};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Entries", self.Entries);
    }
};

// The Fortune event's configuration: the rotation, the spin prices and each wheel's wheel, quests and shop.
// Read-only at run time.
class FortuneConfigSO {
public:
    // False switches the event off: no service exists.
    bool Enabled = true;
    std::shared_ptr<FortuneRotationSO> RotationOrder = {};
    int32_t SingleSpinCost = 1;
    // Spins of the screens' multi-spin action.
    int32_t MultiSpinCount = 10;
    FortuneSprite TokenSpriteAsset = {};
    std::shared_ptr<EquipmentFortuneSO> EquipmentFortune = {};
    std::shared_ptr<PetFortuneSO> PetFortune = {};
    std::shared_ptr<EquipmentFortuneQuestSO> EquipmentFortuneQuest = {};
    std::shared_ptr<PetFortuneQuestSO> PetFortuneQuest = {};
    std::shared_ptr<EquipmentFortuneShopSO> EquipmentFortuneShop = {};
    std::shared_ptr<PetFortuneShopSO> PetFortuneShop = {};

    // The rotation's entries; null when no rotation is set.
    const FortuneRotation* Rotation() const;
    // The entry at ((index mod n) + n) mod n, so any index wraps; null for a missing or empty rotation, or
    // an empty entry.
    const FortuneScheduleEntry* GetEntry(int32_t rotationIndex) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Enabled", self.Enabled);
        v.Member("RotationOrder", self.RotationOrder);
        v.Member("SingleSpinCost", self.SingleSpinCost);
        v.Member("MultiSpinCount", self.MultiSpinCount);
        v.Member("TokenSpriteAsset", self.TokenSpriteAsset);
        v.Member("EquipmentFortune", self.EquipmentFortune);
        v.Member("PetFortune", self.PetFortune);
        v.Member("EquipmentFortuneQuest", self.EquipmentFortuneQuest);
        v.Member("PetFortuneQuest", self.PetFortuneQuest);
        v.Member("EquipmentFortuneShop", self.EquipmentFortuneShop);
        v.Member("PetFortuneShop", self.PetFortuneShop);
    }
};

}  // namespace game
