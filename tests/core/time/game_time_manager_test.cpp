/*
 * Steps a test host whose frames last a quarter second, so that each expectation can be counted in
 * frames. Actions enter the manager's static queue from the test or from a worker thread and run
 * when a step updates a live manager. The fixture's closures append to one list, which shows what
 * ran and in which order. The periodic event and the delayed dispatch are measured in game time.
 */
#include "core/time/game_time_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

engine::TestHostOptions QuarterSecondHostFrames() {
    engine::TestHostOptions options;
    options.frameSeconds = 0.25f;
    return options;
}

GameTimeManager* CreateManager() {
    return engine::GameObject::Create("GameTimeManager")->AddComponent<GameTimeManager>();
}

class GameTimeManagerTest : public ::testing::Test {
protected:
    // Queues an action that records its name.
    void QueueRecord(std::string name) {
        GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([this, name] { ran.push_back(name); }));
    }

    std::vector<std::string> Take() { return std::exchange(ran, {}); }

    engine::TestHost host{QuarterSecondHostFrames()};
    std::vector<std::string> ran;
};

TEST_F(GameTimeManagerTest, ActionFromAWorkerRunsOnTheMainThreadNextFrame) {
    CreateManager();
    std::thread::id ranOn;
    std::thread worker([&] {
        GameTimeManager::ExecuteOnMainThread(
            engine::Action::Closure([&] { ranOn = std::this_thread::get_id(); }));
    });
    worker.join();
    // A default-constructed id stands for no thread, so this shows that the worker only queued the
    // action.
    EXPECT_EQ(ranOn, std::thread::id());
    host.Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(GameTimeManagerTest, WorkQueuedDuringTheDrainRunsInTheSameFrame) {
    CreateManager();
    GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([this] {
        ran.push_back("first");
        QueueRecord("queued by first");
    }));
    QueueRecord("second");
    // An action that waits for a worker which itself queues: the queue must not be locked meanwhile.
    GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([this] {
        std::thread worker([this] { QueueRecord("queued by worker"); });
        worker.join();
        ran.push_back("waited");
    }));
    host.Step();
    // Strictly first in, first out: the first action's extra entry lands behind the two already
    // queued, and the worker's entry, added while the third action runs, lands behind that.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"first", "second", "waited", "queued by first", "queued by worker"}));
}

TEST_F(GameTimeManagerTest, AFailingActionLeavesTheRestForTheNextFrameInOrder) {
    CreateManager();
    QueueRecord("a");
    GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([] { throw std::runtime_error("action"); }));
    QueueRecord("b");
    QueueRecord("c");
    host.Step();
    // The throw ends this frame's drain. The failing action is not tried again, so the next frame
    // starts at b and reaches d last.
    EXPECT_EQ(Take(), std::vector<std::string>{"a"});
    QueueRecord("d");
    host.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"b", "c", "d"}));
}

TEST_F(GameTimeManagerTest, QueueOutlivesInstancesAndSkipsActionsOfDestroyedObjects) {
    engine::GameObject* owner = engine::GameObject::Create("owner");
    QueueRecord("before any instance");
    GameTimeManager::ExecuteOnMainThread(
        engine::Action::Closure(owner, [this] { ran.push_back("owner's"); }));
    // An empty action must neither fail here nor disturb the later drain.
    GameTimeManager::ExecuteOnMainThread(engine::Action());
    host.Step(2);
    EXPECT_TRUE(ran.empty());

    engine::DestroyImmediate(owner);
    CreateManager();
    host.Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"before any instance"});
}

TEST(GameTimeManagerRoutineTest, UpdateRoutineFollowsGameTime) {
    // At scale 2 a frame adds 0.5 s, so the sum passes 1.0 on every third frame and 20 frames give
    // 6 raises. Carrying the excess over would give 9, so the sum has to restart from zero after a
    // raise.
    const struct {
        float timeScale;
        int frames;
        int raises;
    } rows[] = {
        {1.0f, 20, 4},  // every fifth frame: the period must be exceeded, not just reached
        {2.0f, 20, 6},
        {0.0f, 20, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.timeScale);
        engine::TestHost host(QuarterSecondHostFrames());
        GameTimeManager* manager = CreateManager();
        manager->TimeUpdateRoutine = 1.0f;
        int raises = 0;
        manager->OnUpdateRoutine.Add(engine::Action::Closure([&] { ++raises; }));
        host.host().SetTimeScale(row.timeScale);
        host.Step(row.frames);
        EXPECT_EQ(raises, row.raises);
    }
}

TEST_F(GameTimeManagerTest, DelayedDispatchWaitsGameTimeAndNeedsAnInstance) {
    GameTimeManager::DispatchDelayedOnMainThread(engine::Action::Closure([this] { ran.push_back("orphan"); }),
                                                 0.5f);
    CreateManager();
    host.Step();  // the manager starts
    GameTimeManager::DispatchDelayedOnMainThread(
        engine::Action::Closure([this] { ran.push_back("delayed"); }), 1.0f);
    // Three frames are 0.75 s, short of the 1.0 s delay. The orphan's 0.5 s have passed by now, so
    // its absence shows that a dispatch made without an instance is dropped, not kept.
    host.Step(3);
    EXPECT_TRUE(ran.empty());
    host.Step(10);
    EXPECT_EQ(Take(), std::vector<std::string>{"delayed"});
}

}  // namespace
}  // namespace game
