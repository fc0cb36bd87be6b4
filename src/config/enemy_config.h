#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/economy_type.h"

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

// One enemy's configuration. The attack and boss fields are only carried along by copies.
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
    std::vector<EnemyEconomyDrop> EconomyDrops;
    std::string ProjectileAttackDefinition;
    std::string AttackStatusEffect;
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
        v.Member("EconomyDrops", self.EconomyDrops);
        v.Member("ProjectileAttackDefinition", self.ProjectileAttackDefinition);
        v.Member("AttackStatusEffect", self.AttackStatusEffect);
        v.Member("BossSkills", self.BossSkills);
        v.Member("BossPattern", self.BossPattern);
    }
};

// The spawnable scene template of an enemy, named by its asset; an empty name is an unset template.
struct EnemyTemplateEntry {
    int32_t EnemyID = 0;
    std::string Template;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("EnemyID", self.EnemyID);
        v.Member("Template", self.Template);
    }
};

// The built-in enemy configurations and templates.
class EnemyDatabaseSO {
public:
    std::vector<std::shared_ptr<EnemyConfigs>> Enemies;
    std::vector<EnemyTemplateEntry> EnemyTemplates;

    void Initialize();
    // On a miss the lookups are rebuilt once before giving up.
    std::shared_ptr<EnemyConfigs> GetEnemyConfig(int32_t id);
    const EnemyTemplateEntry* GetEnemyTemplate(int32_t id);

private:
    std::unordered_map<int32_t, std::shared_ptr<EnemyConfigs>> configsById_;
    std::unordered_map<int32_t, size_t> templatesById_;

public:
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Enemies", self.Enemies);
        v.Member("EnemyTemplates", self.EnemyTemplates);
    }
};

}  // namespace game
