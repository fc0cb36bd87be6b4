#include "core/pool/pool_holder.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/host.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;

struct Shot : engine::Behaviour {};

class PoolHolderTest : public ::testing::Test {
protected:
    static Shot* MakeTemplate(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<Shot>();
    }
    Shot* Get(std::string_view key = {}, engine::Transform* parent = nullptr,
              engine::Vector3 position = engine::Vector3(0.0f)) {
        return holder->Get(shot, parent, position, engine::IdentityRotation(), key);
    }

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
    EXPECT_EQ(made->name(),
              "Shot-(PoolElement_No." + std::to_string(shot->gameObject()->GetInstanceID()) + ")");
    EXPECT_EQ(made->transform()->parent(), first);

    holder->Release(made);
    EXPECT_FALSE(made->gameObject()->activeSelf());
    EXPECT_EQ(made->transform()->parent(), first);  // stays where it was released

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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shot* made = Get(c.getKey);
        holder->Release(made, c.releaseKey);
        Shot* next = Get(c.nextGetKey);
        EXPECT_EQ(next == made, c.sameObject);
        if (c.sameObject) {
            EXPECT_EQ(next->name(), holder->ResolveKey(*shot, c.nextGetKey));
        }
    }
}

TEST_F(PoolHolderTest, DoubleReleaseQueuesOnce) {
    Shot* made = Get();
    holder->Release(made);
    holder->Release(made);
    EXPECT_EQ(Get(), made);
    EXPECT_NE(Get(), made);
}

TEST_F(PoolHolderTest, IdleLimitDestroysTheSurplus) {
    holder->SetMaxSize(shot, 2);
    Shot* made[] = {Get(), Get(), Get()};
    engine::Ref<Shot> third = made[2];
    for (Shot* object : made) holder->Release(object);
    host.Step(kFrame);
    EXPECT_FALSE(third);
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
    host.Step(kFrame);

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
    EXPECT_NE(Get(), nullptr);
}

TEST_F(PoolHolderTest, HolderAndItsObjectsSurviveSceneLoads) {
    host.Step(kFrame);
    EXPECT_EQ(holder->gameObject()->scene()->name(), engine::SceneRegistry::kDontDestroyOnLoadName);
}

}  // namespace
}  // namespace game
