/*
 * Plays three runs in a row on one GameplayManager and checks how far each one moves the
 * carnival's tasks. What a run's end announces reaches the carnival service through the bridge,
 * and the test reads the result from the service's task saves. The service lives for the whole
 * test, so progress adds up from run to run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "enemies/enemies_controller.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "events/carnival/service/carnival_event_bridge.h"
#include "events/carnival/service/carnival_service.h"
#include "events/carnival/service/carnival_test_config.h"
#include "run_end_fixture.h"
#include "support/analytics_ready.h"

namespace game::testing {
namespace {

// A running carnival with a kill task and a run task, fed by the run's end.
class RunCarnivalProgressTest : public RunEndTest {
protected:
    RunCarnivalProgressTest() {
        engine::OutsideServices::Install(std::static_pointer_cast<engine::AnalyticsService>(analytics));
        StartAnalyticsGranted(host);
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        DataManager::PlayerData->CompletedRunCount = 5;
        enemies = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
        service->Start();
        bridge.Subscribe();
    }
    // Undoes the set-up in reverse: the bridge lets go before its service stops, and the static
    // player data is cleared last so that it does not reach the next test.
    ~RunCarnivalProgressTest() override {
        bridge.Unsubscribe();
        service->Stop();
        DataManager::PlayerData.reset();
    }
    int Progress(const char* taskId) const { return service->GetTaskSave(taskId)->Progress; }

    std::shared_ptr<engine::SandboxAnalytics> analytics = std::make_shared<engine::SandboxAnalytics>();
    EnemiesController* enemies = nullptr;
    std::shared_ptr<CarnivalService> service = std::make_shared<CarnivalService>(CarnivalWithTasks({
        CarnivalTask("kills", CarnivalTaskType::KillEnemies, 100),
        CarnivalTask("mainKills", CarnivalTaskType::KillEnemiesMain, 100),
        CarnivalTask("runs", CarnivalTaskType::CompleteRun, 10),
    }));
    // Declared after service, because members are built in declaration order and this initialiser
    // uses that pointer.
    CarnivalEventBridge bridge{service, [] {}};
};

// A run without kills announces no kills, and a quit run announces nothing: neither moves a kill task.
TEST_F(RunCarnivalProgressTest, OnlyAFinishedRunsKillsAndCompletionCount) {
    struct Case {
        int kills;
        bool quit;
        int killProgress, runProgress;
    };
    // Expected progress is cumulative: the run without kills leaves 0 and 1, the quit with 3 kills
    // changes neither, and the finished run with 7 kills brings them to 7 and 2.
    const Case cases[] = {{0, false, 0, 1}, {3, true, 0, 1}, {7, false, 7, 2}};
    StartRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kills << " kills, quit " << c.quit);
        // StartRun has already put the first case in Loop; later ones begin in the menu, where the
        // case before ended, and Ready takes them back to Loop.
        if (gameplay->CurrentState() == GameplayState::MainMenu) gameplay->ChangeState(GameplayState::Ready);
        ASSERT_EQ(gameplay->CurrentState(), GameplayState::Loop);
        enemies->TotalKill = c.kills;
        host.Step(2);
        // Passing through EndGame makes the run a finished one; going from Loop straight to the
        // menu is the quit.
        if (!c.quit) gameplay->ChangeState(GameplayState::EndGame);
        gameplay->ChangeState(GameplayState::MainMenu);
        EXPECT_EQ(Progress("kills"), c.killProgress);
        EXPECT_EQ(Progress("mainKills"), c.killProgress);
        EXPECT_EQ(Progress("runs"), c.runProgress);
    }
}

}  // namespace
}  // namespace game::testing
