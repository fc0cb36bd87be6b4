#pragma once

#include <cstdint>
#include <vector>

#include "data/records/record_types.h"

namespace game {

// The hero's base combat stats.
struct PlayerStats {
    float DamagePunch = 0;
    float RangePunch = 0;
    float CriticalChange = 0;
    float CriticalDamage = 0;
    float KnockBack = 0;
    float LifeSteal = 0;
    float RatePunch = 0;
    float Health = 0;
    int32_t MaxEnemiesHitLeft = 0;
    int32_t MaxEnemiesHitRight = 0;
    float GoldMul = 0;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.DamagePunch);
        v.Member(self.RangePunch);
        v.Member(self.CriticalChange);
        v.Member(self.CriticalDamage);
        v.Member(self.KnockBack);
        v.Member(self.LifeSteal);
        v.Member(self.RatePunch);
        v.Member(self.Health);
        v.Member(self.MaxEnemiesHitLeft);
        v.Member(self.MaxEnemiesHitRight);
        v.Member(self.GoldMul);
    }
    bool operator==(const PlayerStats&) const = default;
};

// Stat upgrades and the older owned-skill, owned-passive and owned-pet lists.
struct PlayerUpgradeStats {
    float RatePunch = 0;
    int32_t MaxEnemiesHitLeft = 0;
    int32_t MaxEnemiesHitRight = 0;
    float ExpMul = 0;
    float GoldMul = 0;
    List<int32_t> SkillOwnedList = std::vector<int32_t>{};
    List<int32_t> PassiveOwnedList = std::vector<int32_t>{};
    List<int32_t> PetOwnedList = std::vector<int32_t>{};

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.RatePunch);
        v.Member(self.MaxEnemiesHitLeft);
        v.Member(self.MaxEnemiesHitRight);
        v.Member(self.ExpMul);
        v.Member(self.GoldMul);
        v.Member(self.SkillOwnedList);
        v.Member(self.PassiveOwnedList);
        v.Member(self.PetOwnedList);
    }
    bool operator==(const PlayerUpgradeStats&) const = default;
};

}  // namespace game
