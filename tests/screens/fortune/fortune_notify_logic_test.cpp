// The Fortune badges of the menu buttons over the real service: what lights them, the other wheel's badge,
// and the poll that puts an ended wheel's badge out without any event.
#include "screens/fortune/fortune_notify_logic.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "screens/fortune/fortune_screen_fixture.h"
#include "ui/notify/notify_element.h"
#include "ui/notify/notify_factory.h"

namespace game {
namespace {

class FortuneNotifyLogicTest : public testing::FortuneScreenTest {
protected:
    void SetTokens(int32_t amount) {
        // Empties the balance first so that each case starts from zero. The second half accepts a
        // consume that returns false because there was nothing to take.
        ASSERT_TRUE(service->TryConsumeSpinToken(service->GetSpinTokenAmount()) ||
                    service->GetSpinTokenAmount() == 0);
        if (amount > 0) GiveTokens(amount);
    }
};

TEST_F(FortuneNotifyLogicTest, AnAffordableSpinLightsTheRunningWheelsBadgeOnly) {
    FortuneEquipmentNotifyLogic equipment;
    FortunePetNotifyLogic pet;
    EXPECT_EQ(equipment.type, NotifyKeyName::FortuneEquipment);
    EXPECT_EQ(pet.type, NotifyKeyName::FortunePet);
    EXPECT_FLOAT_EQ(equipment.PollInterval(), 5.0f);
    const struct {
        int32_t cost;
        int32_t tokens;
        // The badge needs at least one token and at least the cost: a free spin is tried with one
        // token, 4 of 5 stays dark, and exactly 5 of 5 lights.
        bool on;
    } cases[] = {{0, 1, true}, {1, 1, true}, {5, 4, false}, {5, 5, true}, {1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cost " << c.cost << ", tokens " << c.tokens);
        config->SingleSpinCost = c.cost;
        SetTokens(c.tokens);
        EXPECT_EQ(equipment.Evaluate(), c.on);
        EXPECT_FALSE(pet.Evaluate()) << "the pet wheel does not run";
    }
    State(FortuneType::Pet).TotalSuccessfulSpins = 30;
    EXPECT_FALSE(pet.Evaluate()) << "whatever the pet state holds";
    FortuneRuntime::Service.reset();
    EXPECT_FALSE(equipment.Evaluate()) << "no service";
}

TEST_F(FortuneNotifyLogicTest, TheBadgeGoesOutWithinFiveSecondsOfTheEndWithoutAnyEvent) {
    // The element finds its logic by key name, so the logic is registered before the badge wakes.
    NotifyFactory::Register<FortuneEquipmentNotifyLogic>();
    GiveTokens(3);
    engine::GameObject* object = engine::GameObject::Create("badge");
    object->SetActive(false);
    auto* badge = object->AddComponent<NotifyElement>();
    badge->keyName = NotifyKeyName::FortuneEquipment;
    badge->notifyImge = object->AddComponent<engine::Image>();
    object->SetActive(true);
    host_.Step();
    ASSERT_TRUE(badge->IsShowing());

    // Only the clock moves past the end; nothing syncs the service or raises an event, which
    // leaves the poll as the way to notice.
    SetClock(kEquipmentEnd + 1);
    // Adding 0.5 rounds to the nearest whole number, so a quotient of 59.99 gives 60 and not 59.
    const int framesPerSecond = static_cast<int>(1.0f / host_.frameSeconds() + 0.5f);
    host_.Step(framesPerSecond * 3);
    EXPECT_TRUE(badge->IsShowing()) << "not asked again yet";
    // Three seconds plus two and one frame passes the five-second poll interval.
    host_.Step(framesPerSecond * 2 + 1);
    EXPECT_FALSE(badge->IsShowing());
}

}  // namespace
}  // namespace game
