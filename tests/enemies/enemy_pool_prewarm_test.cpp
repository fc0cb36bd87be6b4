/*
 * Checks how enemy pools are filled before a stage and trimmed for it. The plan tests turn a stage
 * into counts per enemy id; the scene tests run the filling and trimming tasks on a real pool and
 * watch its idle count; the trim tests replace the pool with callbacks. The tasks do their first
 * batch inside the call and go on as the host steps frames, which is why the first reading is
 * taken before any step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "core/pool/pool_manager.h"
#include "enemies/enemy_pool_prewarm.h"
#include "engine/platform/log.h"
#include "engine/tasks/cancellation.h"
#include "run/wave_test_scene.h"

namespace game::testing {
namespace {

using Plan = EnemyPoolPrewarm::Plan;

TEST(EnemyPoolPrewarmTest, ThePlanCountsWhatCanBeAliveAtOnceWithinTheCaps) {
    constexpr int goblin = 3;
    constexpr int orc = 5;
    constexpr int bat = 2;
    struct Case {
        const char* name;
        StageConfigSO stage;
        Plan expected;
    };
    // In the first case the second wave may start with 2 of the first still alive, so 2 + 10 = 12
    // is the peak; the third starts with none left and needs just 5. In the second, 40 + 40 = 80
    // is cut to the cap of 64 for one enemy. In the third, goblin and orc take 64 each, which
    // spends the stage's 128, so bat gets no entry at all rather than one of zero.
    const Case cases[] = {
        {"a wave may start while its predecessor's remain are alive",
         Stage({Wave({Entry(10, 0, 0, goblin)}, 2), Wave({Entry(10, 0, 0, goblin)}, 0),
                Wave({Entry(5, 0, 0, goblin)})}),
         {{goblin, 12}}},
        {"a wave's entries of one enemy are capped together",
         Stage({Wave({Entry(40, 0, 0, goblin), Entry(40, 0, 0, goblin)})}),
         {{goblin, 64}}},
        {"the stage's budget runs out in plan order",
         Stage({Wave({Entry(100, 0, 0, goblin), Entry(100, 0, 0, orc), Entry(100, 0, 0, bat)})}),
         {{goblin, 64}, {orc, 64}}},
        {"missing waves and empty entries are skipped",
         Stage({std::nullopt, Wave({Entry(0, 0, 0, bat), Entry(3, 0, 0, orc)})}),
         {{orc, 3}}},
    };
    for (const Case& c : cases) EXPECT_EQ(EnemyPoolPrewarm::BuildTargets(&c.stage), c.expected) << c.name;
    EXPECT_TRUE(EnemyPoolPrewarm::BuildTargets(nullptr).empty());
}

// The wave scene in MainMenu, its walkers planned by a stage of one wave.
class EnemyPoolPrewarmSceneTest : public ::testing::Test {
protected:
    static std::shared_ptr<StageConfigSO> Walkers(int count) {
        return std::make_shared<StageConfigSO>(Stage({Wave({Entry(count)})}));
    }
    // Filling raises this count and trimming lowers it.
    int IdleWalkers() const { return scene.pool->GetInactiveCount(scene.Template("Walker")); }

    WaveScene scene;
};

TEST_F(EnemyPoolPrewarmSceneTest, PrewarmMakesFourInstancesAFrameUnregisteredAndStopsInARun) {
    ASSERT_TRUE(EnemyPoolPrewarm::CanPrewarm());
    engine::Task<void> prewarm = EnemyPoolPrewarm::PrewarmAsync(Walkers(10), {});
    std::vector<int> idle{IdleWalkers()};
    for (int frame = 0; frame < 3; ++frame) {
        scene.host.Step();
        idle.push_back(IdleWalkers());
    }
    // The call makes 4, the first frame 4 more and the second the remaining 2; the last frame
    // finds nothing to add.
    EXPECT_EQ(idle, (std::vector<int>{4, 8, 10, 10}));
    EXPECT_TRUE(prewarm.IsCompleted());
    EXPECT_EQ(scene.registry->RegisteredCount(), 0) << "a pooled instance takes no registry slot";
    EXPECT_EQ(EnemyPoolPrewarm::Prewarm(Walkers(10), 4), 0) << "the pool already holds the plan";

    scene.EnterRun(Stage({Wave({Entry(1)})}));
    EXPECT_FALSE(EnemyPoolPrewarm::CanPrewarm());
    // 30 is more than the pool was filled with, so the 0 comes from the run being under way and
    // not from a plan already met.
    EXPECT_EQ(EnemyPoolPrewarm::Prewarm(Walkers(30), 4), 0);
}

TEST_F(EnemyPoolPrewarmSceneTest, TheTrimKeepsThePlanEightAFrameAndUnusedEnemiesGoToZero) {
    EnemyPoolPrewarm::PrewarmAsync(Walkers(20), {}).Forget();
    // 20 walkers at 4 a batch take five batches, one in the call and four in frames, so six steps
    // are enough.
    scene.host.Step(6);
    ASSERT_EQ(IdleWalkers(), 20);

    engine::Task<void> trim = EnemyPoolPrewarm::TrimInactiveForStageAsync(Walkers(3), {});
    std::vector<int> idle{IdleWalkers()};
    scene.host.Step();
    idle.push_back(IdleWalkers());
    scene.host.Step();
    // 20 - 8 = 12 after the call and 12 - 8 = 4 after one frame; the next removes a single walker,
    // as the plan keeps 3.
    EXPECT_EQ(idle, (std::vector<int>{12, 4}));
    EXPECT_EQ(IdleWalkers(), 3);
    scene.host.Step();
    EXPECT_TRUE(trim.IsCompleted());

    // A stage of no walkers trims them all.
    engine::Task<void> unused = EnemyPoolPrewarm::TrimInactiveForStageAsync(
        std::make_shared<StageConfigSO>(Stage({Wave({Entry(2, 0, 0, kUnfitId)})})), {});
    // The planned stage does not name the walker, so its target is 0, and the 3 left fit in one
    // batch of eight.
    scene.host.Step(2);
    EXPECT_EQ(IdleWalkers(), 0);
    EXPECT_TRUE(unused.IsCompleted());
}

TEST(EnemyPoolTrimTest, ATemplateWhoseTrimRemovesNothingIsLeftInsteadOfRetriedForever) {
    engine::TestHost host;
    engine::GameObject* stuck = engine::GameObject::Create("stuck");
    engine::GameObject* trimmed = engine::GameObject::Create("trimmed");
    int trimmedIdle = 10;
    int calls = 0;
    // Stands in for the pool: the stuck object reports 5 idle for good and removes none, while the
    // other shrinks as asked. The callbacks hold the locals by reference, so those must outlive
    // the task.
    EnemyPoolPrewarm::TrimAccess access{
        .GetInactiveCount = [&](engine::GameObject* object) { return object == stuck ? 5 : trimmedIdle; },
        .TrimInactive =
            [&](engine::GameObject* object, int keep, int most) {
                ++calls;
                if (object == stuck) return 0;
                const int removed = std::min(most, trimmedIdle - keep);
                trimmedIdle -= removed;
                return removed;
            },
    };
    engine::LogCapture log;
    engine::Task<void> trim = EnemyPoolPrewarm::TrimToCountsAsync({{stuck, 0}, {trimmed, 1}}, access, {});
    host.Step(4);
    EXPECT_TRUE(trim.IsCompleted());
    EXPECT_EQ(trimmedIdle, 1);
    // One call for the stuck object, then two for the other: min(8, 9) takes it from 10 to 2, and
    // min(8, 1) to 1. A retry of the stuck one would raise the count.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stuck"));
}

TEST(EnemyPoolTrimTest, CancellationEndsTheTrimQuietly) {
    engine::TestHost host;
    engine::GameObject* object = engine::GameObject::Create("pooled");
    int idle = 40;
    EnemyPoolPrewarm::TrimAccess access{
        .GetInactiveCount = [&](engine::GameObject*) { return idle; },
        .TrimInactive =
            [&](engine::GameObject*, int, int most) {
                idle -= most;
                return most;
            },
    };
    engine::CancellationTokenSource source;
    engine::Task<void> trim = EnemyPoolPrewarm::TrimToCountsAsync({{object, 0}}, access, source.Token());
    // The first batch has already run inside the call above, so 40 - 8 = 32 remain; the later
    // steps must remove nothing more, and the task still counts as completed.
    source.Cancel();
    host.Step(2);
    EXPECT_TRUE(trim.IsCompleted());
    EXPECT_EQ(idle, 32);
}

}  // namespace
}  // namespace game::testing
