/*
 * Checks the figures a skill upgrade card shows: the value now, the value after the upgrade, and
 * their label and unit. One test skill is registered for two owners, a hero with stats and an
 * object without, because the damage figure depends on the owner. A table of cases then builds a
 * card from skill, upgrade and runtime instance and compares the results. The skill's overrides
 * supply the base numbers from which the expected values follow.
 */
#include "roguelike/skill_upgrade_card_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "skills/framework/ability_bar_scene.h"
#include "skills/framework/ability_runtime_instance.h"

namespace game {
namespace {

using testing::AbilityBarScene;

// A skill of damage ratio 1.2 with one special stat, shown in hit points of a 500-health hero.
struct CardSkill : BaseAbilities {
    CardSkill() {
        Name = "Barrier";
        Icon = "Icon/Barrier";
        SkillCoolDown = 10;
    }
    float BaseDamage() const override { return 1.2f; }
    // The upgrades held by the runtime instance scale the base ratio, so the result is a ratio and
    // not hit points.
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return BaseDamage() * UpgradeMultiplier(runtime);
    }
    // The key has to match the special stat's name as text; any other key yields 0.
    float GetBaseStatValue(std::string_view key) const override { return key == "BarrierPercent" ? 10 : 0; }
    // Converts a percentage into hit points of a 500-health hero: 10 becomes 50, and 12 becomes
    // 60.
    float GetSpecialStatDisplayValue(std::string_view /*key*/, float value,
                                     const AbilityRuntimeInstance* /*runtime*/) const override {
        return value / 100 * 500;
    }
    std::string GetSpecialStatDisplayUnit(std::string_view /*key*/) const override { return "HP"; }
};

// Flat and percent amounts are both passed through, so a case sets the one it needs and leaves the
// other at 0. Only the Special type names a special stat.
SkillUpgradeInfor Upgrade(SkillStatType type, float flat, float percent) {
    SkillUpgradeInfor info;
    info.SkillStatType = type;
    info.FlatValue = flat;
    info.PercentValue = percent;
    info.SpecialStat =
        type == SkillStatType::Special ? SkillSpecialStat::BarrierPercent : SkillSpecialStat::None;
    info.RarityType = RarityType::Epic;
    info.Description = "More";
    return info;
}

TEST(SkillUpgradeCardDataTest, EachStatTypeShowsItsValueBeforeAndAfterTheUpgrade) {
    AbilityBarScene scene;
    const auto skill = std::make_shared<CardSkill>();
    // An owner without combat stats leaves no attack value to multiply, so its damage shows as a
    // percentage.
    engine::GameObject* statless = engine::GameObject::Create("statless");
    AbilityRuntimeInstance* hers = scene.manager->RegisterAbility(skill, scene.hero->gameObject());
    AbilityRuntimeInstance* nobodys = scene.manager->RegisterAbility(skill, statless);
    ASSERT_NE(hers, nullptr);
    ASSERT_NE(nobodys, nullptr);
    struct Case {
        const char* name;
        AbilityRuntimeInstance* runtime;
        SkillUpgradeInfor info;
        const char* label;
        float current;
        float next;
        const char* unit;
    };
    // Special adds flat: 10 + 2 = 12 percent, shown as 60 HP. Cooldown would fall from 10 to 0.5
    // seconds at 95 percent off, but stops at 1. The 20 percent damage upgrade multiplies by 1.2,
    // taking 12 to 14.4 for the hero and 120 to 144 percent for the owner without stats.
    const Case cases[] = {
        {"special, in hit points", nobodys, Upgrade(SkillStatType::Special, 2, 0), "BarrierPercent", 50, 60,
         "HP"},
        {"cooldown at its floor", nobodys, Upgrade(SkillStatType::Cooldown, 0, 95), "Cooldown", 10, 1, "s"},
        {"damage from the hero's stats", hers, Upgrade(SkillStatType::Damage, 0, 20), "Damage", 12, 14.4f,
         ""},
        {"damage without stats", nobodys, Upgrade(SkillStatType::Damage, 0, 20), "Damage", 120, 144, "%"},
    };
    for (const Case& c : cases) {
        const SkillUpgradeCardData card(SkillUpgradeEntry(skill, c.info), *c.runtime);
        EXPECT_EQ(card.StatLabel(), c.label) << c.name;
        // A tolerance is needed because values such as 14.4 have no exact float form.
        EXPECT_NEAR(card.CurrentValue(), c.current, 1e-4) << c.name;
        EXPECT_NEAR(card.NewValue(), c.next, 1e-4) << c.name;
        EXPECT_EQ(card.Unit(), c.unit) << c.name;
    }
    const SkillUpgradeCardData card(SkillUpgradeEntry(skill, Upgrade(SkillStatType::Damage, 0, 20)),
                                    *nobodys);
    EXPECT_EQ(SkillUpgradeCardData::CardType, RoguelikeCardType::SkillUpgrade);
    EXPECT_EQ(card.SkillName(), "Barrier");
    EXPECT_EQ(card.SkillIcon(), "Icon/Barrier");
    EXPECT_EQ(card.Rarity(), RarityType::Epic);
    EXPECT_EQ(card.Description(), "More");
    EXPECT_EQ(card.RuntimeInstance(), nobodys);
}

}  // namespace
}  // namespace game
