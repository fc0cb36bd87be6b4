/*
 * Exercises MonoPool, which clones a template and reuses the clones in setup passes. A pass opens
 * with BeginSetup, draws objects with Get and closes with EndSetup; Holder lists what the pool
 * owns and Data what the current pass has handed out. The asynchronous tests advance the host
 * frame by frame to see when clones appear.
 */
#include "core/pool/mono_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/scene/destroy.h"

namespace game {
namespace {

struct Item : engine::Behaviour {};

// Keeps what an awaited GetAsync answers, or its failure text.
struct Answer {
    bool done = false;
    Item* item = nullptr;
    std::string failure;
};

// Awaits the task and stores its result or its exception text, so a test can inspect the outcome
// between frames. The done flag is set last on both paths, and the answer must outlive the
// returned task.
engine::Task<void> Collect(engine::Task<Item*> task, Answer* answer) {
    try {
        answer->item = co_await std::move(task);
    } catch (const std::exception& error) {
        answer->failure = error.what();
    }
    answer->done = true;
}

class MonoPoolTest : public ::testing::Test {
protected:
    // Runs one setup pass of n items and answers them.
    std::vector<Item*> Pass(int n, engine::Transform* parent = nullptr) {
        std::vector<Item*> items;
        pool.BeginSetup();
        for (int i = 0; i < n; ++i) items.push_back(pool.Get(true, parent));
        pool.EndSetup();
        return items;
    }
    static bool Active(const Item* item) { return item->gameObject()->activeSelf(); }

    // Declared first because the objects below are created in it. Members are destroyed in reverse
    // order, so the pool also goes before the host.
    engine::Host host;
    engine::Transform* list = engine::GameObject::Create("list")->transform();
    Item* itemTemplate = engine::GameObject::Create("item")->AddComponent<Item>();
    MonoPool<Item> pool{itemTemplate, list};
};

TEST_F(MonoPoolTest, PassesReuseOwnedObjectsAndCloneOnlyTheShortfall) {
    const std::vector<Item*> three = Pass(3);
    ASSERT_EQ(pool.Holder().size(), 3u);
    for (Item* item : three) {
        EXPECT_NE(item, itemTemplate);
        EXPECT_EQ(item->transform()->parent(), list);
        EXPECT_TRUE(Active(item));
    }

    const std::vector<Item*> two = Pass(2);
    EXPECT_EQ(two, std::vector<Item*>(three.begin(), three.begin() + 2));  // in the order they were cloned
    EXPECT_FALSE(Active(three[2]));
    EXPECT_EQ(pool.Data().size(), 2u);

    // Three objects are owned, so five Gets reuse those in their old order and clone two more.
    const std::vector<Item*> five = Pass(5);
    EXPECT_EQ(std::vector<Item*>(five.begin(), five.begin() + 3), three);
    EXPECT_EQ(pool.Holder().size(), 5u);
    for (Item* item : five) EXPECT_TRUE(Active(item));
}

TEST_F(MonoPoolTest, GetPlacesUnderTheGivenParentElseTheDefault) {
    auto* other = engine::GameObject::Create("other")->transform();
    EXPECT_EQ(Pass(1, other)[0]->transform()->parent(), other);
    EXPECT_EQ(Pass(1)[0]->transform()->parent(), list);

    engine::Ref<engine::Transform> gone = engine::GameObject::Create("gone")->transform();
    engine::DestroyImmediate(gone->gameObject());
    // A destroyed parent counts as none, so the object lands under the default list.
    EXPECT_EQ(Pass(1, gone.Raw())[0]->transform()->parent(), list);
}

TEST_F(MonoPoolTest, InitPoolAddsTheWholeCountUnlessEnoughAreOwned) {
    struct Case {
        int owned;
        int num;
        size_t ownedAfter;
    };
    // The count is added in full, not topped up: 3 owned and 5 asked gives 8. Nothing is added
    // once the pool owns at least the number asked, as with 5 and 5 or 6 and 2.
    for (const Case& c : {Case{0, 4, 4}, Case{3, 5, 8}, Case{5, 5, 5}, Case{6, 2, 6}}) {
        SCOPED_TRACE(::testing::Message() << c.owned << " owned, InitPool(" << c.num << ")");
        MonoPool<Item> fresh{itemTemplate, list};
        fresh.InitPool(c.owned);
        fresh.InitPool(c.num);
        EXPECT_EQ(fresh.Holder().size(), c.ownedAfter);
        for (const auto& item : fresh.Holder()) EXPECT_FALSE(Active(item.Get()));
    }
}

TEST_F(MonoPoolTest, GetFromHolderHandsOutAnObjectThePoolNoLongerOwns) {
    Item* loose = pool.GetFromHolder();
    ASSERT_NE(loose, nullptr);
    EXPECT_TRUE(pool.Holder().empty());
    pool.RePoolItem(loose);
    // The second return finds the object already owned and must not list it twice.
    pool.RePoolItem(loose);
    EXPECT_FALSE(Active(loose));
    ASSERT_EQ(pool.Holder().size(), 1u);

    // Taken in the middle of a pass, it is not handed out again by that pass.
    Pass(2);
    pool.BeginSetup();
    // Leaves one owned object for the two Gets that follow, so one of them has to be met by a
    // clone.
    Item* taken = pool.GetFromHolder();
    Item* first = pool.Get();
    Item* second = pool.Get();
    EXPECT_NE(first, taken);
    EXPECT_NE(second, taken);
    EXPECT_NE(first, second);
}

TEST_F(MonoPoolTest, ForgottenAndDestroyedObjectsLeaveLaterPasses) {
    const std::vector<Item*> items = Pass(3);
    pool.ReleaseItem(items[0]);
    EXPECT_TRUE(Active(items[0]));  // its owner hides it
    engine::DestroyImmediate(items[1]->gameObject());

    // Of the three objects, one was released and one destroyed. Only items[2] can be reused, and
    // the second Get clones.
    const std::vector<Item*> next = Pass(2);
    EXPECT_EQ(next[0], items[2]);
    EXPECT_NE(next[1], items[0]);
    EXPECT_NE(next[1], items[1]);
    EXPECT_EQ(pool.Holder().size(), 2u);
}

TEST_F(MonoPoolTest, MissingTemplateHandsOutOnlyOwnedObjects) {
    const std::vector<Item*> owned = Pass(1);
    engine::DestroyImmediate(itemTemplate->gameObject());
    pool.BeginSetup();
    EXPECT_EQ(pool.Get(), owned[0]);
    EXPECT_EQ(pool.Get(), nullptr);
    // Works on ownership, not on the pass: owned[0] comes out although this pass already handed it
    // out. After that nothing is owned and nothing can be cloned.
    EXPECT_EQ(pool.GetFromHolder(), owned[0]);
    EXPECT_EQ(pool.GetFromHolder(), nullptr);
}

TEST_F(MonoPoolTest, AdoptedItemsAreOwnedAndInvokeVisitsThePass) {
    Item* placed = engine::GameObject::Create("placed")->AddComponent<Item>();
    // Adopted objects join the current pass as well, so Invoke visits them without a BeginSetup.
    pool.AddRangeData({placed});
    EXPECT_EQ(pool.Holder().size(), 1u);
    int visits = 0;
    pool.Invoke([&](Item* item) {
        EXPECT_EQ(item, placed);
        ++visits;
    });
    EXPECT_EQ(visits, 1);

    EXPECT_EQ(Pass(1)[0], placed);
    // Hides the objects but leaves them to the pool; Dispose then empties both lists.
    pool.ReleasePool();
    EXPECT_FALSE(Active(placed));
    pool.Dispose();
    EXPECT_TRUE(pool.Holder().empty());
    EXPECT_TRUE(pool.Data().empty());
}

TEST_F(MonoPoolTest, GetAsyncAnswersAFreeObjectAtOnceAndAClonedOneAFrameLater) {
    auto* elsewhere = engine::GameObject::Create("elsewhere")->transform();
    auto* other = engine::GameObject::Create("other")->transform();
    Item* owned = Pass(1, elsewhere)[0];
    pool.BeginSetup();

    Answer free;
    // The coroutine runs at the call until it first has to wait. A free object needs no wait, so
    // the answer is complete before any frame.
    engine::Task<void> first = Collect(pool.GetAsync(true, other), &free);
    EXPECT_TRUE(free.done);
    EXPECT_EQ(free.item, owned);
    EXPECT_EQ(owned->transform()->parent(), elsewhere);  // left where it was

    Answer cloned;
    engine::Task<void> second = Collect(pool.GetAsync(false, other), &cloned);
    EXPECT_FALSE(cloned.done);
    host.Step(1.0f / 60);
    ASSERT_TRUE(cloned.done);
    ASSERT_NE(cloned.item, nullptr);
    EXPECT_EQ(cloned.item->transform()->parent(), other);
    EXPECT_FALSE(Active(cloned.item));
    EXPECT_EQ(pool.Holder().size(), 2u);
    // Both the reused object and the clone count as handed out in this pass.
    EXPECT_EQ(pool.Data().size(), 2u);
}

TEST_F(MonoPoolTest, GetAsyncFailsWithoutATemplateToClone) {
    engine::DestroyImmediate(itemTemplate->gameObject());
    Answer answer;
    engine::Task<void> task = Collect(pool.GetAsync(), &answer);
    // The failure arrives without a frame passing, since there is nothing to clone and so nothing
    // to wait for.
    EXPECT_TRUE(answer.done);
    EXPECT_EQ(answer.item, nullptr);
    EXPECT_FALSE(answer.failure.empty());
}

TEST_F(MonoPoolTest, InitPoolAsyncClonesOneAFrame) {
    engine::Task<void> task = pool.InitPoolAsync(3);
    // The first clone is made inside the call itself, so one object is owned before any frame.
    // Each of the next two frames adds another.
    for (size_t owned : {1u, 2u, 3u}) {
        EXPECT_EQ(pool.Holder().size(), owned);
        host.Step(1.0f / 60);
    }
    EXPECT_TRUE(task.IsCompleted());
    // Three are already owned, so a second call has nothing to make and ends at once.
    EXPECT_TRUE(pool.InitPoolAsync(3).IsCompleted());
    EXPECT_EQ(pool.Holder().size(), 3u);
}

TEST_F(MonoPoolTest, WaitingTasksOutliveTheirPool) {
    auto owned = std::make_unique<MonoPool<Item>>(itemTemplate, list);
    engine::Task<void> filling = owned->InitPoolAsync(3);
    Answer answer;
    engine::Task<void> getting = Collect(owned->GetAsync(), &answer);
    // Destroys the pool before the frame that would continue the filling. Both tasks must still
    // complete, and the pending Get answers null.
    owned.reset();
    host.Step(1.0f / 60);
    EXPECT_TRUE(filling.IsCompleted());
    EXPECT_TRUE(answer.done);
    EXPECT_EQ(answer.item, nullptr);
}

}  // namespace
}  // namespace game
