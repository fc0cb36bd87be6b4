#include "equipment/equipment_run_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/equipment/equipment_run_snapshot.h"
#include "run/equipment/equipment_set_runtime.h"

namespace game {
namespace {

class EquipmentRunStateTest : public ::testing::Test {
protected:
    EquipmentRunStateTest() {
        EquipmentRunState::RunStarted.Register(ActionSealed<EquipmentRunState::Snapshot>::Handler::Closure(
            [this](EquipmentRunState::Snapshot snapshot) {
                events.emplace_back("started");
                started = std::move(snapshot);
            }));
        EquipmentRunState::RunEnded.Register(
            ActionSealed<>::Handler::Closure([this] { events.emplace_back("ended"); }));
    }
    ~EquipmentRunStateTest() override {
        EquipmentRunState::EndRun();
        EquipmentRunState::RunStarted.Clear();
        EquipmentRunState::RunEnded.Clear();
    }

    std::vector<std::string> events;
    EquipmentRunState::Snapshot started;
};

TEST_F(EquipmentRunStateTest, HoldsTheFirstSnapshotUntilTheRunEnds) {
    EXPECT_FALSE(EquipmentRunState::BeginRun(nullptr));
    EXPECT_FALSE(EquipmentRunState::IsLocked());

    const auto first = EquipmentRunSnapshot::Build({.Health = 10}, nullptr, {});
    const auto second = EquipmentRunSnapshot::Build({.Health = 20}, nullptr, {});
    EXPECT_TRUE(EquipmentRunState::BeginRun(first));
    EXPECT_FALSE(EquipmentRunState::BeginRun(second)) << "a run already holds one";
    EXPECT_TRUE(EquipmentRunState::IsLocked());
    EXPECT_EQ(EquipmentRunState::CurrentSnapshot(), first);
    EXPECT_EQ(started, first) << "RunStarted carries the snapshot";

    EquipmentRunState::EndRun();
    EquipmentRunState::EndRun();
    EXPECT_FALSE(EquipmentRunState::IsLocked());
    EXPECT_EQ(events, (std::vector<std::string>{"started", "ended"}));
}

TEST(EquipmentRunSnapshotTest, StatsPassThroughAndFinalStatsReplaceOnlyTheFinalOnes) {
    const PlayerStats base{.DamagePunch = 5, .RatePunch = 1, .Health = 10};
    const auto built = EquipmentRunSnapshot::Build(base, nullptr, {});
    EXPECT_EQ(built->StatsBeforeMainMenuUpgrades(), base);
    EXPECT_EQ(built->Stats(), base);

    PlayerStats upgraded = built->StatsBeforeMainMenuUpgrades();
    upgraded.Health = 40;
    const auto final = built->WithFinalStats(upgraded);
    EXPECT_EQ(final->StatsBeforeMainMenuUpgrades(), base);
    EXPECT_EQ(final->Stats().Health, 40);
    EXPECT_EQ(built->Stats(), base) << "a snapshot never changes";
}

TEST(EquipmentRunSnapshotTest, TheSetRuntimeTakesTheSnapshotsEffects) {
    EquipmentSetRuntime::SetActiveEffects({.undyingReviveUses = 2, .undyingRevivePercent = 50});
    EquipmentSetRuntime::BeginRun(*EquipmentRunSnapshot::Build({.Health = 10}, nullptr, {}));
    EXPECT_EQ(EquipmentSetRuntime::ActiveEffects().undyingReviveUses, 0) << "no equipment, no set";
}

}  // namespace
}  // namespace game
