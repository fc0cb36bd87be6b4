/*
 * Checks component searches through a hierarchy and how the active state spreads down it. The
 * fixture builds a small tree with one inactive branch and puts a numbered marker on each object,
 * so a search result can be compared as a list of ids. The tests then search up and down the tree,
 * switch and move objects, and copy a branch. An object counts as active in the hierarchy when it
 * and its ancestors are all switched on.
 */
#include "engine/scene/game_object.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/instantiate.h"
#include "lifecycle_recorder.h"

namespace engine::testing {
namespace {

// The id tells which object a found marker came from.
struct Marker : Behaviour {
    explicit Marker(int markerId) : id(markerId) {}
    int id;
};

struct Other : Behaviour {};

class ComponentQueryTest : public SceneTest {
protected:
    // root(1) -> [active(2) -> leaf(3)], [inactive(4)]
    void SetUp() override {
        root = Make("root", nullptr, 1);
        active = Make("active", root, 2);
        leaf = Make("leaf", active, 3);
        inactive = Make("inactive", root, 4);
        // Switched off after its marker was added, so that marker has already been live once.
        inactive->SetActive(false);
    }

    GameObject* Make(const char* name, GameObject* parent, int id) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->SetParent(parent);
        object->AddComponent<Marker>(id);
        return object;
    }

    static std::vector<int> Ids(const std::vector<Marker*>& markers) {
        std::vector<int> ids;
        for (Marker* marker : markers) ids.push_back(marker->id);
        return ids;
    }

    GameObject* root = nullptr;
    GameObject* active = nullptr;
    GameObject* leaf = nullptr;
    GameObject* inactive = nullptr;
};

TEST_F(ComponentQueryTest, ChildrenAndParentSearchesHonourInactiveObjects) {
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3, 4}));
    // The search covers the object itself, so an inactive starting object hides its own marker
    // unless inactive ones are asked for.
    EXPECT_EQ(inactive->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(inactive->GetComponentInChildren<Marker>(true)->id, 4);
    // An upward search also starts at the object itself, so the leaf finds its own marker before
    // its parent's.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>()->id, 3);
    EXPECT_EQ(leaf->GetComponentInParent<Other>(), nullptr);

    root->AddComponent<Other>();
    EXPECT_EQ(leaf->GetComponentInParent<Other>(), root->GetComponent<Other>());
    // An inactive object's own components are passed over unless asked for.
    EXPECT_EQ(inactive->GetComponentInParent<Marker>()->id, 1);
    EXPECT_EQ(inactive->GetComponentInParent<Marker>(true)->id, 4);
    EXPECT_EQ(root->GetComponentInChildren<Other>(), root->GetComponent<Other>());

    // Components come in add order, the Transform first.
    std::vector<Component*> all = root->GetComponents<Component>();
    // The Transform, the Marker from Make and the Other added above.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], root->transform());
    EXPECT_EQ(all[1], root->GetComponent<Marker>());
    // A component answers with the name of its object.
    EXPECT_EQ(all[1]->name(), "root");
    EXPECT_EQ(all[1]->gameObject(), root);
}

// Each step's activeInHierarchy of root, active, leaf and inactive; a Marker is live exactly when its
// object is active in the hierarchy.
TEST_F(ComponentQueryTest, ActiveInHierarchyFollowsActiveStateAndParentChanges) {
    struct Step {
        const char* what;
        std::function<void()> apply;
        std::array<bool, 4> expected;
    };
    // The steps build on one another, so their order matters. For example, "root on" leaves active
    // and leaf off because they now hang under the inactive object; switching that one on brings
    // both back. "leaf on under off root" changes nothing visible until the root returns.
    const std::vector<Step> steps = {
        {"as built", [] {}, {true, true, true, false}},
        {"root off", [&] { root->SetActive(false); }, {false, false, false, false}},
        {"active to the top", [&] { active->SetParent(nullptr); }, {false, true, true, false}},
        {"active under inactive", [&] { active->SetParent(inactive); }, {false, false, false, false}},
        {"root on", [&] { root->SetActive(true); }, {true, false, false, false}},
        {"inactive on", [&] { inactive->SetActive(true); }, {true, true, true, true}},
        {"leaf off", [&] { leaf->SetActive(false); }, {true, true, false, true}},
        {"leaf under root", [&] { leaf->SetParent(root); }, {true, true, false, true}},
        {"root off again", [&] { root->SetActive(false); }, {false, false, false, false}},
        {"leaf on under off root", [&] { leaf->SetActive(true); }, {false, false, false, false}},
        {"root on again", [&] { root->SetActive(true); }, {true, true, true, true}},
    };
    // Same order as the expected flags in a step.
    const std::array<GameObject*, 4> objects = {root, active, leaf, inactive};
    for (const Step& step : steps) {
        step.apply();
        for (size_t i = 0; i < objects.size(); ++i) {
            EXPECT_EQ(objects[i]->activeInHierarchy(), step.expected[i]) << step.what << ", object " << i;
            // The behaviour's own switch is never touched, so its state must match that of its
            // object.
            EXPECT_EQ(objects[i]->GetComponent<Marker>()->isActiveAndEnabled(), step.expected[i])
                << step.what << ", object " << i;
        }
    }
}

TEST_F(ComponentQueryTest, CopiesOfAnInactiveBranchAreInactiveInTheirHierarchy) {
    root->SetActive(false);
    // Copied without a parent, so the copy lands at the top level. The source's own switch is on
    // and just its root is off, hence the copy is active.
    GameObject* copy = Instantiate(*active);
    ASSERT_NE(copy, nullptr);
    GameObject* copiedLeaf = copy->transform()->GetChild(0)->gameObject();
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_TRUE(copiedLeaf->activeInHierarchy());
    // The new parent is off, and that must reach the leaf two levels down, not just the moved
    // object.
    copy->SetParent(root);
    EXPECT_FALSE(copiedLeaf->activeInHierarchy());
    EXPECT_FALSE(copiedLeaf->GetComponent<Marker>()->isActiveAndEnabled());
}

}  // namespace
}  // namespace engine::testing
