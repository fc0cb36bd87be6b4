/*
 * Plays scripted lifecycles on a host and compares the hook names its behaviours write into the
 * fixture's log with an exact expected order. Hooks caused by adding, enabling or activating
 * arrive inside that call, while Start, Update and LateUpdate need a Step. TakeLog empties the
 * log, so each comparison covers what happened since the last take, and a skipped take would push
 * old entries into the next one. Later tests change the tree or the component list from inside a
 * running callback, where re-entry and the frame lists are at stake.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "lifecycle_recorder.h"

namespace engine::testing {
namespace {

using LifecycleTest = SceneTest;

// The first comparison comes before any Step, which shows that Awake and OnEnable run inside
// AddComponent while Start waits for a frame.
TEST_F(LifecycleTest, AwakeEnableStartUpdateThenDisableBeforeDestroy) {
    GameObject* object = GameObject::Create("hero");
    object->AddComponent<Recorder>(&log, "a");
    EXPECT_EQ(TakeLog(), (Log{"a:Awake", "a:OnEnable"}));

    host.Step(0.1f);
    host.Step(0.1f);
    EXPECT_EQ(TakeLog(), (Log{"a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}));

    // Destroy is deferred: the object still gets its Update and LateUpdate in the next step, and
    // OnDisable and OnDestroy follow at the end of that same step.
    Destroy(object);
    host.Step(0.1f);
    EXPECT_EQ(TakeLog(), (Log{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, ActivationSwitchesRunEnableAndDisableOnly) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->SetParent(parent);
    auto* recorder = child->AddComponent<Recorder>(&log, "c");
    host.Step(0.1f);
    // Drops the wake-up and first frame entries, so the first case starts from an empty log.
    TakeLog();

    struct Case {
        std::function<void()> change;
        Log expected;
    };
    // The rows share one tree and each starts from the state the row before left, so their order
    // matters. After the second row both parent and child are off, which is why switching the
    // parent on alone wakes nothing and the fourth row does.
    const Case cases[] = {
        {[&] { parent->SetActive(false); }, {"c:OnDisable"}},
        {[&] { child->SetActive(false); }, {}},  // already inactive in the hierarchy
        {[&] { parent->SetActive(true); }, {}},  // child still inactive itself
        {[&] { child->SetActive(true); }, {"c:OnEnable"}},
        {[&] { recorder->SetEnabled(false); }, {"c:OnDisable"}},
        {[&] { recorder->SetEnabled(false); }, {}},
        {[&] { recorder->SetEnabled(true); }, {"c:OnEnable"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        cases[i].change();
        // No Step lies between the change and this take, so the hooks must have run inside
        // SetActive or SetEnabled.
        EXPECT_EQ(TakeLog(), cases[i].expected) << "case " << i;
    }
    EXPECT_TRUE(recorder->isActiveAndEnabled());
}

TEST_F(LifecycleTest, InactiveObjectWaitsForAwakeAndDisabledBehaviourForStart) {
    GameObject* object = GameObject::Create("sleeper");
    // Switched off before the recorder is added, otherwise AddComponent would run Awake at once.
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>(&log, "s");
    host.Step(0.1f);
    EXPECT_TRUE(TakeLog().empty());

    // Awake depends on the object being active, OnEnable and Start also on the behaviour being
    // enabled. With the object on and the behaviour off, Awake alone is due.
    recorder->SetEnabled(false);
    object->SetActive(true);
    host.Step(0.1f);
    EXPECT_EQ(TakeLog(), (Log{"s:Awake"}));

    recorder->SetEnabled(true);
    host.Step(0.1f);
    EXPECT_EQ(TakeLog(), (Log{"s:OnEnable", "s:Start", "s:Update", "s:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveCloneGetsNoAwakeUntilActivated) {
    GameObject* templateObject = GameObject::Create("template");
    templateObject->SetActive(false);
    templateObject->AddComponent<Recorder>(&log, "t");
    // The clone takes over the inactive flag, and its recorder the log pointer and the tag, so
    // both recorders would write under "t".
    GameObject* clone = Instantiate(*templateObject);
    host.Step(0.1f);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(clone->activeSelf());

    // The template stays inactive, so each "t" entry from here on comes from the clone.
    clone->SetActive(true);
    EXPECT_EQ(TakeLog(), (Log{"t:Awake", "t:OnEnable"}));
    host.Step(0.1f);
    EXPECT_EQ(TakeLog(), (Log{"t:Start", "t:Update", "t:LateUpdate"}));
}

// A recorder that runs a change once, from its first OnDisable.
struct Hooked : Recorder {
    using Recorder::Recorder;
    // The change is moved out of the member before it is called. A second OnDisable, even one
    // raised by the change itself, finds the member empty, and the running function is a local
    // that does not depend on this object staying alive.
    void OnDisable() override {
        Recorder::OnDisable();
        if (auto change = std::exchange(onDisable, nullptr)) change();
    }
    std::function<void()> onDisable;
};

// Switching off a tree whose OnDisable handlers switch off, on or destroy more of it: every behaviour
// that ends up not live heard OnDisable once and has left the frame lists.
TEST_F(LifecycleTest, EveryBehaviourOfASwitchedOffTreeHearsOnDisableOnceWhateverItsHandlersDo) {
    // root (r1, r2) > child (c1) > grandchild (g1); root > sibling (d1).
    struct Tree {
        GameObject *root, *child, *grandchild, *sibling;
        // Refs instead of plain pointers, because a case may destroy the child and with it c1 and
        // g1, and the checks afterwards must be able to tell.
        std::map<std::string, Ref<Hooked>> parts;
    };
    struct Case {
        const char* name;
        const char* hookedOn;
        std::function<void(Tree&)> change;
        std::set<std::string> liveAfter;          // default: none
        // The fallback is worked out per tag: 0 for one that is live after, 1 for one that is not.
        // The row that switches the root on from r1 lists r1 alone, so the other four are expected
        // to hear no OnDisable.
        std::map<std::string, int> disablesSeen;  // default: one each not live after
    };
    const std::set<std::string> all{"r1", "r2", "c1", "g1", "d1"};
    // The two rows that switch the root on again differ in timing. From r1, the first to be
    // disabled, the other four are never switched off; from d1, the last, all five have already
    // heard OnDisable once.
    const Case cases[] = {
        {"no change", "r1", [](Tree&) {}, {}, {}},
        {"the first switches a child off", "r1", [](Tree& t) { t.child->SetActive(false); }, {}, {}},
        {"the last switches a child off", "r2", [](Tree& t) { t.child->SetActive(false); }, {}, {}},
        {"a child switches its own child off", "c1", [](Tree& t) { t.grandchild->SetActive(false); }, {}, {}},
        {"both children switched off",
         "r1",
         [](Tree& t) {
             t.child->SetActive(false);
             t.sibling->SetActive(false);
         },
         {},
         {}},
        {"a grandchild switches a later sibling off",
         "g1",
         [](Tree& t) { t.sibling->SetActive(false); },
         {},
         {}},
        {"a child switched off and on again",
         "r1",
         [](Tree& t) {
             // The root is already off here, so switching the child on again sets its own flag but
             // must not bring c1 or g1 back to life.
             t.child->SetActive(false);
             t.child->SetActive(true);
         },
         {},
         {}},
        {"a child destroyed", "r1", [](Tree& t) { DestroyImmediate(t.child); }, {}, {}},
        {"the first switches the root on again",
         "r1",
         [](Tree& t) { t.root->SetActive(true); },
         all,
         {{"r1", 1}}},
        {"the last switches the root on again",
         "d1",
         [](Tree& t) { t.root->SetActive(true); },
         all,
         {{"r1", 1}, {"r2", 1}, {"c1", 1}, {"g1", 1}, {"d1", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree;
        tree.root = GameObject::Create("root");
        tree.child = GameObject::Create("child");
        tree.grandchild = GameObject::Create("grandchild");
        tree.sibling = GameObject::Create("sibling");
        tree.child->SetParent(tree.root);
        tree.grandchild->SetParent(tree.child);
        tree.sibling->SetParent(tree.root);
        const std::pair<GameObject*, const char*> parts[] = {{tree.root, "r1"},
                                                             {tree.root, "r2"},
                                                             {tree.child, "c1"},
                                                             {tree.grandchild, "g1"},
                                                             {tree.sibling, "d1"}};
        for (const auto& [object, tag] : parts) tree.parts[tag] = object->AddComponent<Hooked>(&log, tag);
        host.Step(0.1f);
        // Without this take, the Updates of the warm-up frame would be added to the counts below.
        TakeLog();
        // The lambda holds the tree and the case by reference, which works because the root is
        // destroyed before this iteration ends.
        tree.parts.at(c.hookedOn)->onDisable = [&] { c.change(tree); };

        tree.root->SetActive(false);
        // One more frame shows who is still on the frame lists: a live tag must write exactly one
        // Update, any other none.
        host.Step(0.1f);
        const Log seen = TakeLog();
        for (const std::string& tag : all) {
            const bool live = c.liveAfter.contains(tag);
            const auto expected = c.disablesSeen.find(tag);
            const int disables = expected != c.disablesSeen.end() ? expected->second : (live ? 0 : 1);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), tag + ":OnDisable"), disables) << tag;
            EXPECT_EQ(std::count(seen.begin(), seen.end(), tag + ":Update"), live ? 1 : 0) << tag;
            // Empty for a destroyed behaviour, for which the counts above are the whole check.
            if (const Ref<Hooked>& part = tree.parts.at(tag)) {
                EXPECT_EQ(part->isActiveAndEnabled(), live) << tag;
            }
        }
        // Clears the tree before the next case, and the take after it discards the hooks this
        // destruction writes.
        DestroyImmediate(tree.root);
        TakeLog();
    }
}

struct Plain : Behaviour {
    void Start() override { ++starts; }
    int starts = 0;
};

// The body is empty on purpose: overriding LateUpdate is enough to be put on the list.
struct LateOnly : Behaviour {
    void LateUpdate() override {}
};

TEST_F(LifecycleTest, OnlyBehavioursThatOverrideUpdateAreOnFrameLists) {
    GameObject* object = GameObject::Create("many");
    std::vector<Plain*> plain;
    for (int i = 0; i < 1000; ++i) plain.push_back(object->AddComponent<Plain>());
    object->AddComponent<LateOnly>();
    object->AddComponent<Recorder>(&log, "r");
    // The recorder is the one with an Update; LateOnly and the recorder make two for LateUpdate.
    // The thousand Plain behaviours count in neither, and the counts hold before any frame has
    // run.
    EXPECT_EQ(host.world().updateCount(), 1u);
    EXPECT_EQ(host.world().lateUpdateCount(), 2u);

    host.Step(0.1f);
    host.Step(0.1f);
    // Start reaches behaviours that are on neither list, and two frames still give one call each.
    EXPECT_EQ(plain.front()->starts, 1);
    EXPECT_EQ(plain.back()->starts, 1);
    object->SetActive(false);
    // The lists shrink inside SetActive, without waiting for a frame.
    EXPECT_EQ(host.world().updateCount(), 0u);
    EXPECT_EQ(host.world().lateUpdateCount(), 0u);
}

// Adds a recorder to its object on its first update and removes itself on its second.
struct Churn : Behaviour {
    explicit Churn(Log* into) : log(into) {}
    void Update() override {
        log->push_back("churn");
        if (++updates == 1) gameObject()->AddComponent<Recorder>(log, "new");
        // Comes last in the method, since no member may be touched once this object is destroyed.
        if (updates == 2) DestroyImmediate(this);
    }
    Log* log;
    int updates = 0;
};

TEST_F(LifecycleTest, AddingAndRemovingDuringUpdateIsSafe) {
    GameObject* object = GameObject::Create("churn");
    object->AddComponent<Churn>(&log);
    host.Step(0.1f);
    // The newcomer wakes inside AddComponent but gets no Start, Update or LateUpdate in the frame
    // that added it.
    EXPECT_EQ(TakeLog(), (Log{"churn", "new:Awake", "new:OnEnable"}));
    host.Step(0.1f);
    // Start comes before the frame's first Update. Churn then removes itself in the middle of the
    // pass, and the recorder behind it must still get its turn.
    EXPECT_EQ(TakeLog(), (Log{"new:Start", "churn", "new:Update", "new:LateUpdate"}));
    host.Step(0.1f);
    EXPECT_EQ(TakeLog(), (Log{"new:Update", "new:LateUpdate"}));
    EXPECT_EQ(object->GetComponents<Behaviour>().size(), 1u);
}

struct Throwing : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, FailingCallbackDoesNotStopTheFrame) {
    // Made first, so its exception comes before the good recorder's Update and would cut that off
    // if it ended the pass.
    GameObject::Create("bad")->AddComponent<Throwing>();
    GameObject::Create("good")->AddComponent<Recorder>(&log, "g");
    host.Step(0.1f);
    EXPECT_EQ(TakeLog(), (Log{"g:Awake", "g:OnEnable", "g:Start", "g:Update", "g:LateUpdate"}));
}

}  // namespace
}  // namespace engine::testing
