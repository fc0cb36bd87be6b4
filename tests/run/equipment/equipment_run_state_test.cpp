/*
 * Checks that the static run state holds one snapshot from BeginRun to EndRun and announces both
 * ends through its events. The fixture records those events in order, and the test compares the
 * record with the calls it made.
 */
#include "equipment/equipment_run_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/equipment/equipment_run_snapshot.h"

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
    // The state and its events are static and outlive the fixture. Ending the run keeps the lock
    // from reaching the next test, and clearing the events drops the closures that captured this.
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
    // One entry of each kind: the refused null and second snapshots raise no "started", and the
    // repeated EndRun raises no second "ended".
    EXPECT_EQ(events, (std::vector<std::string>{"started", "ended"}));
}

}  // namespace
}  // namespace game
