/*
 * Exercises PoolManager, which keeps one pool per template and gets objects back either by Release
 * or by their own deactivation. Prewarm, its asynchronous form and TrimInactive adjust the idle
 * objects in limited steps, and GetInactiveCount is the main measure of the result. Objects are
 * destroyed at the end of a frame, so tests step the host before they check for that.
 */
#include "core/pool/pool_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"
#include "engine/tasks/cancellation.h"
#include "task_outcome.h"

namespace game {
namespace {

constexpr float kManagerFrame = 1.0f / 60;

struct Enemy : engine::Behaviour {
    // Counts initializer runs for each object, so a test can tell one run from none or several and
    // see that the template itself was left alone.
    int initialised = 0;
};
// Never added to the template, so asking for it stands for a request of the wrong kind.
struct Absent : engine::Behaviour {};

void Initialise(Enemy* enemy) {
    ++enemy->initialised;
}

Enemy* MakeTemplate() {
    return engine::GameObject::Create("enemy")->AddComponent<Enemy>();
}

// A host with a pool manager and one template.
struct PoolScene {
    engine::GameObject* Template() const { return enemy->gameObject(); }
    // Keeps all n objects out at the same time, so none can be handed out twice.
    std::vector<engine::GameObject*> Take(int n) {
        std::vector<engine::GameObject*> taken;
        for (int i = 0; i < n; ++i) taken.push_back(manager->Get(Template()));
        return taken;
    }

    engine::Host host;
    PoolManager* manager = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    Enemy* enemy = MakeTemplate();
};

// Gives each test one scene. The cap and trim tests use plain TEST instead and build a PoolScene
// for every row, since idle objects from one row would change the next.
class PoolManagerTest : public ::testing::Test, protected PoolScene {};

TEST_F(PoolManagerTest, DeactivatedObjectReturnsByItself) {
    engine::GameObject* first = manager->Get(Template(), {1, 2, 3});
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, Template());
    EXPECT_EQ(first->transform()->position(), engine::Vector3(1, 2, 3));
    // No Release is called: deactivating the object is enough to make it idle again.
    first->SetActive(false);
    EXPECT_EQ(manager->GetInactiveCount(Template()), 1);

    engine::GameObject* again = manager->Get(Template());
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(manager->GetInactiveCount(Template()), 0);
}

TEST_F(PoolManagerTest, ReleaseOfAnInactiveObjectQueuesItOnce) {
    Template()->SetActive(false);  // clones start inactive and never call back
    engine::GameObject* made = manager->Get(Template());
    ASSERT_FALSE(made->activeSelf());
    manager->Release(made);
    manager->Release(made);
    EXPECT_EQ(manager->GetInactiveCount(Template()), 1);
    EXPECT_EQ(manager->Get(Template()), made);
    EXPECT_EQ(manager->GetInactiveCount(Template()), 0);
}

TEST_F(PoolManagerTest, PrewarmTopsUpInSteps) {
    // Ten is the target and four the most made per call, so the calls return 4, 4, 2 and then 0.
    for (int expected : {4, 4, 2, 0}) {
        EXPECT_EQ(manager->Prewarm<Enemy>(enemy, 10, Initialise, 4), expected);
    }
    EXPECT_EQ(manager->GetInactiveCount(Template()), 10);
    std::vector<engine::GameObject*> all = Take(10);
    // The initializer ran once when the object was made and not again when it was taken.
    for (engine::GameObject* object : all) EXPECT_EQ(object->GetComponent<Enemy>()->initialised, 1);
    EXPECT_EQ(enemy->initialised, 0);
}

TEST(PoolManagerCapTest, PrewarmStopsAtTheSharedCap) {
    struct Case {
        int elsewhere;
        int made;
    };
    // The cap covers all pools of a manager: with 126 idle elsewhere only 2 of the 10 fit under
    // 128, and with 128 none do.
    for (const Case& c : {Case{126, 2}, Case{128, 0}, Case{0, 10}}) {
        SCOPED_TRACE(c.elsewhere);
        PoolScene scene;
        Enemy* other = MakeTemplate();
        EXPECT_EQ(scene.manager->Prewarm<Enemy>(other, c.elsewhere, nullptr, 1000), c.elsewhere);
        EXPECT_EQ(scene.manager->Prewarm<Enemy>(scene.enemy, 10, Initialise, 10), c.made);
    }
}

TEST(PoolManagerTrimTest, TrimInactiveDestroysSurplusIdleObjects) {
    struct Case {
        int idle;
        int maxRetained;
        int maxToRemove;
        int removed;
    };
    // The result is the smaller of the surplus and the removal limit. Six idle with 2 retained is
    // a surplus of 4, limited to 3; four idle leaves a surplus of 2. A negative retained count
    // does not prevent trimming, while a negative limit removes nothing.
    for (const Case& c : {Case{6, 2, 3, 3}, Case{4, 2, 3, 2}, Case{4, -1, 2, 2}, Case{4, 0, -1, 0}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.idle << " idle, TrimInactive(" << c.maxRetained << ", " << c.maxToRemove << ")");
        PoolScene scene;
        scene.manager->Prewarm<Enemy>(scene.enemy, c.idle, nullptr, c.idle);
        EXPECT_EQ(scene.manager->TrimInactive(scene.Template(), c.maxRetained, c.maxToRemove), c.removed);
        EXPECT_EQ(scene.manager->GetInactiveCount(scene.Template()), c.idle - c.removed);
        // The idle count falls at once, but the pool's total is read only after the frame in which
        // the objects are destroyed.
        scene.host.Step(kManagerFrame);
        EXPECT_EQ(scene.manager->GetPool(scene.Template())->Count(), c.idle - c.removed);
    }
}

TEST_F(PoolManagerTest, PrewarmAsyncMakesOneStepAFrame) {
    engine::Task<void> task = manager->PrewarmAsync<Enemy>(enemy, 10, Initialise, 4);
    for (int idle : {4, 8, 10}) {
        EXPECT_EQ(manager->GetInactiveCount(Template()), idle);
        // Completion comes with the last two objects, in the same frame, so no empty step follows.
        EXPECT_EQ(task.IsCompleted(), idle == 10);
        host.Step(kManagerFrame);
    }
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(PoolManagerTest, CanceledOrOrphanedPrewarmAsyncEndsNormally) {
    engine::CancellationTokenSource source;
    std::string canceled;
    engine::Task<void> watched =
        testing::Watch(manager->PrewarmAsync<Enemy>(enemy, 10, Initialise, 4, source.Token()), &canceled);
    source.Cancel();
    host.Step(kManagerFrame);
    // Cancellation ends this task without an exception and keeps the first step's four objects.
    EXPECT_EQ(canceled, "done");
    EXPECT_EQ(manager->GetInactiveCount(Template()), 4);

    Enemy* other = MakeTemplate();
    std::string orphaned;
    engine::Task<void> watchedOrphan =
        testing::Watch(manager->PrewarmAsync<Enemy>(other, 10, Initialise, 4), &orphaned);
    // The task is still waiting with six objects to make. It must notice that the manager is gone
    // and end normally.
    engine::DestroyImmediate(manager->gameObject());
    host.Step(kManagerFrame);
    EXPECT_EQ(orphaned, "done");
}

TEST_F(PoolManagerTest, TryGetExistingTakesOnlyIdleObjectsOfTheKind) {
    engine::GameObject* instance = nullptr;
    Enemy* found = nullptr;
    EXPECT_FALSE(manager->TryGetExisting(Template(), instance, found));  // no pool yet

    manager->Prewarm<Enemy>(enemy, 1, nullptr, 1);
    Absent* absent = nullptr;
    // A mismatch must leave the object idle and the output null, or the successful call below
    // would find nothing.
    EXPECT_FALSE(manager->TryGetExisting(Template(), instance, absent));
    EXPECT_EQ(instance, nullptr);
    EXPECT_EQ(manager->GetInactiveCount(Template()), 1);

    ASSERT_TRUE(manager->TryGetExisting(Template(), instance, found));
    EXPECT_TRUE(instance->activeSelf());
    EXPECT_EQ(found, instance->GetComponent<Enemy>());
    // The only idle object is out, and this method never makes a new one.
    EXPECT_FALSE(manager->TryGetExisting(Template(), instance, found));
}

TEST_F(PoolManagerTest, DestroyedIdleObjectIsNeverHandedOutAgain) {
    std::vector<engine::GameObject*> made = Take(2);
    engine::Ref<engine::GameObject> gone = made[1];
    for (engine::GameObject* object : made) manager->Release(object);
    engine::Destroy(gone.Get());
    host.Step(kManagerFrame);

    EXPECT_EQ(manager->GetPool(Template())->Count(), 1);
    // Only the live object may come back. The Get after it has to clone, although two objects were
    // released.
    EXPECT_EQ(manager->Get(Template()), made[0]);
    engine::GameObject* fresh = manager->Get(Template());
    EXPECT_TRUE(engine::IsAlive(fresh));
    EXPECT_NE(fresh, made[0]);
}

TEST_F(PoolManagerTest, FailingInitializerStillLeavesTheObjectIdle) {
    auto fail = [](Enemy*) { throw std::runtime_error("broken"); };
    // The exception from the first object ends the batch of three, so one object exists. It must
    // still reach the idle queue, or the pool would lose it.
    EXPECT_THROW(manager->Prewarm<Enemy>(enemy, 3, fail, 3), std::runtime_error);
    EXPECT_EQ(manager->GetInactiveCount(Template()), 1);
    EXPECT_TRUE(manager->Get(Template())->activeSelf());
}

TEST_F(PoolManagerTest, ACopyOfAPooledObjectBelongsToNoPool) {
    engine::GameObject* pooled = manager->Get(Template());
    // Fills the cache before copying, so that the check below can show the copy finding its own
    // Enemy and not the original's.
    pooled->GetComponent<ReturnToMyPool>()->GetCachedComponent<Enemy>();
    engine::GameObject* copy = engine::Instantiate(*pooled);
    auto* copyEntry = copy->GetComponent<ReturnToMyPool>();
    ASSERT_NE(copyEntry, nullptr);
    EXPECT_TRUE(copyEntry->pool.expired());
    EXPECT_EQ(copyEntry->GetCachedComponent<Enemy>(), copy->GetComponent<Enemy>());

    // Without a pool, deactivation has nowhere to return the copy, so the idle count stays at 0.
    copy->SetActive(false);
    EXPECT_EQ(manager->GetInactiveCount(Template()), 0);
}

TEST_F(PoolManagerTest, MissingTemplatesAnswerNothing) {
    engine::Ref<Enemy> gone = MakeTemplate();
    engine::DestroyImmediate(gone->gameObject());
    EXPECT_EQ(manager->Get(nullptr), nullptr);
    // The pointer is not null but its object is destroyed, so a plain null check would not be
    // enough here.
    EXPECT_EQ(manager->Get(gone.Raw()), nullptr);
    EXPECT_EQ(manager->Prewarm<Enemy>(gone.Raw(), 4, nullptr, 4), 0);
    EXPECT_EQ(manager->TrimInactive(nullptr, 0, 4), 0);
    EXPECT_EQ(manager->GetInactiveCount(nullptr), 0);
    manager->Release(nullptr);
}

TEST_F(PoolManagerTest, ManagerAndPooledObjectsSurviveSceneLoads) {
    engine::GameObject* made = manager->Get(Template());
    EXPECT_EQ(manager->gameObject()->scene()->name(), engine::SceneRegistry::kDontDestroyOnLoadName);
    EXPECT_EQ(made->scene()->name(), engine::SceneRegistry::kDontDestroyOnLoadName);
}

}  // namespace
}  // namespace game
