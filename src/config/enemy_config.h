#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/color.h"
#include "config/economy_type.h"
#include "core/combat/damage_info.h"
#include "core/combat/player_status_effect_type.h"

namespace game {

// Extra statistics a spawn entry gives each of its enemies after scaling.
struct EnemyStatsExtra {
    float HealthExtra = 0;
    float DamageExtra = 0;
    float MovementSpeedExtra = 0;
    float RatePunchExtra = 0;

    bool operator==(const EnemyStatsExtra&) const = default;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("HealthExtra", self.HealthExtra);
        v.Member("DamageExtra", self.DamageExtra);
        v.Member("MovementSpeedExtra", self.MovementSpeedExtra);
        v.Member("RatePunchExtra", self.RatePunchExtra);
    }
};

struct EnemyEconomyDrop {
    game::EconomyType EconomyType = game::EconomyType::Gold;
    float Amount = 1;
    float DropChance = 100;  // percent

    bool operator==(const EnemyEconomyDrop&) const = default;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("EconomyType", self.EconomyType);
        v.Member("Amount", self.Amount);
        v.Member("DropChance", self.DropChance);
    }
};

// The status effect an enemy's hits put on the hero.
struct EnemyAttackStatusEffect {
    bool Enabled = false;
    PlayerStatusEffectType Effect = PlayerStatusEffectType::None;
    float Duration = 2;  // seconds on the hero
    float DotDamagePerSecond = 1;
    float AttackSpeedReductionPercent = 30;  // of Frozen
    float HealReductionPercent = 0;          // of Burning
    bool UsePoisonPalette = false;           // Poison carries its own screen colours
    Color PoisonColor{0.62f, 0.88f, 0.2f, 1};
    Color PoisonDeepColor{0.16f, 0.4f, 0.07f, 1};

    bool IsActive() const { return Enabled && Effect != PlayerStatusEffectType::None; }
    // Writes the effect into a hit; leaves the hit alone when not active.
    void ApplyTo(DamageInfo& info) const;

    bool operator==(const EnemyAttackStatusEffect&) const = default;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Enabled", self.Enabled);
        v.Member("Effect", self.Effect);
        v.Member("Duration", self.Duration);
        v.Member("DotDamagePerSecond", self.DotDamagePerSecond);
        v.Member("AttackSpeedReductionPercent", self.AttackSpeedReductionPercent);
        v.Member("HealReductionPercent", self.HealReductionPercent);
        v.Member("UsePoisonPalette", self.UsePoisonPalette);
        v.Member("PoisonColor", self.PoisonColor);
        v.Member("PoisonDeepColor", self.PoisonDeepColor);
    }
};

// How a ranged attacker's projectile flies and hits.
struct EnemyProjectileAttackDefinition {
    bool Enabled = false;
    float Speed = 10;
    float Lifetime = 1.5f;  // seconds
    float MaxRange = 10;
    float ColliderRadius = 0.3f;
    float ColliderHeight = 0.7f;
    bool Homing = false;
    float HomingTurnRate = 0;
    bool UseCachedTargetPosition = false;
    bool DealDamageOnReleaseInRadius = false;
    float ReleaseDamageRadius = 1;
    bool UseParabolicArc = false;
    float ParabolicArcHeight = 0;

    bool operator==(const EnemyProjectileAttackDefinition&) const = default;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Enabled", self.Enabled);
        v.Member("Speed", self.Speed);
        v.Member("Lifetime", self.Lifetime);
        v.Member("MaxRange", self.MaxRange);
        v.Member("ColliderRadius", self.ColliderRadius);
        v.Member("ColliderHeight", self.ColliderHeight);
        v.Member("Homing", self.Homing);
        v.Member("HomingTurnRate", self.HomingTurnRate);
        v.Member("UseCachedTargetPosition", self.UseCachedTargetPosition);
        v.Member("DealDamageOnReleaseInRadius", self.DealDamageOnReleaseInRadius);
        v.Member("ReleaseDamageRadius", self.ReleaseDamageRadius);
        v.Member("UseParabolicArc", self.UseParabolicArc);
        v.Member("ParabolicArcHeight", self.ParabolicArcHeight);
    }
};

// One enemy kind's configuration. The boss fields are only carried along by copies.
class EnemyConfigs {
public:
    std::string name;
    int32_t ID = 0;
    float Health = 0;
    float Damage = 0;
    float MovementSpeed = 0;
    float RatePunch = 0;
    float HightForce = 0;
    float AttackRange = 0;
    int32_t ShieldCharges = 0;
    EnemyProjectileAttackDefinition ProjectileAttackDefinition;
    EnemyAttackStatusEffect AttackStatusEffect;
    std::vector<EnemyEconomyDrop> EconomyDrops;
    std::vector<std::string> BossSkills;
    std::string BossPattern;

    bool operator==(const EnemyConfigs&) const = default;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("name", self.name);
        v.Member("ID", self.ID);
        v.Member("Health", self.Health);
        v.Member("Damage", self.Damage);
        v.Member("MovementSpeed", self.MovementSpeed);
        v.Member("RatePunch", self.RatePunch);
        v.Member("HightForce", self.HightForce);
        v.Member("AttackRange", self.AttackRange);
        v.Member("ShieldCharges", self.ShieldCharges);
        v.Member("ProjectileAttackDefinition", self.ProjectileAttackDefinition);
        v.Member("AttackStatusEffect", self.AttackStatusEffect);
        v.Member("EconomyDrops", self.EconomyDrops);
        v.Member("BossSkills", self.BossSkills);
        v.Member("BossPattern", self.BossPattern);
    }
};

// The spawnable scene template of an enemy kind, named by its asset; an empty name is an unset template.
struct EnemyPrefabConfig {
    int32_t EnemyID = 0;
    std::string EnemyPrefab;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("EnemyID", self.EnemyID);
        v.Member("EnemyPrefab", self.EnemyPrefab);
    }
};

// The built-in enemy configurations and templates, looked up by enemy id; a later entry of an id wins.
class EnemyDatabaseSO {
public:
    std::vector<std::shared_ptr<EnemyConfigs>> Enemies;
    std::vector<EnemyPrefabConfig> EnemyPrefabs;

    // Rebuilds both lookups from the lists.
    void Initialize();
    // On a miss the lookups are rebuilt once before giving up, so entries added later are found.
    std::shared_ptr<EnemyConfigs> GetEnemyConfig(int32_t id);
    // The template's name; none when the id has no template.
    std::optional<std::string> GetEnemyPrefab(int32_t id);

private:
    std::unordered_map<int32_t, std::shared_ptr<EnemyConfigs>> enemyConfigsDict_;
    // Names, not positions in EnemyPrefabs: an edited list never leaves a lookup pointing past its end.
    std::unordered_map<int32_t, std::string> enemyPrefabsDict_;

public:
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Enemies", self.Enemies);
        v.Member("EnemyPrefabs", self.EnemyPrefabs);
    }
};

}  // namespace game
