/*
 * Checks that a hero stat card captures the current stat when it is built and works out the
 * upgraded value from that capture.
 */
#include "roguelike/hero_stat_card_data.h"

#include <gtest/gtest.h>

#include "hero/combat_stats.h"

namespace game {
namespace {

TEST(HeroStatCardDataTest, ValuesAreTakenFromTheStatsWhenDrawnElseTheRecordsValue) {
    StatUpgradeInfor info;
    info.StatsType = StatsType::DamagePunch;
    info.FormulaType = StatFormulaType::MultiplyPercentIncrease;
    info.Value = 50;
    CombatStats stats;
    stats.SetDamagePunch(10);
    const HeroStatCardData card(info, &stats);
    // The card keeps the 10 it captured, so 50 percent more gives 15, not 60.
    stats.SetDamagePunch(40);
    EXPECT_EQ(HeroStatCardData::CardType, RoguelikeCardType::HeroStat);
    EXPECT_EQ(card.CurrentValue(), 10);
    EXPECT_EQ(card.NewValue(), 15);
    EXPECT_EQ(card.UpgradeInfo().Value, 50);

    const HeroStatCardData withoutStats(info, nullptr);
    // With no stats to read, the card shows 0 and the record's own 50, not a percentage of 0.
    EXPECT_EQ(withoutStats.CurrentValue(), 0);
    EXPECT_EQ(withoutStats.NewValue(), 50);
}

}  // namespace
}  // namespace game
