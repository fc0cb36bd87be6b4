/*
 * Checks the lookup table that answers which upgrades a skill has, by skill, by stat, and by
 * rarity and stat together. The fixture fills the table directly with groups that overlap or are
 * unusable, and its tests query it with upgrades allowed and then forbidden. The last test builds
 * a table from JSON instead, where a group names its skill by number and a skill database turns
 * the number into the object. Skills are compared by pointer throughout.
 */
#include "skills/framework/skill_upgrade_database_so.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "engine/test_host.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_database_so.h"
#include "skills/heroes/engetsu_skill.h"

namespace game {
namespace {

// Sets the three fields the lookups depend on; the others keep their defaults.
SkillUpgradeInfor SkillUpgrade(RarityType rarity, SkillStatType type, float percent) {
    SkillUpgradeInfor upgrade;
    upgrade.RarityType = rarity;
    upgrade.SkillStatType = type;
    upgrade.PercentValue = percent;
    return upgrade;
}

// Engetsu in two groups (damage upgrades in both), Issen with a cooldown upgrade; a missing group and one
// without a skill are skipped.
class SkillUpgradeDatabaseTest : public ::testing::Test {
protected:
    SkillUpgradeDatabaseTest() {
        // Issen is an EngetsuSkill object given another type, which is enough here because the
        // table needs a distinct skill and not its behaviour.
        issen->SkillType = SkillType::Issen;
        // Both arguments are taken by value and moved into the group, whose label plays no part in
        // these tests.
        auto group = [](std::shared_ptr<BaseAbilities> skill, std::vector<SkillUpgradeInfor> upgrades) {
            return std::make_shared<SkillUpgradeGroup>(
                SkillUpgradeGroup{"", std::move(skill), std::move(upgrades)});
        };
        // The order matters to the checks: Engetsu's upgrades arrive as 10, 20 and, from the last
        // group, 15, and the first and last share Common and Damage.
        table.SetSkills({
            group(engetsu, {SkillUpgrade(RarityType::Common, SkillStatType::Damage, 10),
                            SkillUpgrade(RarityType::Rare, SkillStatType::Damage, 20)}),
            nullptr,
            group(nullptr, {SkillUpgrade(RarityType::Common, SkillStatType::Damage, 99)}),
            group(issen, {SkillUpgrade(RarityType::Common, SkillStatType::Cooldown, 5)}),
            group(engetsu, {SkillUpgrade(RarityType::Common, SkillStatType::Damage, 15)}),
        });
        table.SetAllowUpgrade(true);
    }

    std::shared_ptr<EngetsuSkill> engetsu = std::make_shared<EngetsuSkill>();
    std::shared_ptr<EngetsuSkill> issen = std::make_shared<EngetsuSkill>();
    SkillUpgradeDatabaseSO table;
};

TEST_F(SkillUpgradeDatabaseTest, EachIndexHoldsTheSkillsUpgradesAndALaterEntryWinsItsPlace) {
    EXPECT_EQ(table.GetSkills(), (std::vector<std::shared_ptr<BaseAbilities>>{engetsu, issen}))
        << "once each, in order of first appearance";
    // The result points into the table and is null when there is nothing to give, so it is
    // asserted before it is read.
    const std::vector<SkillUpgradeEntry>* engetsuUpgrades = table.GetUpgradesForSkill(engetsu.get());
    ASSERT_NE(engetsuUpgrades, nullptr);
    ASSERT_EQ(engetsuUpgrades->size(), 3u) << "both groups";
    // Index 2 is the upgrade from the later group: the list joins the groups in their order and
    // drops none.
    EXPECT_EQ((*engetsuUpgrades)[2].UpgradeInfo().PercentValue, 15);
    EXPECT_EQ((*engetsuUpgrades)[2].TargetSkill(), engetsu);
    ASSERT_NE(table.GetUpgradesForSkillStat(engetsu.get(), SkillStatType::Damage), nullptr);
    EXPECT_EQ(table.GetUpgradesForSkillStat(engetsu.get(), SkillStatType::Damage)->size(), 3u);
    // A stat without upgrades gives null, not an empty list.
    EXPECT_EQ(table.GetUpgradesForSkillStat(engetsu.get(), SkillStatType::Cooldown), nullptr);
    // Rarity and stat together hold one entry per skill. Common Damage is given twice, 10 and then
    // 15, so this lookup returns 15 although the list above still holds both.
    const SkillUpgradeEntry* common =
        table.GetUpgrade(engetsu.get(), RarityType::Common, SkillStatType::Damage);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->UpgradeInfo().PercentValue, 15) << "the later entry of a place";
    EXPECT_EQ(table.GetUpgrade(engetsu.get(), RarityType::Epic, SkillStatType::Damage), nullptr);
    EXPECT_TRUE(table.HasAnyUpgrade(issen.get(), SkillStatType::Cooldown));
    EXPECT_FALSE(table.HasAnyUpgrade(issen.get(), SkillStatType::Damage));
    // The upgrade of 99 belongs to a group without a skill; asking for a null skill does not bring
    // it up.
    EXPECT_EQ(table.GetUpgradesForSkill(nullptr), nullptr);
}

TEST_F(SkillUpgradeDatabaseTest, ATableThatAllowsNoUpgradeAnswersNoneButStillListsItsSkills) {
    // Switched off after the groups were set, so the flag alone silences the lookups. The list of
    // skills does not depend on it.
    table.SetAllowUpgrade(false);
    EXPECT_EQ(table.GetSkills().size(), 2u);
    EXPECT_EQ(table.GetUpgradesForSkill(engetsu.get()), nullptr);
    EXPECT_EQ(table.GetUpgradesForSkillStat(engetsu.get(), SkillStatType::Damage), nullptr);
    EXPECT_EQ(table.GetUpgrade(engetsu.get(), RarityType::Common, SkillStatType::Damage), nullptr);
    EXPECT_FALSE(table.HasAnyUpgrade(issen.get(), SkillStatType::Cooldown));
}

TEST(SkillUpgradeDatabaseLoadTest, GroupsTakeTheirSkillsFromTheDatabaseAndUnknownOnesAreLeftOut) {
    engine::TestHost host;
    auto engetsu = std::make_shared<EngetsuSkill>();
    SkillDatabaseSO skills;
    // The database is filled by hand with one skill, which makes 77 below a number it cannot
    // resolve.
    skills.SetSkills({engetsu});
    // As the checks below show, Skill 1 is Engetsu, RarityType 2 is Rare and SkillStatType 1 is
    // Cooldown. The unknown group and the null are passed over without failing the load.
    std::ofstream(host.dataFolder() / "Upgrades.json") << R"({"allowUpgrade": true, "skills": [
        {"Label": "Engetsu", "Skill": 1, "Upgrades": [{"RarityType": 2, "SkillStatType": 1, "PercentValue": 5}]},
        {"Label": "Unknown", "Skill": 77, "Upgrades": [{"PercentValue": 9}]}, null]})";
    // The table is named without its extension; the file written above is Upgrades.json.
    const auto table = SkillUpgradeDatabaseSO::Load(host.dataFolder(), "Upgrades", &skills);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->AllowUpgrade());
    // The table holds the very object from the database, not a second Engetsu.
    EXPECT_EQ(table->GetSkills(), (std::vector<std::shared_ptr<BaseAbilities>>{engetsu}));
    const SkillUpgradeEntry* upgrade =
        table->GetUpgrade(engetsu.get(), RarityType::Rare, SkillStatType::Cooldown);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->UpgradeInfo().PercentValue, 5);
    EXPECT_EQ(table->GetUpgradesForSkill(engetsu.get())->size(), 1u);
    // A file that does not exist gives null rather than an empty table, so callers can tell the
    // two apart.
    EXPECT_EQ(SkillUpgradeDatabaseSO::Load(host.dataFolder(), "Missing", &skills), nullptr);
}

}  // namespace
}  // namespace game
