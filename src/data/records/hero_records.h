/*
 * Holds two small length-prefixed records, one for the main-menu upgrades and one for a hero's
 * mastery, each listing its members to a visitor in declaration order.
 */
#pragma once

#include <cstdint>

#include "data/records/record_types.h"

namespace game {

// Main-menu upgrade levels of the current stage.
struct MainMenuUpgradeData {
    // The three levels start at 1, not 0, so code that turns a level into a number of bought
    // upgrades has to subtract 1.
    int32_t MaxHpLevel = 1;
    int32_t IncomeLevel = 1;
    int32_t PowerUpLevel = 1;
    int32_t LastStageId = 1;
    bool IsUnlocked = false;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("MaxHpLevel", self.MaxHpLevel);
        v.Member("IncomeLevel", self.IncomeLevel);
        v.Member("PowerUpLevel", self.PowerUpLevel);
        v.Member("LastStageId", self.LastStageId);
        v.Member("IsUnlocked", self.IsUnlocked);
    }
    bool operator==(const MainMenuUpgradeData&) const = default;
};

// One owned hero and its mastery level.
struct HeroMasteryData {
    // A default entry has hero id 0, which is not the hero PlayerData selects at first (4), so the
    // id has to be set when an entry is added.
    int32_t HeroID = 0;
    int32_t LevelMastery = 1;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("HeroID", self.HeroID);
        v.Member("LevelMastery", self.LevelMastery);
    }
    bool operator==(const HeroMasteryData&) const = default;
};

}  // namespace game
