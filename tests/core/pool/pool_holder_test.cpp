/*
 * Exercises PoolHolder, which keeps idle objects in first-in, first-out queues chosen by key. Get
 * takes an idle object or clones the template, Release queues it again or destroys it when the
 * idle limit is reached, and PrewarmAsync fills a queue in batches, one per frame. The prewarm
 * tests count the holder's children, where waiting objects are placed, and watch each task's
 * outcome as text.
 */
#include "core/pool/pool_holder.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/host.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"
#include "engine/tasks/cancellation.h"
#include "task_outcome.h"

namespace game {
namespace {

using testing::Watch;

constexpr float kHolderFrame = 1.0f / 60;

struct Shot : engine::Behaviour {};

class PoolHolderTest : public ::testing::Test {
protected:
    static Shot* MakeTemplate(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<Shot>();
    }
    // Supplies defaults so that a test states only what matters to it. An empty key stands for the
    // template's own default key.
    Shot* Get(std::string_view key = {}, engine::Transform* parent = nullptr,
              engine::Vector3 position = engine::Vector3(0.0f)) {
        return holder->Get(shot, parent, position, engine::IdentityRotation(), key);
    }

    // Prewarmed objects wait under the holder.
    int Prewarmed() const { return holder->transform()->childCount(); }

    engine::Host host;
    PoolHolder* holder = engine::GameObject::Create("PoolHolder")->AddComponent<PoolHolder>();
    Shot* shot = MakeTemplate("Shot");
};

TEST_F(PoolHolderTest, ReleasedObjectComesBackActiveReparentedAndMoved) {
    auto* first = engine::GameObject::Create("first")->transform();
    auto* second = engine::GameObject::Create("second")->transform();

    Shot* made = Get({}, first, {1, 2, 3});
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, shot);
    EXPECT_EQ(made->name(), PoolHolder::GetKey(*shot));
    // The template's instance ID is part of the key, which keeps templates with equal names in
    // separate queues.
    EXPECT_EQ(made->name(),
              "Shot-(PoolElement_No." + std::to_string(shot->gameObject()->GetInstanceID()) + ")");
    EXPECT_EQ(made->transform()->parent(), first);

    holder->Release(made);
    EXPECT_FALSE(made->gameObject()->activeSelf());
    EXPECT_EQ(made->transform()->parent(), first);  // stays where it was released

    // Reuse has to overwrite the old parent and position, so both differ from those of the first
    // Get.
    Shot* again = Get({}, second, {4, 5, 6});
    EXPECT_EQ(again, made);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->transform()->parent(), second);
    EXPECT_EQ(again->transform()->position(), engine::Vector3(4, 5, 6));
}

TEST_F(PoolHolderTest, ReleaseChoosesTheQueue) {
    struct Case {
        const char* name;
        const char* getKey;
        const char* releaseKey;
        const char* nextGetKey;
        bool sameObject;
    };
    const Case cases[] = {
        {"back to the key it was handed out under", "Custom", "", "Custom", true},
        {"default key", "", "", "", true},
        {"custom release key: its queue", "", "Other", "Other", true},
        {"custom release key: not the old queue", "", "Other", "", false},
    };
    // All cases share one holder. The first three take back what they release, so the next case
    // starts with empty queues; the last leaves its object under "Other" and must therefore stay
    // last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shot* made = Get(c.getKey);
        holder->Release(made, c.releaseKey);
        Shot* next = Get(c.nextGetKey);
        EXPECT_EQ(next == made, c.sameObject);
        if (c.sameObject) {
            // The name follows the queue. In the third case an object made under the default key
            // is called "Other" after its release there.
            EXPECT_EQ(next->name(), holder->ResolveKey(*shot, c.nextGetKey));
        }
    }
}

TEST_F(PoolHolderTest, DoubleReleaseQueuesOnce) {
    Shot* made = Get();
    holder->Release(made);
    holder->Release(made);
    EXPECT_EQ(Get(), made);
    // The first Get used up the only entry, so this one has to create an object.
    EXPECT_NE(Get(), made);
}

TEST_F(PoolHolderTest, IdleLimitDestroysTheSurplus) {
    holder->SetMaxSize(shot, 2);
    Shot* made[] = {Get(), Get(), Get()};
    // Watches the third object through a Ref, because its raw pointer must not be used once the
    // object is destroyed.
    engine::Ref<Shot> third = made[2];
    for (Shot* object : made) holder->Release(object);
    host.Step(kHolderFrame);
    EXPECT_FALSE(third);
    // The survivors come back in release order, and only then is a new object made.
    EXPECT_EQ(Get(), made[0]);
    EXPECT_EQ(Get(), made[1]);
    Shot* fresh = Get();
    EXPECT_NE(fresh, made[0]);
    EXPECT_NE(fresh, made[1]);
}

TEST_F(PoolHolderTest, DestroyedIdleObjectsAreSkipped) {
    Shot* first = Get();
    Shot* second = Get();
    holder->Release(first);
    holder->Release(second);
    engine::Destroy(first->gameObject());
    host.Step(kHolderFrame);

    // The first object was released first and would be next in line, but it is dead, so the queue
    // moves on to the second.
    EXPECT_EQ(Get(), second);
    Shot* fresh = Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, second);
}

TEST_F(PoolHolderTest, TemplatesWithTheSameNameGetSeparatePools) {
    Shot* twin = MakeTemplate("Shot");
    EXPECT_NE(PoolHolder::GetKey(*twin), PoolHolder::GetKey(*shot));
    Shot* made = Get();
    holder->Release(made);
    EXPECT_NE(holder->Get(twin, nullptr, {}, engine::IdentityRotation()), made);
    EXPECT_EQ(Get(), made);
}

TEST_F(PoolHolderTest, MissingObjectsAreIgnored) {
    engine::Ref<Shot> gone = MakeTemplate("Gone");
    engine::DestroyImmediate(gone->gameObject());
    EXPECT_EQ(holder->Get<Shot>(nullptr, nullptr, {}, engine::IdentityRotation()), nullptr);
    EXPECT_EQ(holder->Get(gone.Raw(), nullptr, {}, engine::IdentityRotation()), nullptr);
    holder->Release(nullptr);
    holder->Release(gone.Raw());
    holder->SetMaxSize(gone.Raw(), 1);
    // Shows that the ignored calls left the holder working.
    EXPECT_NE(Get(), nullptr);
}

TEST_F(PoolHolderTest, WrongKindGetLeavesTheIdleObjectQueuedAndInactive) {
    struct Spark : engine::Behaviour {};
    Spark* spark = engine::GameObject::Create("Spark")->AddComponent<Spark>();
    Shot* made = Get("Shared");
    holder->Release(made, "Shared");

    auto* elsewhere = engine::GameObject::Create("elsewhere")->transform();
    // Both kinds use the key "Shared", so the queue offers a Shot where a Spark is asked for. The
    // kind must be checked before the object is moved, activated or taken out, or the following
    // Get could not return it.
    EXPECT_EQ(holder->Get(spark, elsewhere, {}, engine::IdentityRotation(), "Shared"), nullptr);
    EXPECT_FALSE(made->gameObject()->activeSelf());
    EXPECT_EQ(made->transform()->parent(), nullptr);
    EXPECT_EQ(Get("Shared"), made);
    EXPECT_TRUE(made->gameObject()->activeSelf());
}

TEST_F(PoolHolderTest, HolderAndItsObjectsSurviveSceneLoads) {
    host.Step(kHolderFrame);
    EXPECT_EQ(holder->gameObject()->scene()->name(), engine::SceneRegistry::kDontDestroyOnLoadName);
}

TEST_F(PoolHolderTest, PrewarmSpreadsCreationOverFrames) {
    struct Case {
        const char* name;
        int count;
        int batchSize;
        int limit;
        // The first batch is made inside the call. With 12 in steps of 4 that gives 4, 8, 12; an
        // idle limit of 5 cuts the second batch to one object.
        std::vector<int> madeByFrame;  // right after the call, then after each frame
    };
    const Case cases[] = {
        {"12 in steps of 4", 12, 4, 0, {4, 8, 12}},
        {"idle limit 5", 12, 4, 5, {4, 5}},
        {"batch below 2 makes one a frame", 3, 0, 0, {1, 2, 3}},
        {"one batch", 4, 8, 0, {4}},
        {"nothing to make", 0, 4, 0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shot* fresh = MakeTemplate("Fresh");
        // Using the case name as key gives each case its own queue and limit. A limit of 0 sets no
        // cap, as the first case reaches 12.
        holder->SetMaxSize(fresh, c.limit, c.name);
        // Objects from earlier cases stay under the same holder, so only the growth since this
        // point is compared.
        const int before = Prewarmed();
        engine::Task<void> task = holder->PrewarmAsync(fresh, c.count, c.name, c.batchSize);
        for (size_t frame = 0; frame < c.madeByFrame.size(); ++frame) {
            if (frame > 0) host.Step(kHolderFrame);
            EXPECT_EQ(Prewarmed() - before, c.madeByFrame[frame]) << "frame " << frame;
            // The task must complete together with its last batch, not one frame later.
            EXPECT_EQ(task.IsCompleted(), frame + 1 == c.madeByFrame.size()) << "frame " << frame;
        }
        // The count is a target for idle objects. The queue already holds them, so a repeat makes
        // nothing.
        engine::Task<void> again = holder->PrewarmAsync(fresh, c.count, c.name, c.batchSize);
        EXPECT_TRUE(again.IsCompleted());
        EXPECT_EQ(Prewarmed() - before, c.madeByFrame.back());
    }
}

TEST_F(PoolHolderTest, PrewarmedObjectsAreIdleUnderTheirKey) {
    engine::Task<void> task = holder->PrewarmAsync(shot, 2, "Warm", 2);
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_EQ(Prewarmed(), 2);
    engine::GameObject* first = holder->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->name(), "Warm");
    // The oldest prewarmed object is handed out first, which makes it the first child.
    EXPECT_EQ(Get("Warm")->gameObject(), first);
}

TEST_F(PoolHolderTest, PrewarmReplacesDestroyedIdleObjects) {
    // All four fit in one batch and exist when the call returns, so the task can be dropped.
    holder->PrewarmAsync(shot, 4, {}, 4).Forget();
    engine::Destroy(holder->transform()->GetChild(0)->gameObject());
    host.Step(kHolderFrame);
    ASSERT_EQ(Prewarmed(), 3);
    // The dead entry must not count as idle: three remain of the four asked for, so exactly one is
    // made.
    engine::Task<void> again = holder->PrewarmAsync(shot, 4, {}, 4);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(Prewarmed(), 4);
}

TEST_F(PoolHolderTest, CanceledPrewarmFailsAndKeepsWhatItMade) {
    engine::CancellationTokenSource source;
    std::string outcome;
    engine::Task<void> watched = Watch(holder->PrewarmAsync(shot, 12, {}, 4, source.Token()), &outcome);
    // Four objects were already made inside the call. Canceling stops the later batches but does
    // not undo the first.
    source.Cancel();
    host.Step(kHolderFrame);
    EXPECT_EQ(outcome, "canceled");
    EXPECT_EQ(Prewarmed(), 4);

    source = engine::CancellationTokenSource();
    source.Cancel();
    std::string early;
    engine::Task<void> canceledFirst = Watch(holder->PrewarmAsync(shot, 12, {}, 4, source.Token()), &early);
    // A token canceled beforehand ends the task within the call, so no frame is stepped and the
    // count stays at 4.
    EXPECT_EQ(early, "canceled");
    EXPECT_EQ(Prewarmed(), 4);
}

TEST_F(PoolHolderTest, PrewarmEndsWhenTheHolderIsDestroyed) {
    std::string outcome;
    engine::Task<void> watched = Watch(holder->PrewarmAsync(shot, 12, {}, 4), &outcome);
    engine::DestroyImmediate(holder->gameObject());
    host.Step(kHolderFrame);
    host.Step(kHolderFrame);
    // Losing the holder ends the task normally, unlike a cancellation, which the watcher reports
    // as "canceled".
    EXPECT_EQ(outcome, "done");
}

TEST_F(PoolHolderTest, PrewarmCalledOffTheMainThreadRunsInTheNextTaskPhase) {
    engine::Task<void> task;
    std::thread worker([&] { task = holder->PrewarmAsync(shot, 2, {}, 2); });
    // Joining first makes it valid to read the task here and shows that the worker created nothing
    // itself. The objects appear only when the host steps on this thread.
    worker.join();
    EXPECT_EQ(Prewarmed(), 0);
    host.Step(kHolderFrame);
    EXPECT_EQ(Prewarmed(), 2);
    EXPECT_TRUE(task.IsCompleted());
}

}  // namespace
}  // namespace game
