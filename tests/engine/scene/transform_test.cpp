/*
 * Checks how transforms combine poses, order their children and look them up, with expected values
 * that can be worked out by hand. Poses are set on a parent and read back on both it and its
 * child, so a stale world pose would show. The later tests turn to the tree itself: sibling order,
 * searches by path and by name, refused cycles, and what a move does to the live state of the
 * behaviours below it. Reads follow writes directly, without a frame in between.
 */
#include "engine/scene/transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "lifecycle_recorder.h"

namespace engine::testing {
namespace {

using TransformTest = SceneTest;

// Compares axis by axis with a small tolerance, because turning by a quaternion leaves rounding
// errors that an exact comparison would reject.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " [" << i << "]";
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalPose) {
    const Quaternion quarterTurn = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
    struct Case {
        bool worldPositionStays;
        Vector3 localPosition;
        Vector3 worldPosition;
        Vector3 localScale;
    };
    // The child sits at world (1,0,0), scale 1. The new parent is at (0,0,5), turned a quarter about y,
    // scaled 2.
    const Case cases[] = {
        {true, {2.5f, 0, 0.5f}, {1, 0, 0}, {0.5f, 0.5f, 0.5f}},
        {false, {1, 0, 0}, {0, 0, 3}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetPosition({0, 0, 5});
        parent->transform()->SetRotation(quarterTurn);
        parent->transform()->SetLocalScale({2, 2, 2});
        GameObject* child = GameObject::Create("child");
        child->transform()->SetPosition({1, 0, 0});

        child->transform()->SetParent(parent->transform(), c.worldPositionStays);
        const char* what = c.worldPositionStays ? "stays" : "local";
        // When the world pose stays, the offset from the parent is (1,0,-5). Turned back a quarter
        // it is (5,0,1), and divided by the scale of 2 it gives (2.5,0,0.5).
        ExpectNear(child->transform()->localPosition(), c.localPosition, what);
        // When the local pose stays, (1,0,0) doubles to (2,0,0), turns to (0,0,-2) and lands at
        // (0,0,3) after the parent's (0,0,5) is added.
        ExpectNear(child->transform()->position(), c.worldPosition, what);
        // Keeping a world scale of 1 under a parent scaled 2 takes a local scale of 0.5.
        ExpectNear(child->transform()->localScale(), c.localScale, what);
        EXPECT_EQ(parent->transform()->GetChild(0), child->transform());

        // Without the second argument the world position stays, so leaving the parent moves
        // nothing.
        child->transform()->SetParent(nullptr);
        ExpectNear(child->transform()->position(), c.worldPosition, what);
    }
}

// Bound, a transform's local pose lives in its owner's slots: every read and write goes there, the pose
// of its children follows it, and unbinding gives the transform the slots' last values.
TEST_F(TransformTest, ABoundPoseIsReadAndWrittenInItsSlotsAndKeptOnUnbinding) {
    const Quaternion quarterTurn = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({1, 0, 0});
    parent->transform()->SetPosition({0, 0, 5});

    // Differs from the parent's position, so the write made by binding can be seen.
    Vector3 positionSlot(-1.0f);
    Quaternion rotationSlot = IdentityRotation();
    parent->transform()->BindPositionSlot(&positionSlot);
    parent->transform()->BindRotationSlot(&rotationSlot);
    EXPECT_EQ(positionSlot, Vector3(0, 0, 5)) << "binding writes the current value into the slot";

    // The slots are changed behind the transform's back, with no call to tell it. A world pose
    // remembered from before would fail the next two checks.
    positionSlot = {2, 0, 0};
    rotationSlot = quarterTurn;
    ExpectNear(parent->transform()->position(), {2, 0, 0}, "read from the slot");
    // The child's local (1,0,0) turns to (0,0,-1) and is added to the parent's (2,0,0).
    ExpectNear(child->transform()->position(), {2, 0, -1}, "the child follows the slot");
    parent->transform()->SetPosition({3, 0, 0});
    EXPECT_EQ(positionSlot, Vector3(3, 0, 0)) << "written to the slot";

    // Unbinding copies the slot's value into the transform. It has to come before the slots go out
    // of scope, as the transform reads through the pointers until then.
    parent->transform()->BindPositionSlot(nullptr);
    parent->transform()->BindRotationSlot(nullptr);
    // Written after unbinding, so a transform that still looked at the slot would jump to it.
    positionSlot = {9, 9, 9};
    ExpectNear(parent->transform()->position(), {3, 0, 0}, "unbound, it keeps the slot's last value");
    // The -1 on z comes from the quarter turn, so the rotation was kept as well as the position.
    ExpectNear(child->transform()->position(), {3, 0, -1}, "and so does the child");
}

TEST_F(TransformTest, SiblingOrderFindAndRefusedCycles) {
    GameObject* root = GameObject::Create("root");
    std::vector<GameObject*> children;
    for (const char* name : {"a", "b", "c"}) {
        children.push_back(GameObject::Create(name));
        children.back()->SetParent(root);
    }
    GameObject* deep = GameObject::Create("deep");
    deep->SetParent(children[1]);
    deep->SetActive(false);

    // Moving c to the front gives c, a, b. An index of 99 is past the end and puts a last, which
    // leaves c, b, a.
    children[2]->transform()->SetSiblingIndex(0);
    children[0]->transform()->SetSiblingIndex(99);
    std::string order;
    for (int i = 0; i < root->transform()->childCount(); ++i) order += root->transform()->GetChild(i)->name();
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(root->transform()->GetChild(3), nullptr);

    // A path is followed child by child, so "deep" alone finds nothing among the root's direct
    // children. The two searches by name below do reach it, although it is inactive.
    EXPECT_EQ(root->transform()->Find("b/deep"), deep->transform());
    EXPECT_EQ(root->transform()->Find("deep"), nullptr);
    EXPECT_EQ(GameObject::Find("deep"), deep);
    EXPECT_EQ(SceneManager::GetActiveScene()->FindByName("deep"), deep);

    root->transform()->SetParent(deep->transform());  // would make a cycle
    // A refused move leaves the tree as it was: the root still has no parent and deep still hangs
    // below it.
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_EQ(deep->transform()->root(), root->transform());
}

TEST_F(TransformTest, FindDescendantTakesTheFirstByNameDepthFirstInactiveIncludedNeverItself) {
    // root ─ a (inactive) ─ a1 ─ "Ring" (inactive)
    //      └ "Ring" ─ "root"
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a");
    a->SetParent(root);
    a->SetActive(false);
    GameObject* a1 = GameObject::Create("a1");
    a1->SetParent(a);
    GameObject* deepRing = GameObject::Create("Ring");
    deepRing->SetParent(a1);
    deepRing->SetActive(false);
    GameObject* ring = GameObject::Create("Ring");
    ring->SetParent(root);
    GameObject* namesake = GameObject::Create("root");
    namesake->SetParent(ring);

    struct Case {
        const Transform* from;
        const char* name;
        const GameObject* found;
    };
    // From the root, "Ring" is the deep one, because the whole subtree of a is searched before the
    // root's second child. From ring itself the same name finds nothing, as the start is left out,
    // and an empty name matches nothing.
    for (const Case& c :
         {Case{root->transform(), "Ring", deepRing}, Case{root->transform(), "a1", a1},
          Case{root->transform(), "root", namesake}, Case{ring->transform(), "Ring", nullptr},
          Case{root->transform(), "missing", nullptr}, Case{root->transform(), "", nullptr}}) {
        const Transform* found = c.from->FindDescendant(c.name);
        // A row that expects nothing has no object to ask for a transform, so null is compared
        // directly.
        EXPECT_EQ(found, c.found != nullptr ? c.found->transform() : nullptr)
            << c.from->name() << " " << c.name;
    }
}

struct ParentWatcher : Behaviour {
    void OnTransformParentChanged() override { ++changes; }
    int changes = 0;
};

TEST_F(TransformTest, ReparentUnderInactiveParentDisablesAndNotifiesTheSubtree) {
    GameObject* inactive = GameObject::Create("inactive");
    inactive->SetActive(false);
    GameObject* mover = GameObject::Create("mover");
    GameObject* child = GameObject::Create("child");
    child->SetParent(mover);
    auto* watcher = child->AddComponent<ParentWatcher>();
    child->AddComponent<Recorder>(&log, "c");
    TakeLog();

    // The mover's and the child's own flags stay on; the child goes inactive through its new
    // ancestor alone.
    mover->SetParent(inactive);
    EXPECT_EQ(TakeLog(), (Log{"c:OnDisable"}));
    EXPECT_EQ(watcher->changes, 0);  // only live behaviours hear of it
    mover->SetParent(nullptr);
    EXPECT_EQ(TakeLog(), (Log{"c:OnEnable"}));
    // Whether a behaviour is live is settled before the notice goes out. The first move disabled
    // the watcher and it heard nothing, the second enabled it and it did.
    EXPECT_EQ(watcher->changes, 1);
}

}  // namespace
}  // namespace engine::testing
