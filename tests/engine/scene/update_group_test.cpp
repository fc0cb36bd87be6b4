/*
 * Checks the order in which behaviours run within a frame when their classes carry group numbers.
 * Each helper writes its tag from a callback, so the log is the running order itself. Lower groups
 * run first and enabling appends to the end of a group, with Update and LateUpdate grouped apart.
 * The harder cases change the lists while they are in use: a group created during the pass, idle
 * entries that keep their place, and a removal that shifts the entries behind it.
 */
#include "engine/scene/update_group.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/animated_component.h"
#include "engine/scene/destroy.h"
#include "lifecycle_recorder.h"

namespace engine::testing {
namespace {

// Writes "tag:update" and "tag:late" into the log; the group numbers come from the class.
template <int Group, int LateGroup>
struct Grouped : Behaviour {
    static constexpr int kUpdateGroup = Group;
    static constexpr int kLateUpdateGroup = LateGroup;
    Grouped(Log* logTo, std::string name) : log(logTo), tag(std::move(name)) {}
    void Update() override { log->push_back(tag + ":update"); }
    void LateUpdate() override { log->push_back(tag + ":late"); }
    Log* log;
    std::string tag;
};

struct Ungrouped : Behaviour {
    Ungrouped(Log* logTo, std::string name) : log(logTo), tag(std::move(name)) {}
    void Update() override { log->push_back(tag + ":update"); }
    Log* log;
    std::string tag;
};

// Inherits its base's group.
struct DerivedGrouped : Grouped<-5, 0> {
    using Grouped::Grouped;
};

// Writes "tag:animate" when the animation phase advances it.
struct AnimatedProbe : AnimatedComponent {
    AnimatedProbe(Log* logTo, std::string name) : log(logTo), tag(std::move(name)) {}
    void AdvanceAnimation(const FrameTime&) override { log->push_back(tag + ":animate"); }
    Log* log;
    std::string tag;
};

// Enables a behaviour of a group not yet made, during its own update.
struct GroupMaker : Behaviour {
    static constexpr int kUpdateGroup = -20;
    explicit GroupMaker(Log* logTo) : log(logTo) {}
    void Update() override {
        log->push_back("maker:update");
        // Group -30 belongs before the maker's -20, so the new group has to be placed ahead of the
        // one being run.
        if (!made) gameObject()->AddComponent<Grouped<-30, 0>>(log, "new");
        made = true;
    }
    Log* log;
    bool made = false;
};

// Writes "tag:late" while not idle; goes idle on request.
struct Idler : Behaviour {
    Idler(Log* logTo, std::string name) : log(logTo), tag(std::move(name)) {}
    void LateUpdate() override { log->push_back(tag + ":late"); }
    void Rest(bool idle) { SetLateUpdateIdle(idle); }
    Log* log;
    std::string tag;
};

using UpdateGroupTest = SceneTest;

// The components are added out of group order, so running them in the order added would fail.
TEST_F(UpdateGroupTest, GroupsRunAscendingEachInEnableOrder) {
    GameObject* object = GameObject::Create("grouped");
    object->AddComponent<Ungrouped>(&log, "other");
    object->AddComponent<Grouped<-1, 2>>(&log, "d");
    object->AddComponent<Grouped<-3, -1>>(&log, "b1");
    object->AddComponent<DerivedGrouped>(&log, "a");
    Grouped<-3, -1>* b2 = object->AddComponent<Grouped<-3, -1>>(&log, "b2");
    host.Step(0.1f);
    // Updates go -5 (a), -3 (b1, b2), -1 (d), then the class without a number. Late groups are
    // sorted on their own: -1 puts b1 and b2 ahead of a at 0, and d at 2 comes last.
    EXPECT_EQ(TakeLog(), (Log{"a:update", "b1:update", "b2:update", "d:update", "other:update",  //
                              "b1:late", "b2:late", "a:late", "d:late"}));

    // Enabled again, a behaviour goes to the end of its own group, not of the frame.
    b2->SetEnabled(false);
    b2->SetEnabled(true);
    // Added after b2 was enabled again, so b2 stands behind b1 but ahead of this one.
    object->AddComponent<Grouped<-3, -1>>(&log, "b3");
    host.Step(0.1f);
    // The updates all come before the first late entry, and six behaviours have one, so the first
    // six entries are the whole update pass.
    const Log updates(log.begin(), log.begin() + 6);
    EXPECT_EQ(updates, (Log{"a:update", "b1:update", "b2:update", "b3:update", "d:update", "other:update"}));
}

TEST_F(UpdateGroupTest, AGroupMadeDuringThePassWaitsForTheNextFrame) {
    GameObject::Create("maker")->AddComponent<GroupMaker>(&log);
    host.Step(0.1f);
    host.Step(0.1f);
    // The first frame holds the maker alone, without even a late entry from the newcomer. In the
    // second, -30 runs ahead of -20.
    EXPECT_EQ(log, (Log{"maker:update", "new:update", "maker:update", "new:late"}));
    EXPECT_EQ(host.world().updateCount(), 2u);
}

TEST_F(UpdateGroupTest, AnIdleLateUpdateIsPassedByAndWakesInItsOwnPlace) {
    GameObject* object = GameObject::Create("idlers");
    Idler* first = object->AddComponent<Idler>(&log, "first");
    Idler* second = object->AddComponent<Idler>(&log, "second");
    // Idle, it keeps its place in the list but is not called.
    first->Rest(true);
    host.Step(0.1f);
    EXPECT_EQ(TakeLog(), (Log{"second:late"}));

    // Idleness outlasts a disable; enabled again, the behaviour goes to the end, as any does.
    first->SetEnabled(false);
    object->AddComponent<Idler>(&log, "third");
    host.Step(0.1f);
    // Enabled again while still idle, so this frame must match the one before it.
    first->SetEnabled(true);
    host.Step(0.1f);
    EXPECT_EQ(TakeLog(), (Log{"second:late", "third:late", "second:late", "third:late"}));
    first->Rest(false);
    host.Step(0.1f);
    // Woken, it runs behind the third, because enabling it again had put it at the end.
    EXPECT_EQ(TakeLog(), (Log{"second:late", "third:late", "first:late"}));

    // The sweep after a removal moves each survivor's idleness with it.
    first->Rest(true);
    // The order is now second, third, first, fourth, with first idle. Once second is gone, fourth
    // stands where first was, and an idle mark left at that position would silence it.
    object->AddComponent<Idler>(&log, "fourth");
    DestroyImmediate(second);
    host.Step(0.1f);
    host.Step(0.1f);
    EXPECT_EQ(TakeLog(), (Log{"third:late", "fourth:late", "third:late", "fourth:late"}));
}

TEST_F(UpdateGroupTest, AnimationPhaseRunsBetweenUpdateAndLateUpdateInCreationOrder) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    // The second object gets its probe first, which shows that the order follows the creation of
    // the components and not of their objects.
    second->AddComponent<AnimatedProbe>(&log, "made-first");
    first->AddComponent<Grouped<0, 0>>(&log, "behaviour");
    first->AddComponent<AnimatedProbe>(&log, "made-second");
    GameObject* asleep = GameObject::Create("asleep");
    asleep->AddComponent<AnimatedProbe>(&log, "asleep");
    // Its probe was created active and must drop out of the phase when the object is switched off.
    asleep->SetActive(false);
    host.Step(0.1f);
    EXPECT_EQ(TakeLog(),
              (Log{"behaviour:update", "made-first:animate", "made-second:animate", "behaviour:late"}));

    DestroyImmediate(second);
    host.Step(0.1f);
    EXPECT_EQ(log, (Log{"behaviour:update", "made-second:animate", "behaviour:late"}));
}

}  // namespace
}  // namespace engine::testing
