/*
 * Plays stages with spawned enemies and a real hero, frame by frame, until the run is won or lost.
 * The wave scene supplies the manager, the enemies and the mode's log, while the sandbox analytics
 * and the bus recorder collect what the run's end sends out. One test clears all waves and
 * compares both outputs; the other lets the hero and the last enemy die together and expects a
 * loss.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "run_bus_recorder.h"
#include "support/analytics_ready.h"
#include "wave_test_scene.h"

namespace game::testing {
namespace {

// A stage run with a real hero: the rules, the waves and the run's end together.
class RunEndWavesTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the scene and its host already exist when
    // analytics starts and the hero is created.
    RunEndWavesTest() {
        engine::OutsideServices::Install(std::static_pointer_cast<engine::AnalyticsService>(analytics));
        StartAnalyticsGranted(scene.host);
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        hero->Init({.RatePunch = 1, .Health = 100});
    }

    // Keeps just the three run events, so that other analytics traffic cannot upset the comparison
    // of their order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics->Events())
            if (event.name == "game_start" || event.name == "game_end" || event.name == "battle_start")
                names.push_back(event.name);
        return names;
    }
    // Reads the first game_end. The two fallback strings let a failed comparison tell a missing
    // parameter from a missing event.
    std::string EndParameter(const std::string& key) const {
        for (const auto& event : analytics->Events()) {
            if (event.name != "game_end") continue;
            const auto found = event.parameters.find(key);
            return found != event.parameters.end() ? found->second : "absent";
        }
        return "no game_end";
    }

    std::shared_ptr<engine::SandboxAnalytics> analytics = std::make_shared<engine::SandboxAnalytics>();
    WaveScene scene;
    PlayerControl* hero = nullptr;
    RunBusRecorder bus;
};

TEST_F(RunEndWavesTest, AThreeWaveStageWonIsTrackedOnceAndAnnouncedInOrder) {
    StageEnemyConfig boss = Wave({Entry(1)});
    boss.WaveType = WaveType::Boss;
    scene.EnterRun(Stage({Wave({Entry(1)}), Wave({Entry(1)}), boss}));
    scene.gameplay->ActivateNextWave();
    // The cap of 80 frames makes a stage that never ends fail at the assertion below instead of
    // looping forever. A kill is tried after every step, as the frame in which an enemy appears is
    // not fixed here.
    for (int frame = 0; frame < 80 && scene.gameplay->CurrentState() == GameplayState::Loop; ++frame) {
        scene.host.Step();
        WaveScene::Kill(1);
    }
    ASSERT_EQ(scene.gameplay->CurrentState(), GameplayState::EndGame);
    EXPECT_EQ(scene.modeLog.back(), "mode:OnRunFinished win");
    scene.gameplay->ChangeState(GameplayState::MainMenu);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"game_start", "battle_start", "game_end"}));
    EXPECT_EQ(EndParameter("game_result"), "win");
    EXPECT_EQ(EndParameter("is_battle_boss"), "yes");
    EXPECT_NE(EndParameter("battle_duration"), "absent");
    // Three waves of one enemy each give 3 kills, and in this campaign-type run the main count
    // equals the total.
    EXPECT_EQ(bus.events,
              (std::vector<std::string>{"RunEnemiesKilled 3", "RunEnemiesKilledMain 3", "RunCompleted"}));
}

TEST_F(RunEndWavesTest, DeathBeatsTheLastKillOfTheSameFrame) {
    scene.EnterRun(Stage({Wave({Entry(1)})}));
    scene.gameplay->ActivateNextWave();
    ASSERT_TRUE(scene.host.StepUntil([] { return WaveScene::LiveEnemies().size() == 1; }, 20));
    // The host does not step between the kill and the lethal hit, so the next frame meets a
    // cleared last wave and a dead hero together. The kill comes first, which shows that the order
    // of the calls does not earn a win.
    WaveScene::Kill(1);
    hero->TakeDamage({.Damage = 500});
    scene.host.Step();
    EXPECT_EQ(scene.gameplay->CurrentState(), GameplayState::Loop) << "the death is shown, not cut short";
    EXPECT_TRUE(scene.gameplay->IsPlayerDeathSequenceRunning());
    scene.host.Step(4);  // the death presentation: 1 real second without a hero configuration
    ASSERT_EQ(scene.gameplay->CurrentState(), GameplayState::EndGame);
    EXPECT_EQ(scene.modeLog.back(), "mode:OnRunFinished loss");
    EXPECT_EQ(EndParameter("game_result"), "lose");
    EXPECT_EQ(EndParameter("is_battle_boss"), "no");
    // Without a boss battle the parameter is left out altogether, not sent as 0.
    EXPECT_EQ(EndParameter("battle_duration"), "absent");
}

}  // namespace
}  // namespace game::testing
