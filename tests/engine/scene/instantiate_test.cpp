/*
 * Checks cloning of object hierarchies: what is copied, how references are rewired, where the
 * clone is placed and when it wakes. References into the copied branch must point at the copies,
 * while those leading outside stay as they are. Rewiring happens in OnCloned, which has to run
 * before Awake so that a clone wakes with its links in place. Parent and pose come from the
 * overload called, and a clone under an inactive parent stays asleep.
 */
#include "engine/scene/instantiate.h"

#include <gtest/gtest.h>

#include "lifecycle_recorder.h"

namespace engine::testing {
namespace {

using InstantiateTest = SceneTest;

// Holds one reference into its own hierarchy and one outside it.
struct Linker : Behaviour {
    Ref<GameObject> inner;
    Ref<Transform> outer;
    Ref<Linker> sibling;
    // Starts false and is set in Awake. The original gets its links after it is added, so a true
    // value on the clone comes from the clone's own Awake.
    bool awokeWithRemappedInner = false;

    // The parent check matters: a link still pointing at the original's weapon would be non-null
    // but not below this transform.
    void Awake() override { awokeWithRemappedInner = inner && inner->transform()->IsChildOf(transform()); }
    void OnCloned(const CloneMap& clones) override {
        // Remap swaps a target inside the copied branch for its copy and hands back one outside it
        // unchanged.
        inner = clones.Remap(inner);
        outer = clones.Remap(outer);
        sibling = clones.Remap(sibling);
    }
};

TEST_F(InstantiateTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject* world = GameObject::Create("world");
    GameObject* original = GameObject::Create("enemy");
    original->SetLayer(8);
    GameObject* weapon = GameObject::Create("weapon");
    weapon->SetParent(original);
    // An inactive child must still be copied, keep its switch off and take part in the remapping.
    weapon->SetActive(false);
    auto* linker = original->AddComponent<Linker>();
    linker->inner = weapon;
    linker->outer = world->transform();
    // Links to a component on another object of the branch, so remapping has to cover components
    // as well as objects.
    linker->sibling = weapon->AddComponent<Linker>();

    GameObject* clone = Instantiate(*original);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "enemy(Clone)");
    EXPECT_EQ(clone->layer(), 8);
    auto* cloneLinker = clone->GetComponent<Linker>();
    ASSERT_NE(cloneLinker, nullptr);
    EXPECT_NE(cloneLinker, linker);
    EXPECT_NE(cloneLinker->GetInstanceID(), linker->GetInstanceID());

    Transform* cloneWeapon = clone->transform()->Find("weapon");
    ASSERT_NE(cloneWeapon, nullptr);
    EXPECT_FALSE(cloneWeapon->gameObject()->activeSelf());
    // Matches the clone's own weapon, found by name under the clone, not the original one.
    EXPECT_EQ(cloneLinker->inner.Get(), cloneWeapon->gameObject());
    EXPECT_EQ(cloneLinker->sibling.Get(), cloneWeapon->gameObject()->GetComponent<Linker>());
    EXPECT_EQ(cloneLinker->outer.Get(), world->transform());
    EXPECT_TRUE(cloneLinker->awokeWithRemappedInner);
    // The original is untouched.
    EXPECT_EQ(linker->inner.Get(), weapon);
}

TEST_F(InstantiateTest, PoseAndParentChoices) {
    GameObject* original = GameObject::Create("original");
    original->transform()->SetPosition({1, 2, 3});
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({10, 0, 0});

    struct Case {
        const char* name;
        std::function<GameObject*()> make;
        Vector3 position;
        Transform* parent;
    };
    // The holder sits at x = 10. Keeping the local pose (1, 2, 3) puts the clone at x = 11 in the
    // world, while keeping the world pose leaves it at x = 1. A given pose is taken as a world
    // pose even with a parent, so (5, 5, 5) is not shifted.
    const Case cases[] = {
        {"no parent: original's world pose", [&] { return Instantiate(*original); }, {1, 2, 3}, nullptr},
        {"parent, local pose kept",
         [&] { return Instantiate(*original, holder->transform()); },
         {11, 2, 3},
         holder->transform()},
        {"parent, world pose kept",
         [&] { return Instantiate(*original, holder->transform(), true); },
         {1, 2, 3},
         holder->transform()},
        {"given pose",
         [&] { return Instantiate(*original, Vector3(5, 5, 5), IdentityRotation(), holder->transform()); },
         {5, 5, 5},
         holder->transform()},
    };
    for (const Case& c : cases) {
        GameObject* clone = c.make();
        ASSERT_NE(clone, nullptr) << c.name;
        EXPECT_EQ(clone->transform()->parent(), c.parent) << c.name;
        Vector3 position = clone->transform()->position();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(position[i], c.position[i], 1e-5f) << c.name;
    }
}

TEST_F(InstantiateTest, CloneUnderInactiveParentSleepsUntilItIsActivated) {
    GameObject* original = GameObject::Create("original");
    original->AddComponent<Recorder>(&log, "o");
    GameObject* pool = GameObject::Create("pool");
    pool->SetActive(false);
    TakeLog();

    // Cloning through a component copies its whole object and returns the matching component on
    // the copy.
    auto* copy = Instantiate(*original->GetComponent<Recorder>(), pool->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject()->transform()->parent(), pool->transform());
    EXPECT_TRUE(TakeLog().empty());
    pool->SetActive(true);
    // The tag is copied, so the clone also logs as "o". No frame is run, so no Start appears.
    EXPECT_EQ(TakeLog(), (Log{"o:Awake", "o:OnEnable"}));
}

}  // namespace
}  // namespace engine::testing
