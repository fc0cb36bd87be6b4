#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "config/equipment_set_type.h"
#include "config/sprite.h"

namespace game {

// What four worn pieces of a set do in a run.
enum class EquipmentSetEffectType : int32_t {
    None = 0,
    ReviveOnLethalDamage = 1,
    HealFromCriticalDamage = 2,
    DoubleRewardResources = 3,
};

// The values of a set at one set level; each set reads only its own.
struct EquipmentSetLevelEffect {
    int SetLevel = 1;
    // Undying: health after a revive, in percent of the maximum.
    float ReviveHealthPercent = 0;
    // BloodReaper: heal in percent of the critical damage dealt.
    float CriticalDamageHealPercent = 0;
    // Fortune: chance in percent that a kill drops double.
    float FortuneDoubleChancePercent = 0;
    // Undying: revives available per run.
    int MaxRevivesPerRun = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("SetLevel", self.SetLevel);
        v.Member("ReviveHealthPercent", self.ReviveHealthPercent);
        v.Member("CriticalDamageHealPercent", self.CriticalDamageHealPercent);
        v.Member("FortuneDoubleChancePercent", self.FortuneDoubleChancePercent);
        v.Member("MaxRevivesPerRun", self.MaxRevivesPerRun);
    }
};

// One set: its title, its effect and a row per set level.
struct EquipmentSetDefinition {
    EquipmentSetType SetType = EquipmentSetType::None;
    game::Sprite Icon{};
    // Localisation keys.
    std::string NameKey{};
    std::string BonusDescriptionKey{};
    // Shown by the screens; the resolution always asks for four.
    int RequiredPieces = 4;
    EquipmentSetEffectType EffectType = EquipmentSetEffectType::None;
    std::vector<EquipmentSetLevelEffect> LevelEffects{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("SetType", self.SetType);
        v.Member("Icon", self.Icon);
        v.Member("NameKey", self.NameKey);
        v.Member("BonusDescriptionKey", self.BonusDescriptionKey);
        v.Member("RequiredPieces", self.RequiredPieces);
        v.Member("EffectType", self.EffectType);
        v.Member("LevelEffects", self.LevelEffects);
    }

    // The first row of that level; false without one.
    bool TryGetLevelEffect(int setLevel, EquipmentSetLevelEffect& effect) const;
};

// The set definitions. Main thread only: the first lookup builds the index; the first definition of a set
// wins and definitions of no set are left out.
class EquipmentSetConfigSO {
public:
    std::vector<std::shared_ptr<EquipmentSetDefinition>> setDefinitions;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("setDefinitions", self.setDefinitions);
    }

    void Initialize();
    bool TryGet(EquipmentSetType setType, const EquipmentSetDefinition*& definition) const;
    // Replaces the definitions as given; the next lookup rebuilds the index.
    void SetSetDefinitions(std::vector<std::shared_ptr<EquipmentSetDefinition>> definitions);
    std::span<const std::shared_ptr<EquipmentSetDefinition>> SetDefinitions() const { return setDefinitions; }

private:
    void BuildIndex() const;

    mutable std::map<EquipmentSetType, const EquipmentSetDefinition*> definitionsBySet_;
    mutable bool isInitialized_ = false;
};

}  // namespace game
