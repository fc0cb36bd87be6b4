/*
 * Follows a MonoSingleton through three objects: the first becomes the instance, the second is
 * destroyed with its object at the end of the frame, and the third takes over once the first is
 * gone.
 */
#include "core/mono_singleton.h"

#include <gtest/gtest.h>

#include "engine/host.h"

namespace game {
namespace {

class Manager : public MonoSingleton<Manager> {
public:
    void Awake() override {
        MonoSingleton::Awake();
        ranToEnd = true;  // a duplicate keeps running its override
    }
    bool ranToEnd = false;
};

TEST(MonoSingletonTest, FirstInstanceWinsAndDuplicateDestroysItsObject) {
    engine::Host host;
    auto* firstObject = engine::GameObject::Create("first");
    Manager* first = firstObject->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance().Get(), first);

    auto* secondObject = engine::GameObject::Create("second");
    engine::Ref<engine::GameObject> secondRef = secondObject;
    Manager* second = secondObject->AddComponent<Manager>();
    EXPECT_TRUE(second->ranToEnd);
    EXPECT_TRUE(secondRef.Alive());  // destroyed only at the end of the frame
    host.Step(1.0f / 60);
    EXPECT_FALSE(secondRef.Alive());
    EXPECT_EQ(Manager::Instance().Get(), first);

    engine::Destroy(firstObject);
    host.Step(1.0f / 60);
    // The destroyed first instance still counts as set, yet the reference tests false. The next
    // Awake must treat that state as vacant.
    EXPECT_TRUE(Manager::Instance().IsSet());
    EXPECT_FALSE(Manager::Instance());

    Manager* third = engine::GameObject::Create("third")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance().Get(), third);
}

}  // namespace
}  // namespace game
