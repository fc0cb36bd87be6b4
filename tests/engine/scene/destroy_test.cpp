/*
 * Checks when destroyed objects and components really go, and which lifecycle calls they still
 * get. Deferred destruction waits for the end of the frame, while the immediate form acts inside
 * the call. Some tests run the world's phases one by one to look at the state between them, and
 * others step whole frames. Recorder behaviours write their calls to a shared log, which TakeLog
 * empties, so setup entries are discarded before the part being tested.
 */
#include <gtest/gtest.h>

#include "engine/scene/destroy.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/time.h"
#include "lifecycle_recorder.h"

namespace engine::testing {
namespace {

using DestroyTest = SceneTest;

// Destroys its object, then goes on using itself (as a duplicate singleton does).
struct SelfDestroyer : Behaviour {
    void Update() override {
        Destroy(gameObject());
        // A reference made after the request must still resolve, because the object stays usable
        // until the frame ends.
        Ref<SelfDestroyer> self(this);
        stillAliveAfterDestroy = self.Alive() && gameObject()->GetComponent<SelfDestroyer>() == this;
        finishedCall = true;
    }
    bool stillAliveAfterDestroy = false;
    bool finishedCall = false;
};

TEST_F(DestroyTest, DestroyTakesEffectAtEndOfFrameAndRefsThenReadMissing) {
    GameObject* object = GameObject::Create("dup");
    auto* behaviour = object->AddComponent<SelfDestroyer>();
    Ref<GameObject> objectRef(object);
    Ref<SelfDestroyer> behaviourRef(behaviour);
    Ref<Transform> transformRef(object->transform());

    host.world().RunStarts();
    host.world().RunUpdates();
    EXPECT_TRUE(behaviour->finishedCall);
    EXPECT_TRUE(behaviour->stillAliveAfterDestroy);
    EXPECT_TRUE(objectRef.Alive());

    // The raw pointers are not used past this point; the references answer for the objects
    // instead.
    host.world().RunEndOfFrame();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(behaviourRef);
    EXPECT_FALSE(transformRef);
    // Still set though no longer alive, which tells a destroyed target from a reference that was
    // never assigned.
    EXPECT_TRUE(objectRef.IsSet());
    EXPECT_EQ(host.world().objectCount(), 0u);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
}

TEST_F(DestroyTest, DestroyingAnObjectEndsItsChildrenAndComponentsInOrder) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->SetParent(parent);
    // Switched off before its recorder is added, so that recorder never wakes.
    child->SetActive(false);
    parent->AddComponent<Recorder>(&log, "p");
    Ref<Recorder> sleeping(child->AddComponent<Recorder>(&log, "c"));
    GameObject* grandchild = GameObject::Create("grandchild");
    grandchild->SetParent(parent);
    grandchild->AddComponent<Recorder>(&log, "g");
    TakeLog();

    // The expected log shows two passes over the branch: OnDisable for parent and grandchild
    // first, then OnDestroy for both.
    DestroyImmediate(parent);
    // The inactive child never woke, so it gets neither OnDisable nor OnDestroy.
    EXPECT_EQ(TakeLog(), (Log{"p:OnDisable", "g:OnDisable", "p:OnDestroy", "g:OnDestroy"}));
    EXPECT_FALSE(sleeping);
    EXPECT_EQ(host.world().objectCount(), 0u);
}

TEST_F(DestroyTest, DestroyingAComponentRemovesOnlyIt) {
    GameObject* object = GameObject::Create("holder");
    auto* first = object->AddComponent<Recorder>(&log, "a");
    object->AddComponent<Recorder>(&log, "b");
    TakeLog();

    Destroy(first);
    Destroy(first);                // twice is once
    Destroy(object->transform());  // refused
    // Destruction is deferred, so "a" still gets its Start, Update and LateUpdate in this frame
    // before it is disabled and destroyed.
    host.Step(0.1f);
    EXPECT_EQ(TakeLog(), (Log{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate",
                              "a:OnDisable", "a:OnDestroy"}));
    ASSERT_TRUE(IsAlive(object));
    ASSERT_EQ(object->GetComponents<Recorder>().size(), 1u);
    EXPECT_EQ(object->GetComponent<Recorder>()->tag(), "b");
    EXPECT_NE(object->transform(), nullptr);
}

TEST_F(DestroyTest, DelayedDestroyCountsScaledTime) {
    Ref<GameObject> object(GameObject::Create("timed"));
    Destroy(object.Get(), 1.0f);
    // Set after the delay was requested, yet it still slows it. The steps add 0.5, 0.25 and 0.25
    // of scaled time, so the total reaches 1.0 on the third.
    host.SetTimeScale(0.5f);
    struct Step {
        float dt;
        bool aliveAfter;
    };
    const Step steps[] = {{1.0f, true}, {0.5f, true}, {0.5f, false}};
    for (const Step& step : steps) {
        host.Step(step.dt);
        EXPECT_EQ(object.Alive(), step.aliveAfter) << "at time " << Time::time();
    }
}

// Destroys a later behaviour immediately: that one must not be updated this frame.
struct Killer : Behaviour {
    void Update() override { DestroyImmediate(victim); }
    // A raw pointer, valid until the first Update destroys its target, so the test runs a single
    // update pass.
    Object* victim = nullptr;
};

TEST_F(DestroyTest, ImmediatelyDestroyedBehaviourIsSkippedForTheRestOfTheFrame) {
    GameObject* object = GameObject::Create("pair");
    auto* killer = object->AddComponent<Killer>();
    // Added after the killer, so its turn would come later in the same pass.
    killer->victim = object->AddComponent<Recorder>(&log, "v");
    // Starts run before the log is emptied, which leaves a stray Update or LateUpdate as the thing
    // this test would catch.
    host.world().RunStarts();
    TakeLog();
    host.world().RunUpdates();
    host.world().RunLateUpdates();
    EXPECT_EQ(TakeLog(), (Log{"v:OnDisable", "v:OnDestroy"}));
}

}  // namespace
}  // namespace engine::testing
