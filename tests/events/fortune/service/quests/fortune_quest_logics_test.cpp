/*
 * Feeds game events to started quest logics and checks which amounts they report. The fixture
 * creates a player record, starts one logic per kind and collects callback amounts in a map keyed
 * by kind. The tests then emit through EventManager or change the player through DataManager, and
 * compare the map with what is expected. The player record and the event listeners are static
 * state shared beyond a single fixture, so a listener or record left behind would reach the next
 * test.
 */
#include "events/fortune/service/quests/fortune_quest_logics.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/data_manager.h"
#include "data/event_payloads.h"
#include "events/fortune/service/quests/fortune_quest_factory.h"

namespace game {
namespace {

// Every kind's logic, started, with what each reported.
class FortuneQuestLogicsTest : public ::testing::Test {
protected:
    // The record is filled before a logic starts. A heart of 20 leaves room for the 5 and the 1
    // that the tests spend.
    FortuneQuestLogicsTest() {
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->CurrentHeart = 20;
        // Kind k ends up at logics[k - 1], which the second test relies on when it takes logics[0]
        // as KillEnemies. A kind numbered above 10 is not covered until this bound is raised.
        for (int kind = 1; kind <= 10; ++kind) {
            std::unique_ptr<FortuneQuestLogicBase> logic =
                FortuneQuestFactory::Get(static_cast<FortuneQuestType>(kind));
            // Amounts are appended rather than summed, so a logic subscribed twice shows up as two
            // entries, for example {4, 4} instead of {4}.
            logic->Start(
                [this](FortuneQuestType reported, int amount) { reports[reported].push_back(amount); });
            logics.push_back(std::move(logic));
        }
    }
    // The body runs before the members are destroyed, so the logics are torn down when the player
    // record is already gone.
    ~FortuneQuestLogicsTest() override { DataManager::PlayerData.reset(); }

    // A run's end as the run announces it: the kills of a run not quit with any, then its completion.
    static void EndRun(int kills, bool challenge, bool quit) {
        if (quit) return;
        if (kills > 0) {
            // A run's kills are told twice, once as a total and once by mode. A challenge run with
            // 25 kills therefore gives 25 to KillEnemies and 25 to KillEnemiesChallenge, and
            // nothing to KillEnemiesMain.
            EventManager::EmitData(EventName::RunEnemiesKilled, kills);
            EventManager::EmitData(
                challenge ? EventName::RunEnemiesKilledChallenge : EventName::RunEnemiesKilledMain, kills);
        }
        EventManager::Emit(EventName::RunCompleted);
    }

    std::vector<std::unique_ptr<FortuneQuestLogicBase>> logics;
    std::map<FortuneQuestType, std::vector<int>> reports;
};

using Reports = std::map<FortuneQuestType, std::vector<int>>;

TEST_F(FortuneQuestLogicsTest, EachKindCountsWhatItsEventTells) {
    // None has no logic, which is why the fixture's loop starts at 1.
    EXPECT_EQ(FortuneQuestFactory::Get(FortuneQuestType::None), nullptr);
    for (const auto& logic : logics) EXPECT_TRUE(logic->IsStarted()) << static_cast<int>(logic->type);

    struct Case {
        const char* label;
        std::function<void()> act;
        // Compared as a whole map: a kind absent here must not have reported, not even an amount
        // of 0.
        Reports expected;
    };
    // Amounts come from the event's data only when it is an int: 10 chests give one report of 10,
    // while missing data or the text "3" gives none. Energy is reported as a positive amount when
    // it falls, so a change of -5 gives 5 and a change of +3 gives nothing.
    const Case cases[] = {
        {"a challenge run with 25 kills",
         [] { EndRun(25, true, false); },
         {{FortuneQuestType::KillEnemies, {25}},
          {FortuneQuestType::KillEnemiesChallenge, {25}},
          {FortuneQuestType::CompleteRun, {1}}}},
        {"a main run with 0 kills", [] { EndRun(0, false, false); }, {{FortuneQuestType::CompleteRun, {1}}}},
        {"a main run with 3 kills",
         [] { EndRun(3, false, false); },
         {{FortuneQuestType::KillEnemies, {3}},
          {FortuneQuestType::KillEnemiesMain, {3}},
          {FortuneQuestType::CompleteRun, {1}}}},
        {"a quit run", [] { EndRun(40, false, true); }, {}},
        {"a batch of 10 chests",
         [] { EventManager::EmitData(EventName::ChestOpened, 10); },
         {{FortuneQuestType::OpenEquipmentChest, {10}}}},
        {"\"ChestOpened\" without data", [] { EventManager::Emit(EventName::ChestOpened); }, {}},
        {"\"ChestOpened\" with a text",
         [] { EventManager::EmitData(EventName::ChestOpened, std::string("3")); },
         {}},
        {"an upgrade, normal or quick",
         [] { EventManager::Emit(EventName::EquipmentUpgraded); },
         {{FortuneQuestType::UpgradeEquipment, {1}}}},
        {"a merge",
         [] { EventManager::Emit(EventName::EquipmentMerged); },
         {{FortuneQuestType::MergeEquipment, {1}}}},
        {"a stage advance",
         [] { DataManager::ChangeLevel(1, IsSave::No, false); },
         {{FortuneQuestType::CompleteStage, {1}}}},
        {"5 energy spent",
         [] { DataManager::ChangeHeart(-5, IsSave::No); },
         {{FortuneQuestType::SpendEnergy, {5}}}},
        {"energy gained", [] { DataManager::ChangeHeart(3, IsSave::No); }, {}},
        {"a summon of 10 rolls",
         [] { EventManager::EmitData(EventName::EggOpened, 10); },
         {{FortuneQuestType::OpenEgg, {10}}}},
    };
    // The logics and the player record carry over from case to case; only the reports are cleared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        reports.clear();
        c.act();
        EXPECT_EQ(reports, c.expected);
    }
}

TEST_F(FortuneQuestLogicsTest, ASecondStartKeepsTheFirstCallbackAndAStoppedLogicHearsNothing) {
    FortuneQuestLogicBase& kills = *logics[0];
    ASSERT_EQ(kills.type, FortuneQuestType::KillEnemies);
    int second = 0;
    // The logic is already running from the fixture, so this callback must be ignored, not swapped
    // in or added.
    kills.Start([&second](FortuneQuestType, int) { ++second; });
    EventManager::EmitData(EventName::RunEnemiesKilled, 4);
    EXPECT_EQ(reports[FortuneQuestType::KillEnemies], std::vector<int>{4}) << "subscribed once";
    EXPECT_EQ(second, 0);

    // Two passes, because stopping a logic that is already stopped must do no harm.
    for (const auto& logic : logics) logic->Stop();
    for (const auto& logic : logics) logic->Stop();  // nothing
    // Needed for the emptiness check below: the map still holds the 4 kills from above.
    reports.clear();
    EndRun(9, true, false);
    DataManager::ChangeHeart(-1, IsSave::No);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(kills.IsStarted());
}

// The running wheel may change while an event is told (a run's end unlocks a wheel): a logic dropped by an
// earlier listener of the same emission is not called.
TEST_F(FortuneQuestLogicsTest, ALogicDroppedDuringAnEmissionIsNotCalled) {
    std::unique_ptr<FortuneQuestLogicBase> late;
    const engine::Action drop = engine::Action::Closure([&late] { late.reset(); });
    // Registered before the late logic starts, so the drop comes earlier in the emission while the
    // logic's own subscription is still in place when the emission begins. In the other order the
    // logic would hear the 2 before being dropped.
    EventManager::Register(EventName::EggOpened, drop);
    late = FortuneQuestFactory::Get(FortuneQuestType::OpenEgg);
    int heard = 0;
    late->Start([&heard](FortuneQuestType, int) { ++heard; });
    reports.clear();
    EventManager::EmitData(EventName::EggOpened, 2);
    // The closure refers to a local of this test, so it must be gone from the static listeners
    // before the test returns.
    EventManager::UnRegister(EventName::EggOpened, drop);
    EXPECT_EQ(late, nullptr);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(reports[FortuneQuestType::OpenEgg], std::vector<int>{2})
        << "the fixture's own logic still hears it";
}

}  // namespace
}  // namespace game
