/*
 * Checks skill configurations as data: the hit damage they compute, how a database indexes them by
 * type, and how it loads them from JSON. RatioSkill supplies a bare multiplier and bonus choice
 * for the arithmetic. The database tests fill a database in code with SetSkills, or load one from
 * the content folder and from a file written into the test host's data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/healing_passive_skill.h"
#include "skills/framework/skill_database_so.h"
#include "skills/framework/skill_upgrade_infor.h"
#include "skills/heroes/engetsu_skill.h"

namespace game {
namespace {

// Its SkillType stays at the default None, which the database test uses as an entry to be skipped.
struct RatioSkill : BaseAbilities {
    float ratio = 0;
    bool bonus = true;
    float GetDamageMultiplier(const AbilityRuntimeInstance* /*runtime*/) const override { return ratio; }
    bool UsesSkillDamageBonus() const override { return bonus; }
};

TEST(SkillConfigurationTest, HitDamageIsZeroForAMultiplierOfZeroOrLessAndHonoursTheBonusChoice) {
    CombatStats stats;
    stats.SetDamagePunch(10);
    stats.SetSkillDamageBonusPercent(50);
    struct Case {
        float ratio;
        bool bonus;
        float expected;
    };
    // Punch damage 10 at ratio 2 gives 20, and the 50% bonus makes it 30. NaN fails every
    // comparison, so a check for ratio <= 0 alone would let it through; it must end as 0 too.
    for (const Case c : {Case{2, true, 30}, Case{2, false, 20}, Case{0, true, 0}, Case{-1, true, 0},
                         Case{std::numeric_limits<float>::quiet_NaN(), true, 0}}) {
        RatioSkill skill;
        skill.ratio = c.ratio;
        skill.bonus = c.bonus;
        EXPECT_FLOAT_EQ(skill.GetHitDamage(&stats, nullptr), c.expected) << c.ratio << " " << c.bonus;
        EXPECT_EQ(skill.GetHitDamage(nullptr, nullptr), 0);
    }
    SkillUpgradeInfor flatDamage;
    flatDamage.FlatValue = 3;
    EXPECT_EQ(flatDamage.DisplayValue(), 0) << "a Damage record's flat value is not shown";
}

TEST(SkillConfigurationTest, TheFirstConfigurationOfATypeWinsAndEveryRebuildRaisesTheVersion) {
    auto first = std::make_shared<EngetsuSkill>();
    auto second = std::make_shared<EngetsuSkill>();
    auto none = std::make_shared<RatioSkill>();
    SkillDatabaseSO database;
    // The order counts: first stands before second, and both have the type Engetsu.
    database.SetSkills({nullptr, none, first, second});
    EXPECT_EQ(database.GetSkill(SkillType::Engetsu), first);
    EXPECT_EQ(database.SkillByType().size(), 1u) << "None and missing entries are skipped";
    const int version = database.Version();
    database.SetSkills({second});
    EXPECT_EQ(database.GetSkill(SkillType::Engetsu), second);
    EXPECT_EQ(database.Version(), version + 1);
    // Of the three types asked for just 1, Engetsu, is configured, so the result has one element
    // and no null gaps.
    EXPECT_EQ(ResolveSkills(&database, {2, 1, 3}), (std::vector<std::shared_ptr<BaseAbilities>>{second}))
        << "a type not configured resolves to nothing";
}

TEST(SkillConfigurationTest, TheContentDatabaseLoadsItsSkillsAndSkipsAnUnknownClass) {
    const std::shared_ptr<SkillDatabaseSO> shipped = SkillDatabaseSO::Load(OSTIV_CONTENT_DIR, nullptr);
    ASSERT_TRUE(shipped);
    ASSERT_NE(shipped->GetSkill(SkillType::Engetsu), nullptr);
    // The cast proves that the entry was built as its own class, not as a plain configuration with
    // the right type.
    EXPECT_NE(dynamic_cast<const HealingPassiveSkill*>(shipped->GetSkill(SkillType::HealingPassive).get()),
              nullptr);
    EXPECT_EQ(shipped->GetSkill(SkillType::HealingPassive)->CastMode, SkillCastMode::Passive);

    engine::TestHost host;
    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // Load reads it.
    std::ofstream(host.dataFolder() / "SkillDatabase.json")
        << R"({"Skills": [{"Type": "NoSuchSkill"}, {"Type": "EngetsuSkill", "SkillType": 1, "BaseDamagePercent": 2.5}]})";
    const std::shared_ptr<SkillDatabaseSO> loaded = SkillDatabaseSO::Load(host.dataFolder(), nullptr);
    ASSERT_TRUE(loaded);
    // The unknown class costs its own entry only; the valid one after it still loads.
    ASSERT_EQ(loaded->Skills().size(), 1u);
    const auto* engetsu = dynamic_cast<const EngetsuSkill*>(loaded->GetSkill(SkillType::Engetsu).get());
    ASSERT_NE(engetsu, nullptr);
    EXPECT_FLOAT_EQ(engetsu->BaseDamagePercent, 2.5f);
}

}  // namespace
}  // namespace game
