/*
 * Checks the strings made from skills and their upgrades: localized names and descriptions, damage
 * and cooldown texts, stat lines, and an upgrade's summary and validation message. The fixture
 * selects English on the shared Localization and clears it afterwards, so terms set in one test do
 * not reach the next. The upgrade tests need neither host nor terms; they are tables of a record
 * and the text it must give, including messages in Vietnamese that have to match exactly.
 */
#include "skills/framework/skill_display_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_upgrade_infor.h"
#include "skills/heroes/engetsu_skill.h"

namespace game {
namespace {

// A skill whose display stats are given by the test.
struct StatSkill : BaseAbilities {
    // Left empty, it makes the texts fall back to the ratio and the cooldown.
    std::vector<SkillDisplayStat> stats;
    float ratio = 0;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override { return stats; }
    float BaseDamage() const override { return ratio; }
};

class SkillTextsTest : public ::testing::Test {
protected:
    SkillTextsTest() { terms.SetLanguage("en"); }
    // Localization::Main outlives the fixture, so its terms have to be removed by hand.
    ~SkillTextsTest() override { terms.Clear(); }

    engine::TestHost host;
    engine::Localization& terms = engine::Localization::Main();
};

TEST_F(SkillTextsTest, NamesComeFromTheTypesKeyElseFromTheConfiguredName) {
    EngetsuSkill engetsu;
    engetsu.Name = "Engetsu";
    EXPECT_EQ(SkillDisplayText::GetName(&engetsu), "Engetsu") << "no key, no translation: the name itself";
    // The type has no key of its own, so the configured name serves as the key and can be
    // translated too.
    terms.SetTerm("en", "Engetsu", "Full Moon");
    EXPECT_EQ(SkillDisplayText::GetName(&engetsu), "Full Moon");

    BaseAbilities shield;
    shield.SkillType = SkillType::MagicShield;
    shield.Name = "Shield";
    shield.Description = "Blocks";
    // MagicShield has a key, and its translation wins over the configured "Shield" and "Blocks".
    terms.SetTerm("en", "ui_hero_mage_skill_2", "Magic Shield");
    terms.SetTerm("en", "ui_hero_mage_skill_2_des", "Absorbs hits");
    EXPECT_EQ(SkillDisplayText::GetName(&shield), "Magic Shield");
    EXPECT_EQ(SkillDisplayText::GetDescription(&shield), "Absorbs hits");
    shield.SkillType = SkillType::ThunderJudgment;
    // Once a type has a key, a missing term shows the key itself and not the configured name,
    // which is still "Shield" here.
    EXPECT_EQ(SkillDisplayText::GetName(&shield), "ui_hero_thundercaller_skill_3") << "an untranslated key";

    BaseAbilities unnamed;
    EXPECT_EQ(SkillDisplayText::GetName(&unnamed), "");
    EXPECT_EQ(SkillDisplayText::GetName(nullptr), "");
    EXPECT_EQ(SkillDisplayText::GetDescription(nullptr), "");
}

TEST_F(SkillTextsTest, DamageAndCooldownTextsFollowLabelsThenTheConfiguration) {
    struct Case {
        std::vector<SkillDisplayStat> stats;
        float ratio;
        float cooldown;
        const char* damage;
        const char* cooldownText;
    };
    // Stats with a known label win: the first row shows 180% and not the ratio's 120%. 7.25 is
    // exact in a float, so the half is seen to round up to 7.3. Without stats a ratio of 1.25
    // becomes 125%, and values of 0 become a dash.
    const std::vector<Case> cases{
        {{{"Skill Damage", 180, "%"}, {"CD", 7.25f, "s"}}, 1.2f, 9, "180%", "7.3s"},
        {{{"Bonus DMG", 40, ""}, {"Cooldown", 3, "s"}}, 0, 9, "40", "3s"},
        {{}, 1.25f, 8, "125%", "8s"},
        {{}, 0, 0, "-", "-"},
    };
    for (const Case& c : cases) {
        StatSkill skill;
        skill.stats = c.stats;
        skill.ratio = c.ratio;
        skill.SkillCoolDown = c.cooldown;
        // Preset to show that both outputs are replaced, also when there is nothing to show.
        std::string damage = "old";
        std::string cooldown = "old";
        SkillDisplayText::GetDamageAndCooldown(&skill, nullptr, damage, cooldown);
        EXPECT_EQ(damage, c.damage);
        EXPECT_EQ(cooldown, c.cooldownText);
    }
    std::string damage;
    std::string cooldown;
    SkillDisplayText::GetDamageAndCooldown(nullptr, nullptr, damage, cooldown);
    // Each output is a single dash; joined they read "--".
    EXPECT_EQ(damage + cooldown, "--");
}

TEST_F(SkillTextsTest, DisplayStatsReadAsLabelValueAndUnit) {
    // Values are rounded to one decimal and a trailing zero is dropped: 180.04 reads 180 and 2.56
    // reads 2.6.
    EXPECT_EQ(SkillDisplayStat("Damage", 180.04f, "%").ToString(), "Damage: 180%");
    EXPECT_EQ(SkillDisplayStat("Count", 2.56f, "").ToString(), "Count: 2.6");
}

SkillUpgradeInfor Upgrade(SkillStatType type, RarityType rarity, float flat, float percent,
                          SkillSpecialStat special = SkillSpecialStat::None) {
    SkillUpgradeInfor info;
    info.SkillStatType = type;
    info.RarityType = rarity;
    info.FlatValue = flat;
    info.PercentValue = percent;
    info.SpecialStat = special;
    return info;
}

TEST(SkillUpgradeInforTest, TheSummaryNamesStatRarityAndSignedValues) {
    struct Case {
        SkillUpgradeInfor info;
        const char* summary;
    };
    // A positive cooldown value shortens the cooldown, so its sign is turned: 2 reads -2s and -1.5
    // reads +1.5s. Damage leaves out its flat 3 and rounds 12.3456 to three decimals. A special
    // value keeps its sign and has no unit. With nothing to list, a placeholder takes the place of
    // the values.
    const std::vector<Case> cases{
        {Upgrade(SkillStatType::Cooldown, RarityType::Rare, 2, 10), "Cooldown | Rare | -2s -10%"},
        {Upgrade(SkillStatType::Cooldown, RarityType::Common, -1.5f, 0), "Cooldown | Common | +1.5s"},
        {Upgrade(SkillStatType::Damage, RarityType::Epic, 3, 12.3456f), "Damage | Epic | +12.346%"},
        {Upgrade(SkillStatType::Special, RarityType::UnCommon, -0.25f, 0, SkillSpecialStat::Radius),
         "Special Radius | UnCommon | -0.25"},
        {Upgrade(SkillStatType::Damage, RarityType::Common, 0, 0), "Damage | Common | (chưa nhập giá trị)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.info.BuildSummary(), c.summary);
}

TEST(SkillUpgradeInforTest, EachValidationRuleWinsOverTheLaterOnes) {
    struct Case {
        SkillUpgradeInfor info;
        std::optional<std::string> message;
    };
    // Several rows break two rules to show which is reported. The first has both a SpecialStat and
    // a flat value on Damage, and the SpecialStat message wins. The fourth lacks a stat as well as
    // values, and the missing stat wins. The last is valid and gives no message.
    const std::vector<Case> cases{
        {Upgrade(SkillStatType::Damage, RarityType::Common, 5, 0, SkillSpecialStat::Radius),
         "Damage không dùng SpecialStat."},
        {Upgrade(SkillStatType::Cooldown, RarityType::Common, 0, 0, SkillSpecialStat::Radius),
         "Cooldown không dùng SpecialStat."},
        {Upgrade(SkillStatType::Damage, RarityType::Common, 5, 0),
         "Damage chỉ dùng PercentValue, FlatValue bị bỏ qua."},
        {Upgrade(SkillStatType::Special, RarityType::Common, 0, 0), "Special nhưng chưa chọn SpecialStat."},
        {Upgrade(SkillStatType::Cooldown, RarityType::Common, 0, 0),
         "Chưa nhập FlatValue hoặc PercentValue."},
        {Upgrade(SkillStatType::Special, RarityType::Common, 1, 0, SkillSpecialStat::Radius), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.info.Validate(), c.message) << c.info.BuildSummary();
}

}  // namespace
}  // namespace game
