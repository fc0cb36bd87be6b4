/*
 * Checks the texts that upgrade cards show, by running tables of inputs through UpgradeCardText
 * and comparing the strings. Number formatting depends on the stat or the unit, while names come
 * from the localization terms, with a fallback for each kind of name. The term table is shared
 * through Localization::Main(), so the fixture empties it around each test and a test adds just
 * the terms it needs.
 */
#include "screens/roguelike/upgrade_card_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/localization.h"
#include "roguelike/stat_upgrade_infor.h"
#include "skills/heroes/mushin_skill.h"
#include "skills/heroes/ricochet_arrow_skill.h"

namespace game {
namespace {

// A fresh English term table.
class UpgradeCardTextTest : public ::testing::Test {
protected:
    // Cleared before as well as after, so terms left by another test in the same process cannot
    // turn a fallback case into a term case.
    void SetUp() override { engine::Localization::Main().Clear(); }
    void TearDown() override { engine::Localization::Main().Clear(); }

    static void Term(const char* key, const char* text) {
        engine::Localization::Main().SetTerm("en", key, text);
    }
};

TEST_F(UpgradeCardTextTest, StatValuesCarryTheirStatsUnit) {
    // A critical chance up to 1 is a fraction (0.05 gives 5%, 1 gives 100%), while 25 is taken as
    // a percentage already. SkillDamageBonus is not scaled: 12.34 gives +12.3%. Whole-number stats
    // round a half to the even neighbour, so 2.5 gives 2 but 3.5 gives 4 and 12.5 gives 12. Stats
    // with one decimal round a half away from zero, so 1.25 gives 1.3. RatePunch keeps two
    // decimals.
    const struct {
        StatsType stat;
        float value;
        const char* shown;
    } cases[] = {
        {StatsType::CriticalChange, 0.05f, "5%"},
        {StatsType::CriticalChange, 0.1f, "10%"},
        {StatsType::CriticalChange, 25, "25%"},
        {StatsType::CriticalChange, 0, "0%"},
        {StatsType::CriticalChange, 1, "100%"},
        {StatsType::LifeSteal, 0.125f, "12.5%"},
        {StatsType::CriticalDamage, 1.5f, "x1.5"},
        {StatsType::CriticalDamage, 2, "x2"},
        {StatsType::RatePunch, 0.625f, "0.63s"},
        {StatsType::RangePunch, 3, "3m"},
        {StatsType::MaxEnemiesHitLeft, 2.5f, "2"},
        {StatsType::MaxEnemiesHitRight, 3.5f, "4"},
        {StatsType::GoldEarn, 12.5f, "12"},
        {StatsType::Level, 7, "7"},
        {StatsType::Health, 1.25f, "1.3"},
        {StatsType::DamagePunch, 2, "2"},
        {StatsType::KnockBack, -0.06f, "-0.1"},
        {StatsType::ExpMul, 0.25f, "0.3"},
        {StatsType::SkillDamageBonus, 12.34f, "+12.3%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UpgradeCardText::FormatStatValue(c.stat, c.value), c.shown)
            << StatsTypeName(c.stat) << " " << c.value;
    }
}

TEST_F(UpgradeCardTextTest, SkillUpgradeValuesCarryTheirUnit) {
    // The x unit rounds to a whole number with halves going to the even one, so 2.5 gives 2x and
    // 3.5 gives 4x. The other units keep at most one decimal and drop a trailing zero. HP is set
    // off by a space.
    const struct {
        const char* unit;
        float value;
        const char* shown;
    } cases[] = {
        {"x", 2.5f, "2x"}, {"x", 3.5f, "4x"},   {"", 12.34f, "12.3"},      {"s", 1.25f, "1.3s"},
        {"%", 20, "20%"},  {"HP", 50, "50 HP"}, {"HP", 12.25f, "12.3 HP"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UpgradeCardText::FormatValue(c.value, c.unit), c.shown)
            << '"' << c.unit << "\" " << c.value;
    }
}

TEST_F(UpgradeCardTextTest, AStatIsNamedByItsTermElseByItsNameWithoutTheRarity) {
    Term("stat_range", "Range");
    // The first two rows have a term key: its text wins over the upgrade's name, and a key without
    // text is shown as the key itself. The remaining rows fall back to the name, cut of its own
    // rarity whether that stands in brackets or after a dash, and trimmed of spaces. An empty name
    // gives the stat's member name.
    const struct {
        StatsType stat;
        RarityType rarity;
        const char* name;
        const char* shown;
    } cases[] = {
        {StatsType::RangePunch, RarityType::Rare, "Long reach (Rare)", "Range"},
        {StatsType::KnockBack, RarityType::Common, "Push", "stat_knock_back"},  // a term without text
        {StatsType::ExpMul, RarityType::Rare, "Wisdom (Rare)", "Wisdom"},
        {StatsType::ExpMul, RarityType::Rare, "Wisdom(Rare)", "Wisdom"},
        {StatsType::ExpMul, RarityType::Epic, " Wisdom - Epic ", "Wisdom"},
        {StatsType::GoldMul, RarityType::UnCommon, "Greed-UnCommon", "Greed"},
        {StatsType::GoldMul, RarityType::Common, "Greed (Rare)", "Greed (Rare)"},  // another rarity stays
        {StatsType::LifeSteal, RarityType::Epic, "", "LifeSteal"},
    };
    for (const auto& c : cases) {
        StatUpgradeInfor info;
        info.StatsType = c.stat;
        info.RarityType = c.rarity;
        info.Name = c.name;
        EXPECT_EQ(UpgradeCardText::GetStatDisplayName(info), c.shown) << '"' << c.name << '"';
    }
}

TEST_F(UpgradeCardTextTest, ARarityWithoutTextShowsItsMemberName) {
    // The term differs from the member name UnCommon in one capital, which is enough to tell the
    // two sources apart. Unlike a stat, a rarity without text does not show its key.
    Term("rarity_uncommon", "Uncommon");
    EXPECT_EQ(UpgradeCardText::GetRarityText(RarityType::UnCommon), "Uncommon");
    EXPECT_EQ(UpgradeCardText::GetRarityText(RarityType::Epic), "Epic");
    EXPECT_EQ(UpgradeCardText::GetRarityText(RarityType::Mythic), "Mythic");
}

// A skill of another class than the one it derives from.
struct TrickArrowSkill : RicochetArrowSkill {};

TEST_F(UpgradeCardTextTest, ASkillIsNamedByItsOwnClassElseByItsFallbackTerm) {
    Term("ui_hero_scarf_skill_1", "Ricochet Arrow");
    Term("ui_hero_scarf_skill_1_des", "Bounces.");
    Term("skill_trick", "Trick Arrow");
    Term("skill_trick_des", "Tricks.");
    RicochetArrowSkill ricochet;
    TrickArrowSkill trick;
    MushinSkill mushin;
    EXPECT_EQ(UpgradeCardText::GetSkillName(&ricochet, "skill_trick"), "Ricochet Arrow");
    EXPECT_EQ(UpgradeCardText::GetSkillDescription(&ricochet, "skill_trick_des"), "Bounces.");
    // The match is on the exact class. TrickArrowSkill is also a RicochetArrowSkill, so a test by
    // dynamic_cast would give it the ricochet name.
    EXPECT_EQ(UpgradeCardText::GetSkillName(&trick, "skill_trick"), "Trick Arrow")
        << "a subclass does not match";
    EXPECT_EQ(UpgradeCardText::GetSkillDescription(&trick, "skill_trick_des"), "Tricks.");
    // A fallback key that has no term comes back unchanged, so a plain name can be passed as the
    // key. An empty key gives an empty text, and a null skill goes straight to the fallback.
    EXPECT_EQ(UpgradeCardText::GetSkillName(&mushin, "Mushin"), "Mushin") << "a term without text";
    EXPECT_EQ(UpgradeCardText::GetSkillName(&mushin, ""), "");
    EXPECT_EQ(UpgradeCardText::GetSkillName(nullptr, "skill_trick"), "Trick Arrow");
}

}  // namespace
}  // namespace game
