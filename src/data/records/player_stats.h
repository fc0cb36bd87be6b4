/*
 * Defines two stat records that are saved in the length-prefixed form. The codec calls Describe to
 * write, read and count the members, so the order of the Member calls is the order of the bytes. A
 * new member belongs at the end: older data then simply lacks it, and older code skips it by its
 * length.
 */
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

    // All eleven members are four bytes wide, so the values take 44 bytes after the count and the
    // lengths.
    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("DamagePunch", self.DamagePunch);
        v.Member("RangePunch", self.RangePunch);
        v.Member("CriticalChange", self.CriticalChange);
        v.Member("CriticalDamage", self.CriticalDamage);
        v.Member("KnockBack", self.KnockBack);
        v.Member("LifeSteal", self.LifeSteal);
        v.Member("RatePunch", self.RatePunch);
        v.Member("Health", self.Health);
        v.Member("MaxEnemiesHitLeft", self.MaxEnemiesHitLeft);
        v.Member("MaxEnemiesHitRight", self.MaxEnemiesHitRight);
        v.Member("GoldMul", self.GoldMul);
    }
    // Floats are compared exactly, so a record that holds a NaN does not equal even its own copy.
    bool operator==(const PlayerStats&) const = default;
};

// Stat upgrades and the older owned-skill, owned-passive and owned-pet lists.
struct PlayerUpgradeStats {
    float RatePunch = 0;
    int32_t MaxEnemiesHitLeft = 0;
    int32_t MaxEnemiesHitRight = 0;
    float ExpMul = 0;
    float GoldMul = 0;
    // A new record starts with present, empty lists. Reading data that does not carry a list
    // leaves it absent instead, and the two states compare unequal, so code that uses a list after
    // a load must check that it is there.
    List<int32_t> SkillOwnedList = std::vector<int32_t>{};
    List<int32_t> PassiveOwnedList = std::vector<int32_t>{};
    List<int32_t> PetOwnedList = std::vector<int32_t>{};

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("RatePunch", self.RatePunch);
        v.Member("MaxEnemiesHitLeft", self.MaxEnemiesHitLeft);
        v.Member("MaxEnemiesHitRight", self.MaxEnemiesHitRight);
        v.Member("ExpMul", self.ExpMul);
        v.Member("GoldMul", self.GoldMul);
        v.Member("SkillOwnedList", self.SkillOwnedList);
        v.Member("PassiveOwnedList", self.PassiveOwnedList);
        v.Member("PetOwnedList", self.PetOwnedList);
    }
    bool operator==(const PlayerUpgradeStats&) const = default;
};

}  // namespace game
