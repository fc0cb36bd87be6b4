/*
 * Sends slash animation events to two bosses' event components and checks where the effect copies
 * appear, what they are parented to and, for the paladin, how long they last. MakeEvents poses the
 * fixture's objects and wires the templates into the component under test; Show then sends one
 * event and finds the resulting copy by name. The templates have to be wired before the first
 * event is sent.
 */
#include <gtest/gtest.h>

#include "enemies/bosses/boss_attack_events.h"
#include "engine/fx/particle_system.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"

namespace game {
namespace {

// A boss turned a quarter about +y at (2, 0, 3) whose model, a node under it, carries the slash events;
// the two effect templates lie asleep under a holder at their own local poses.
class BossSlashEventsTest : public ::testing::Test {
protected:
    template <class Events>
    Events* MakeEvents() {
        boss->transform()->SetPosition({2, 0, 3});
        // The quarter turn sends the boss's +z to world +x, so an offset applied without his
        // rotation would end at a different point and be noticed.
        boss->transform()->SetRotation(engine::VectorMath::Euler(0, 90, 0));
        model->SetParent(boss, false);
        model->transform()->SetLocalPosition({0, 0.5f, 0});
        // Under an inactive holder the templates are inactive in the hierarchy, so a copy is
        // active in the hierarchy only if it was placed outside the holder.
        holder->SetActive(false);
        for (engine::GameObject* vfx : {first, second}) vfx->SetParent(holder, false);
        first->transform()->SetLocalPosition({0.25f, 1, 0});
        second->transform()->SetLocalPosition({-0.25f, 1, 0.5f});
        auto* events = model->AddComponent<Events>();
        events->firstSlashVfx.SetTarget(first);
        events->secondSlashVfx.SetTarget(second);
        return events;
    }

    struct Slash {
        const char* event;
        const engine::GameObject* vfx;
    };
    // The copy of the slash's effect its event showed, renamed "shown" so that the next is told apart;
    // nullptr when the event is not answered or shows nothing.
    static engine::GameObject* Show(SlashAttackEvents& events, const Slash& slash) {
        if (!events.ReceiveAnimationEvent(slash.event)) return nullptr;
        engine::GameObject* copy = engine::GameObject::Find(slash.vfx->name() + "(Clone)");
        // The paladin's third slash uses the second template again; under its old name, the second
        // slash's copy could be found in place of the third's.
        if (copy != nullptr) copy->SetName("shown");
        return copy;
    }

    // Declared ahead of the objects because members are initialised in this order, so the host
    // exists by the time GameObject::Create runs.
    engine::TestHost host{{.frameSeconds = 0.125f}};
    engine::GameObject* boss = engine::GameObject::Create("Boss");
    engine::GameObject* model = engine::GameObject::Create("Model");
    engine::GameObject* holder = engine::GameObject::Create("FxTemplates");
    engine::GameObject* first = engine::GameObject::Create("FirstSlash");
    engine::GameObject* second = engine::GameObject::Create("SecondSlash");
};

TEST_F(BossSlashEventsTest, ThePaladinsThreeSlashesShowTheirEffectsAtTheTemplatePosesUnderTheModel) {
    auto* paladin = MakeEvents<PaladinAttackEvents>();
    for (const Slash& slash : {Slash{"OnFirstSlashStart", first}, Slash{"OnSecondSlashStart", second},
                               Slash{"OnThirdSlashStart", second}}) {
        SCOPED_TRACE(slash.event);
        const engine::GameObject* copy = Show(*paladin, slash);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->transform()->parent(), model->transform());
        EXPECT_EQ(copy->transform()->localPosition(), slash.vfx->transform()->localPosition());
        EXPECT_TRUE(copy->activeInHierarchy());
    }
    // At 0.125 s a frame, 15 steps make 1.875 s, just short of the lifetime; the two further steps
    // make 2.125 s, just past it.
    for (int frame = 0; frame < 15; ++frame) host.Step();
    EXPECT_NE(engine::GameObject::Find("shown"), nullptr);
    for (int frame = 0; frame < 2; ++frame) host.Step();
    EXPECT_EQ(engine::GameObject::Find("shown"), nullptr) << "gone after their lifetime of 2 s";
}

TEST_F(BossSlashEventsTest, TheArchangelsTwoSlashesShowTheirEffectsAtTheOffsetFromTheBoss) {
    auto* archangel = MakeEvents<ArchangelAttackEvents>();
    EXPECT_FALSE(archangel->HandlesAnimationEvent("OnThirdSlashStart"));
    for (const Slash& slash : {Slash{"OnFirstSlashStart", first}, Slash{"OnSecondSlashStart", second}}) {
        SCOPED_TRACE(slash.event);
        const engine::GameObject* copy = Show(*archangel, slash);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->transform()->parent(), nullptr);
        // Turning (0, 1, 1) with the boss gives (1, 1, 0), and adding his position (2, 0, 3) gives
        // (3, 1, 3); the templates' own local positions play no part.
        EXPECT_NEAR(glm::distance(copy->transform()->position(), engine::Vector3(3, 1, 3)), 0.0f, 1e-5f)
            << "(0, 1, 1) in the boss's space";
        EXPECT_NEAR(engine::VectorMath::Angle(copy->transform()->rotation(), boss->transform()->rotation()),
                    0.0f, 0.1f);
    }
}

}  // namespace
}  // namespace game
