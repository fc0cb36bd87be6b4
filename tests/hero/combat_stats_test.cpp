/*
 * Drives CombatStats through its setters, upgrade records and reward collection, and checks the
 * stored values, the events raised and the gold paid to the player. The change events are static
 * members of GameEventBus, so CombatStatsEventCounter sees those of any CombatStats that changes
 * while the counter lives. Tests therefore create the counter at the point from which events
 * should count. The gold tests also share DataManager::PlayerData, which their fixture fills
 * before each test and clears afterwards.
 */
#include "hero/combat_stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/platform/log.h"
#include "roguelike/stat_upgrade_infor.h"

namespace game {
namespace {

// Builds an upgrade record in one line. The default maxLevel of 0 means no limit on the number of
// upgrades, so tests that don't care about levels leave it out.
StatUpgradeInfor Upgrade(StatsType stat, StatFormulaType formula, float value, int maxLevel = 0) {
    StatUpgradeInfor info;
    info.StatsType = stat;
    info.FormulaType = formula;
    info.Value = value;
    info.MaxUpgradeLevel = maxLevel;
    return info;
}

// Counts every change event of the stats while it lives.
class CombatStatsEventCounter {
public:
    // Subscribes one closure for each named event and keeps the handlers in the order Events()
    // lists them, because the destructor pairs them up again by position. Each closure copies its
    // name, since the map the name comes from is gone once the loop ends.
    CombatStatsEventCounter() {
        for (auto& [name, event] : Events()) {
            handlers_.push_back(
                GameEventBus::Event::Handler::Closure([this, name = name] { ++counts[name]; }));
            *event += handlers_.back();
        }
        GameEventBus::OnCombatStats_StatUpgradeApplied += applied_;
    }
    // Events() builds a new map on each call, but a std::map iterates in key order, so handler i
    // belongs to the same event as in the constructor. The handlers must come off here: the events
    // outlive this object and the closures write through its pointer.
    ~CombatStatsEventCounter() {
        size_t i = 0;
        for (auto& entry : Events()) *entry.second -= handlers_[i++];
        GameEventBus::OnCombatStats_StatUpgradeApplied -= applied_;
    }
    // The handlers capture this, so those of a copy would still write into the original's counts.
    CombatStatsEventCounter(const CombatStatsEventCounter&) = delete;
    CombatStatsEventCounter& operator=(const CombatStatsEventCounter&) = delete;

    // Sums the named change events; upgrade events go to the upgraded list and are not part of the
    // total.
    int Total() const {
        int total = 0;
        for (const auto& entry : counts) total += entry.second;
        return total;
    }

    // Reading a name that never fired with [] inserts a 0, which leaves Total() unchanged.
    std::map<std::string, int> counts;
    // The stat of each applied upgrade, in the order the events arrived.
    std::vector<StatsType> upgraded;

    // The keys are the names the tests use to look up counts and events. The row tests find an
    // event with at(), which throws on a name that is not listed here, so a misspelt row fails
    // instead of passing unnoticed.
    static std::map<std::string, GameEventBus::Event*> Events() {
        return {
            {"Health", &GameEventBus::OnCombatStats_HealthChanged},
            {"DamagePunch", &GameEventBus::OnCombatStats_DamagePunchChanged},
            {"RangePunch", &GameEventBus::OnCombatStats_RangePunchChanged},
            {"RatePunch", &GameEventBus::OnCombatStats_RatePunchChanged},
            {"CriticalChange", &GameEventBus::OnCombatStats_CriticalChangeChanged},
            {"CriticalDamage", &GameEventBus::OnCombatStats_CriticalDamageChanged},
            {"MaxEnemiesHitLeft", &GameEventBus::OnCombatStats_MaxEnemiesHitLeftChanged},
            {"MaxEnemiesHitRight", &GameEventBus::OnCombatStats_MaxEnemiesHitRightChanged},
            {"KnockBack", &GameEventBus::OnCombatStats_KnockBackChanged},
            {"ExpMul", &GameEventBus::OnCombatStats_ExpMulChanged},
            {"GoldMul", &GameEventBus::OnCombatStats_GoldMulChanged},
            {"LifeSteal", &GameEventBus::OnCombatStats_LifeStealChanged},
            {"Level", &GameEventBus::OnCombatStats_LevelChanged},
            {"Experience", &GameEventBus::OnCombatStats_ExperienceChanged},
            {"SkillDamageBonus", &GameEventBus::OnCombatStats_SkillDamageBonusChanged},
            {"SkillAttached", &GameEventBus::OnCombatStats_SkillAttachedChanged},
            {"Collected", &GameEventBus::OnCombatStats_CollectedRewardsChanged},
        };
    }

private:
    std::vector<GameEventBus::Event::Handler> handlers_;
    // Also captures this. As a member with an initializer it exists before the constructor body
    // subscribes it.
    MulticastDelegate<StatsType>::Handler applied_ =
        MulticastDelegate<StatsType>::Handler::Closure([this](StatsType stat) { upgraded.push_back(stat); });
};

TEST(CombatStatsTest, EachSetterStoresThenRaisesItsEventAndAnEqualValueRaisesNothing) {
    // Lets float and int stats run through the same checks. Float accessors are stored as member
    // pointers, while the whole-number stats need lambdas that cast both ways.
    struct Row {
        const char* event;
        std::function<void(CombatStats&, float)> set;
        std::function<float(const CombatStats&)> get;
    };
    const Row rows[] = {
        {"Health", &CombatStats::SetHealth, &CombatStats::Health},
        {"DamagePunch", &CombatStats::SetDamagePunch, &CombatStats::DamagePunch},
        {"RangePunch", &CombatStats::SetRangePunch, &CombatStats::RangePunch},
        {"RatePunch", &CombatStats::SetRatePunch, &CombatStats::RatePunch},
        {"CriticalChange", &CombatStats::SetCriticalChange, &CombatStats::CriticalChange},
        {"CriticalDamage", &CombatStats::SetCriticalDamage, &CombatStats::CriticalDamage},
        {"KnockBack", &CombatStats::SetKnockBack, &CombatStats::KnockBack},
        {"ExpMul", &CombatStats::SetExpMul, &CombatStats::ExpMul},
        {"GoldMul", &CombatStats::SetGoldMul, &CombatStats::GoldMul},
        {"LifeSteal", &CombatStats::SetLifeSteal, &CombatStats::LifeSteal},
        {"Experience", &CombatStats::SetExperience, &CombatStats::Experience},
        {"SkillDamageBonus", &CombatStats::SetSkillDamageBonusPercent, &CombatStats::SkillDamageBonusPercent},
        {"MaxEnemiesHitLeft", [](CombatStats& s, float v) { s.SetMaxEnemiesHitLeft(static_cast<int>(v)); },
         [](const CombatStats& s) { return static_cast<float>(s.MaxEnemiesHitLeft()); }},
        {"MaxEnemiesHitRight", [](CombatStats& s, float v) { s.SetMaxEnemiesHitRight(static_cast<int>(v)); },
         [](const CombatStats& s) { return static_cast<float>(s.MaxEnemiesHitRight()); }},
        {"Level", [](CombatStats& s, float v) { s.SetLevel(static_cast<int>(v)); },
         [](const CombatStats& s) { return static_cast<float>(s.Level()); }},
    };
    for (const Row& row : rows) {
        CombatStats stats;
        CombatStatsEventCounter events;
        // A value no row stores, so a listener that never runs cannot pass for one that read 50.
        float seen = -1;
        // Reads the stat from inside its own event: seeing 50 there proves that the setter stores
        // first and raises afterwards. Raising first would show the listener the old value.
        const auto read = GameEventBus::Event::Handler::Closure([&] { seen = row.get(stats); });
        GameEventBus::Event& event = *CombatStatsEventCounter::Events().at(row.event);
        event += read;
        row.set(stats, 50);
        // The closure refers to locals of this iteration and the event is static, so it has to be
        // removed before the iteration ends.
        event -= read;
        EXPECT_EQ(row.get(stats), 50) << row.event;
        EXPECT_EQ(seen, 50) << row.event << ": listeners read the stored value";
        EXPECT_EQ(events.counts[row.event], 1) << row.event;
        EXPECT_EQ(events.Total(), 1) << row.event << " raises only its own event";
        row.set(stats,
                50.00001f);  // within one millionth for the floats; the same whole number for the counts
        row.set(stats, 50);
        EXPECT_EQ(events.counts[row.event], 1) << row.event << ": an equal value raises nothing";
    }
}

TEST(CombatStatsTest, MaxHealthIsNeverNegativeAndTheSkillListIgnoresItselfOnly) {
    CombatStats stats;
    CombatStatsEventCounter events;
    // NaN is treated like a negative number and stored as 0, so no later health calculation can
    // pick it up from here.
    for (const auto& [value, stored] : {std::pair{-5.0f, 0.0f}, {12.0f, 12.0f}, {std::nanf(""), 0.0f}}) {
        stats.SetMaxHealth(value);
        EXPECT_EQ(stats.MaxHealth(), stored) << value;
    }
    EXPECT_EQ(events.Total(), 0) << "the maximum health raises nothing";

    // Handing the stats their own list is recognised as no change. The comparison is not by
    // content: storing the two-entry list a second time below raises the event again although the
    // entries are equal.
    stats.SetSkillAttached(stats.SkillAttached());
    EXPECT_EQ(events.counts["SkillAttached"], 0) << "the list itself again";
    const CombatStats::SkillList empties(2);
    stats.SetSkillAttached(empties);
    EXPECT_EQ(stats.SkillAttached().size(), 2u);
    EXPECT_EQ(events.counts["SkillAttached"], 1) << "another list, even an equal one later";
    stats.SetSkillAttached(empties);
    EXPECT_EQ(events.counts["SkillAttached"], 2);
}

TEST(CombatStatsTest, SetStatValueLimitsRoundsAndSaturatesEachStat) {
    struct Row {
        StatsType stat;
        float value;
        float stored;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A float cannot hold 2147483647, so this becomes 2147483648, which is also what the stored
    // int turns into when compared as a float. In the same way -maxInt - 1 rounds to -2147483648,
    // the smallest int.
    const auto maxInt = static_cast<float>(std::numeric_limits<int>::max());
    const Row rows[] = {
        {StatsType::RangePunch, 12, 10},
        {StatsType::RangePunch, 1, 2},
        {StatsType::CriticalChange, 130, 100},
        {StatsType::CriticalChange, -4, 0},
        {StatsType::Level, 2.5f, 2},
        {StatsType::Level, 3.5f, 4},
        {StatsType::Level, nan, 0},
        {StatsType::Level, 1e30f, maxInt},
        {StatsType::Level, -1e30f, -maxInt - 1},
        {StatsType::MaxEnemiesHitLeft, 1.5f, 2},
        {StatsType::MaxEnemiesHitRight, nan, 0},
        {StatsType::RatePunch, 0.25f, 0.25f},
        {StatsType::SkillDamageBonus, 40, 40},
        {StatsType::Experience, 33, 33},
        {static_cast<StatsType>(99), 5, 0},
    };
    for (const Row& row : rows) {
        CombatStats stats;
        // Starting from non-zero values shows that the NaN rows really store 0 and don't just
        // leave the stat alone.
        stats.SetLevel(7);
        stats.SetMaxEnemiesHitRight(3);
        stats.SetStatValue(row.stat, row.value);
        EXPECT_EQ(stats.GetStatCurrentValue(row.stat), row.stored)
            << static_cast<int>(row.stat) << " set to " << row.value;
    }

    CombatStats stats;
    CombatStatsEventCounter events;
    // The value is the one a new CombatStats already has, yet the skill damage event must still be
    // raised, so listeners of that event can be called without any change in the punch damage.
    stats.SetStatValue(StatsType::DamagePunch, 0);
    EXPECT_EQ(events.counts["SkillDamageBonus"], 1) << "skill damage follows the basic damage even unchanged";
}

// The limits depend on the formula as well as the stat. A 20 percent increase takes range 9 to
// 10.8, cut to 10, and range 1 to 1.2, lifted to 2, but a flat 5 on range 9 gives 14 uncut.
// Percent points stay within 0..100, so 90 + 15 gives 100 and 5 - 20 gives 0. A percent decrease
// has no floor: 150 percent off 2 gives -1.
TEST(CombatStatsTest, ComputeNewValueFollowsTheFormula) {
    struct Row {
        StatsType stat;
        StatFormulaType formula;
        float current;
        float value;
        float expected;
    };
    const Row rows[] = {
        {StatsType::DamagePunch, StatFormulaType::MultiplyPercentIncrease, 10, 20, 12},
        {StatsType::RangePunch, StatFormulaType::MultiplyPercentIncrease, 9, 20, 10},
        {StatsType::RangePunch, StatFormulaType::MultiplyPercentIncrease, 1, 20, 2},
        {StatsType::RatePunch, StatFormulaType::MultiplyPercentDecrease, 2, 25, 1.5f},
        {StatsType::RatePunch, StatFormulaType::MultiplyPercentDecrease, 2, 150, -1},
        {StatsType::CriticalChange, StatFormulaType::AddPercentPoints, 90, 15, 100},
        {StatsType::LifeSteal, StatFormulaType::AddPercentPoints, 5, -20, 0},
        {StatsType::CriticalDamage, StatFormulaType::AddFlat, 1.5f, 0.25f, 1.75f},
        {StatsType::SkillDamageBonus, StatFormulaType::SkillDamageBonusAdd, 10, 15, 25},
        {StatsType::RangePunch, StatFormulaType::AddFlat, 9, 5, 14},
    };
    for (const Row& row : rows) {
        CombatStats stats;
        stats.SetStatValue(row.stat, row.current);
        // SetStatValue has just lifted the starting range of 1 to 2, which would give 2.4 instead
        // of the expected 2. SetRangePunch stores the number as it is.
        if (row.stat == StatsType::RangePunch) stats.SetRangePunch(row.current);  // past the setter's 2..10
        EXPECT_FLOAT_EQ(stats.ComputeNewValue(Upgrade(row.stat, row.formula, row.value)), row.expected)
            << static_cast<int>(row.formula) << " on " << row.current;
    }
}

// Base values are taken as percent points already and are not scaled from fractions: 0.25 means a
// quarter of a percent, not 25. They are then limited to 0..100, with NaN giving 0.
TEST(CombatStatsTest, CriticalChanceBaseValuesArePercentPointsWithinTheirBounds) {
    for (const auto& [base, percent] : {std::pair{0.25f, 0.25f},
                                        {25.0f, 25.0f},
                                        {150.0f, 100.0f},
                                        {-3.0f, 0.0f},
                                        {1.0f, 1.0f},
                                        {std::nanf(""), 0.0f}})
        EXPECT_EQ(CombatStats::NormalizeCriticalChancePercent(base), percent) << base;
}

TEST(CombatStatsTest, UpgradesStopAtTheValueCapAndTheRecordsLimit) {
    const StatUpgradeInfor range =
        Upgrade(StatsType::RangePunch, StatFormulaType::MultiplyPercentIncrease, 20);
    CombatStats stats;
    // The cap check allows a small tolerance, so 9.9995 counts as having reached 10 while 9.99
    // does not. From 9.99 the upgrade computes 11.988 and stores 10.
    stats.SetRangePunch(9.9995f);
    EXPECT_TRUE(stats.IsStatAtValueCap(StatsType::RangePunch));
    EXPECT_FALSE(stats.CanApplyStatUpgrade(&range)) << "at the cap";
    stats.SetRangePunch(9.99f);
    EXPECT_TRUE(stats.CanApplyStatUpgrade(&range));
    stats.ApplyStatUpgrade(&range);
    EXPECT_EQ(stats.RangePunch(), 10);

    const StatUpgradeInfor crit = Upgrade(StatsType::CriticalChange, StatFormulaType::AddPercentPoints, 15);
    // 90 + 15 is cut to 100, which is the cap, so the second upgrade is refused and adds no entry
    // to events.upgraded.
    stats.SetCriticalChange(90);
    {
        CombatStatsEventCounter events;
        stats.ApplyStatUpgrade(&crit);
        EXPECT_EQ(stats.CriticalChange(), 100);
        EXPECT_EQ(events.upgraded, std::vector<StatsType>{StatsType::CriticalChange});
        EXPECT_EQ(events.counts["CriticalChange"], 1) << "raised before the upgrade event";
        stats.ApplyStatUpgrade(&crit);
        EXPECT_EQ(events.upgraded.size(), 1u) << "the next one is refused";
    }
    // A null record can't be applied, and ApplyStatUpgrade has to accept one and return.
    EXPECT_FALSE(stats.CanApplyStatUpgrade(nullptr));
    stats.ApplyStatUpgrade(nullptr);

    // The limit counts every upgrade of the stat, whichever record it came from; 0 never limits.
    const StatUpgradeInfor damageA = Upgrade(StatsType::DamagePunch, StatFormulaType::AddFlat, 1, 3);
    const StatUpgradeInfor damageB = Upgrade(StatsType::DamagePunch, StatFormulaType::AddFlat, 2, 3);
    const StatUpgradeInfor unlimited = Upgrade(StatsType::DamagePunch, StatFormulaType::AddFlat, 1, 0);
    // The damage goes from 0 through 1 and 3 to 4, and the stat's level reaches 3. That blocks
    // both limited records, while the unlimited one still applies to the same stat.
    stats.ApplyStatUpgrade(&damageA);
    stats.ApplyStatUpgrade(&damageB);
    stats.ApplyStatUpgrade(&damageA);
    EXPECT_EQ(stats.GetStatUpgradeLevel(StatsType::DamagePunch), 3);
    EXPECT_TRUE(stats.IsStatMaxed(StatsType::DamagePunch, 3));
    EXPECT_FALSE(stats.IsStatMaxed(StatsType::DamagePunch, 0));
    EXPECT_FALSE(stats.CanApplyStatUpgrade(&damageB));
    EXPECT_TRUE(stats.CanApplyStatUpgrade(&unlimited));
    EXPECT_EQ(stats.DamagePunch(), 4);

    stats.SetKnockBack(0);
    EXPECT_FALSE(stats.CanApplyStatUpgrade(&range)) << "still at the range cap";
    // 50 percent of 0 is 0, so the new value equals the current one. Refusing it keeps an upgrade
    // level from being spent on nothing.
    const StatUpgradeInfor knock =
        Upgrade(StatsType::KnockBack, StatFormulaType::MultiplyPercentIncrease, 50);
    EXPECT_FALSE(stats.CanApplyStatUpgrade(&knock)) << "a percent of 0 changes nothing";

    stats.ResetUpgradeLevels();
    EXPECT_EQ(stats.GetStatUpgradeLevel(StatsType::DamagePunch), 0);
}

// Offering is stricter than applying: critical damage is offered only while the critical chance is
// above 0. ApplyStatUpgrade doesn't ask for that, so a forced upgrade still takes 1.5 to 2.
TEST(CombatStatsTest, CriticalDamageIsOfferedOnlyWithCriticalChanceButAppliesWhenForced) {
    const StatUpgradeInfor critDamage = Upgrade(StatsType::CriticalDamage, StatFormulaType::AddFlat, 0.5f);
    CombatStats stats;
    stats.SetCriticalDamage(1.5f);
    EXPECT_FALSE(stats.CanOfferStatUpgrade(&critDamage));
    EXPECT_TRUE(stats.CanApplyStatUpgrade(&critDamage));
    stats.ApplyStatUpgrade(&critDamage);
    EXPECT_EQ(stats.CriticalDamage(), 2);
    stats.SetCriticalChange(5);
    EXPECT_TRUE(stats.CanOfferStatUpgrade(&critDamage));
}

// Gives each test a new account in the shared PlayerData and removes it afterwards, so gold paid
// in one test can't reach the next. The tests compare with the gold at their start, so the new
// account's opening amount doesn't matter.
class CombatStatsGoldTest : public ::testing::Test {
protected:
    CombatStatsGoldTest() { DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc(); }
    ~CombatStatsGoldTest() override { DataManager::PlayerData.reset(); }

    static int Gold() { return DataManager::GetResourceAmount(ResourceTypes::Gold); }
};

TEST_F(CombatStatsGoldTest, GoldIsPaidInWholeCoinsAsTheRoundedTotalMovesAndTakenBackOnRevoke) {
    CombatStats stats;
    const int start = Gold();
    // Each call pays the difference between the rounded total now and before: the totals round to
    // 0, 1 and 1, so only the second call pays a coin. Rounding each 0.4 by itself would never pay
    // anything.
    const int expected[] = {0, 1, 1};  // totals 0.4, 0.8, 1.2
    for (int paid : expected) {
        stats.AddCollectedGold(0.4f, 0);
        EXPECT_EQ(Gold() - start, paid) << stats.GetCollectedResource(ResourceTypes::Gold);
    }
    stats.DiscardCollectedRewards(false);
    EXPECT_EQ(Gold() - start, 1) << "a discard without the flag keeps what was paid";

    // A second CombatStats starts its own total at 0 while paying into the same account, which
    // already holds 1 extra coin. Halves round to even: 2.5 pays 2, then 10.5 rounds to 10 and
    // pays the missing 8. The revoke takes back the 10 coins this object paid, not the first one's
    // coin.
    CombatStats halves;
    halves.AddCollectedGold(2.5f, 0);
    EXPECT_EQ(Gold() - start, 3) << "2.5 pays 2";
    halves.AddCollectedGold(8, 0);
    EXPECT_EQ(Gold() - start, 11) << "10.5 pays 10 in all";
    halves.DiscardCollectedRewards(true);
    EXPECT_EQ(Gold() - start, 1) << "the revoke takes the 10 back";
    EXPECT_EQ(halves.GetCollectedResource(ResourceTypes::Gold), 0);
    EXPECT_TRUE(halves.CollectedResources().empty());
}

TEST_F(CombatStatsGoldTest, CollectedRecordsKeepTheirOrderAndFortunePartsStayWithinTheirTotals) {
    CombatStats stats;
    CombatStatsEventCounter events;
    // The third argument is the share of the amount that came from fortune. It is cut to the
    // collected total, here from 5 to 3, and cut again whenever the total shrinks.
    stats.AddCollectedResource(ResourceTypes::Gem, 3, 5);
    EXPECT_EQ(stats.GetCollectedFortuneBonus(ResourceTypes::Gem), 3) << "not above the total";
    stats.AddCollectedResource(ResourceTypes::Ruby, 2, -1);
    EXPECT_EQ(stats.GetCollectedFortuneBonus(ResourceTypes::Ruby), 0) << "a negative part adds nothing";
    stats.AddCollectedResource(ResourceTypes::Gem, -2, 0);
    EXPECT_EQ(stats.GetCollectedResource(ResourceTypes::Gem), 1);
    EXPECT_EQ(stats.GetCollectedFortuneBonus(ResourceTypes::Gem), 1) << "follows a shrinking total";
    // 1 - 10 stops at 0. The record itself stays in the list, which is why Gem still comes first
    // in the order checked below.
    stats.AddCollectedResource(ResourceTypes::Gem, -10, 0);
    EXPECT_EQ(stats.GetCollectedResource(ResourceTypes::Gem), 0) << "never below 0";
    EXPECT_EQ(stats.GetCollectedFortuneBonus(ResourceTypes::Gem), 0);
    EXPECT_EQ(events.counts["Collected"], 4);

    {
        // Captures the log so that the two unknown enum values can be checked for their error
        // messages. The fortune part of 4 on a zero amount is dropped along with it.
        engine::LogCapture log;
        stats.AddCollectedResource(ResourceTypes::Sun, 0, 4);
        stats.AddCollectedResource(static_cast<ResourceTypes>(42), 5, 0);
        stats.AddCollectedResource(ResourceTypes::Sun, std::numeric_limits<float>::infinity(), 0);
        stats.AddCollectedKey(static_cast<KeyType>(7), 1, 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "collected resource 42"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "collected key type 7"));
    }
    EXPECT_EQ(events.counts["Collected"], 4) << "zero amounts, bad amounts and unknown types change nothing";
    EXPECT_EQ(stats.GetCollectedResource(static_cast<ResourceTypes>(42)), 0);

    stats.AddCollectedKey(KeyType::Gold, 2, 5);
    stats.AddCollectedKey(KeyType::Silver, 1, -3);
    // 2 plus the largest int would overflow, so the count stops at the largest int, and the
    // fortune part of 2 remains.
    stats.AddCollectedKey(KeyType::Gold, std::numeric_limits<int>::max(), 0);
    EXPECT_EQ(stats.GetCollectedKeyCount(KeyType::Gold), std::numeric_limits<int>::max()) << "saturates";
    EXPECT_EQ(stats.GetCollectedFortuneBonus(KeyType::Gold), 2);
    EXPECT_EQ(stats.GetCollectedFortuneBonus(KeyType::Silver), 0);
    // The largest int plus the smallest is -1, which is raised to 0 and pulls the fortune part
    // down with it.
    stats.AddCollectedKey(KeyType::Gold, std::numeric_limits<int>::min(), 0);
    EXPECT_EQ(stats.GetCollectedKeyCount(KeyType::Gold), 0);
    EXPECT_EQ(stats.GetCollectedFortuneBonus(KeyType::Gold), 0);

    // Records stand in the order their type was first collected. Neither the zero and infinite Sun
    // amounts nor the unknown type has created one.
    std::vector<ResourceTypes> order;
    for (const CollectedResourceData& record : stats.CollectedResources())
        order.push_back(record.ResourceType());
    EXPECT_EQ(order, (std::vector<ResourceTypes>{ResourceTypes::Gem, ResourceTypes::Ruby}));
    ASSERT_EQ(stats.CollectedKeys().size(), 2u);
    EXPECT_EQ(stats.CollectedKeys()[0].KeyType(), KeyType::Gold);

    // Setting an earn stat to 6 collects 6 minus the current total of 0, so it goes through the
    // same records as the calls above.
    stats.SetStatValue(StatsType::GemEarn, 6);
    EXPECT_EQ(stats.GetCollectedResource(ResourceTypes::Gem), 6) << "the earn types collect the difference";
    EXPECT_EQ(stats.GetStatCurrentValue(StatsType::GemEarn), 6);
}

TEST_F(CombatStatsGoldTest, ResetForANewRunForgetsUpgradesBonusAndRewardsButKeepsThePaidGold) {
    CombatStats stats;
    const int start = Gold();
    stats.AddCollectedGold(3, 1);
    stats.SetSkillDamageBonusPercent(30);
    stats.IncrementStatUpgradeLevel(StatsType::LifeSteal);
    // Created after the setup, so it counts just the events the reset raises: one for the bonus
    // and one for the rewards.
    CombatStatsEventCounter events;
    stats.ResetStatsForNewRun();
    EXPECT_EQ(stats.SkillDamageBonusPercent(), 0);
    EXPECT_EQ(stats.GetStatUpgradeLevel(StatsType::LifeSteal), 0);
    EXPECT_EQ(stats.GetCollectedResource(ResourceTypes::Gold), 0);
    EXPECT_EQ(stats.GetCollectedFortuneBonus(ResourceTypes::Gold), 0);
    // The reset drops the collected record but takes nothing from the account, like a discard
    // without the revoke flag.
    EXPECT_EQ(Gold() - start, 3);
    EXPECT_EQ(events.counts["SkillDamageBonus"], 1);
    EXPECT_EQ(events.counts["Collected"], 1);
}

}  // namespace
}  // namespace game
