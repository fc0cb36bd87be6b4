/*
 * Opens the egg popup through a real layer manager and follows its sequence of cards frame by
 * frame. Open registers a creator for the popup, turns pet ids into rolls and collects what the
 * close callback reports. The tests then step the host until the claim or skip button can be
 * pressed. The callback's flag asks for a summary, and its value depends on the number of eggs and
 * on the button used. Frame counts assume 60 steps to a second, so a half-second opening takes
 * about 30.
 */
#include "screens/pets/ui_popup_open_egg_pet.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "pets/pet_roll_result.h"
#include "screens/pets/pet_screen_fixture.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// The egg animator: a rest pose and, unless told otherwise, the half-second opening.
engine::anim::AnimatorControllerPtr EggController(bool withOpening) {
    // The explicit array keeps a single state as a list with one object. Plain braces could be
    // read as the object itself, and the opening state could then not be appended.
    nlohmann::json states = nlohmann::json::array({{{"name", "idle"}, {"length", 1.0}, {"loop", true}}});
    if (withOpening) states.push_back({{"name", "open_egg"}, {"length", 0.5}});
    return engine::anim::AnimatorController::Read({{"name", "Egg"}, {"states", states}});
}

// The popup opened through the layer manager with its buttons, card and, unless told otherwise, an egg
// animator; pet 6 has no unlock icon.
class UIPopupOpenEggPetTest : public testing::PetScreenTest {
protected:
    // The catalogue hands out const definitions, so the icon of pet 6 is removed through a cast.
    // It has to happen before a popup opens, because the popup decides by the icon whether a card
    // is shown or passed.
    UIPopupOpenEggPetTest() {
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;
        layers->layerReferenceSO = std::make_shared<testing::LayerCatalogue>();
        const_cast<PetDefinitionSO*>(Catalogue().GetPet(6))->UnlockIcon = {};
    }

    // May be called more than once in a test, after the popup before it was closed. An ASSERT in
    // here leaves only this helper.
    void Open(std::vector<int32_t> petIds, std::optional<engine::anim::AnimatorControllerPtr> egg,
              float animatorSpeed = 1.0f) {
        auto catalogue = std::static_pointer_cast<testing::LayerCatalogue>(layers->layerReferenceSO);
        // Registered again on each call because the lambda refers to this call's parameters. The
        // popup therefore has to be built before Open returns, which the steps below see to.
        catalogue->Add(LayerType::PopupOpenEggPet, [&](engine::GameObject& o, LayerType) -> LayerBase* {
            auto* shown = o.AddComponent<UIPopupOpenEggPet>();
            o.AddComponent<engine::RectTransform>();
            shown->skipButton = Add<engine::Button>(&o, "Skip");
            shown->claimButton = Add<engine::Button>(&o, "Claim");
            engine::GameObject* card = Node(&o, "Card");
            shown->itemReward = card->GetComponent<engine::RectTransform>();
            shown->petCardBackground = Add<engine::Image>(card, "Background");
            shown->petCardIcon = Add<engine::Image>(card, "Icon");
            // With nullopt the popup has no animator at all. That is a different case from an
            // animator whose controller lacks the opening state.
            if (egg) {
                auto* animator = card->AddComponent<engine::anim::Animator>();
                animator->SetController(*egg);
                animator->SetSpeed(animatorSpeed);
                shown->openEggAnimator = animator;
            }
            return shown;
        });
        std::vector<PetRollResult> rolls;
        // The rolls keep the order of the ids, so shownRollIndex can be read as a position in
        // petIds.
        for (int32_t id : petIds) rolls.push_back(PetRollResult{.PetId = id, .Shards = 10, .SummonLevel = 1});
        // Each call is appended instead of overwriting a flag, so comparing the list with one
        // element also proves that the callback ran exactly once.
        layers->ShowPopupOpenEggPet(
            std::make_shared<const std::vector<PetRollResult>>(std::move(rolls)),
            engine::Delegate<bool>::Closure([this](bool summary) { closed.push_back(summary); }));
        host_.Step(3);
        popup = dynamic_cast<UIPopupOpenEggPet*>(layers->GetLayerBase(LayerType::PopupOpenEggPet));
        ASSERT_NE(popup, nullptr);
    }
    bool ClaimShown() const { return popup->claimButton->gameObject()->activeSelf(); }
    bool SkipShown() const { return popup->skipButton->gameObject()->activeSelf(); }
    float CardScale() const { return popup->itemReward->gameObject()->transform()->localScale().x; }

    LayerManager* layers = nullptr;
    UIPopupOpenEggPet* popup = nullptr;
    std::vector<bool> closed;
};

TEST_F(UIPopupOpenEggPetTest, OneEggShowsItsCardThenTheClaimWhichAsksForTheSummary) {
    Open({3}, EggController(true));
    EXPECT_FALSE(SkipShown()) << "a single egg";
    EXPECT_FALSE(ClaimShown());
    EXPECT_EQ(popup->petCardIcon->sprite(), "pets/icon");
    EXPECT_TRUE(popup->petCardIcon->enabled());
    EXPECT_EQ(CardScale(), 1.0f);
    // One egg needs about 30 frames for its opening, so 60 leave room without hiding a popup that
    // waits for its timeout.
    ASSERT_TRUE(host_.StepUntil([this] { return ClaimShown(); }, 60));
    popup->claimButton->Press();
    host_.Step(3);
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_FALSE(popup->rolls()) << "the rolls are forgotten before the callback";
}

// Ten eggs: a claim after the last reports false, a skip during the third true.
TEST_F(UIPopupOpenEggPetTest, TenEggsClosedByClaimReportFalseAndBySkipTrue) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skip" : "claim");
        // The first round left its own report in the list, which would fail the comparison with
        // one element.
        closed.clear();
        Open(std::vector<int32_t>(10, 2), EggController(true));
        EXPECT_TRUE(SkipShown());
        if (skip) {
            // The index counts from 0, so 2 is the third egg. Two openings of half a second pass
            // before it, about 60 frames of the 120 allowed.
            ASSERT_TRUE(host_.StepUntil([this] { return popup->shownRollIndex() == 2; }, 120));
            popup->skipButton->Press();
        } else {
            // Ten openings take about 5 seconds, or 300 frames. The limit of 600 is twice that.
            ASSERT_TRUE(host_.StepUntil([this] { return ClaimShown(); }, 10 * 60));
            EXPECT_EQ(popup->shownRollIndex(), 9);
            EXPECT_FALSE(SkipShown());
            popup->claimButton->Press();
        }
        host_.Step(3);
        EXPECT_EQ(closed, std::vector<bool>{skip});
    }
}

// Without the opening state the first card shows and the claim comes at once; a pet without unlock
// icon is emptied, shrunk and passed in the same step.
TEST_F(UIPopupOpenEggPetTest, AMissingStateOffersTheClaimAtOnceAndAPetWithoutIconIsPassed) {
    // Pet 6 at index 0 is passed and pet 3 at index 1 gets the claim at once, so pet 4 is not
    // reached. All this must have happened within the three frames of Open.
    Open({6, 3, 4}, EggController(false));
    EXPECT_TRUE(ClaimShown());
    EXPECT_EQ(popup->shownRollIndex(), 1) << "pet 6 was passed, pet 3 stays";
    EXPECT_EQ(popup->petCardIcon->sprite(), "pets/icon");
    EXPECT_TRUE(SkipShown()) << "the skip keeps its state";

    // Closes the first popup before another is opened with pet 6 alone. There no roll is left to
    // move on to, so the emptied card stays and the claim is offered.
    popup->claimButton->Press();
    host_.Step(3);
    Open({6}, EggController(true));
    EXPECT_TRUE(ClaimShown());
    EXPECT_FALSE(popup->petCardIcon->enabled());
    EXPECT_EQ(popup->petCardIcon->sprite(), "");
    EXPECT_EQ(CardScale(), 0.0f);
}

// A disabled popup stops its sequence and ignores both buttons until initialised again.
TEST_F(UIPopupOpenEggPetTest, DisablingStopsTheSequenceAndSilencesTheButtons) {
    Open({2, 3, 4}, EggController(true));
    popup->gameObject()->SetActive(false);
    EXPECT_FALSE(popup->isSequenceRunning());
    // Enabling the object again must not restart anything. The 120 frames would be enough for all
    // three openings, so an index still at 0 shows that the sequence is really gone.
    popup->gameObject()->SetActive(true);
    host_.Step(120);
    EXPECT_EQ(popup->shownRollIndex(), 0);
    EXPECT_FALSE(ClaimShown());
    popup->skipButton->Press();
    popup->claimButton->Press();
    host_.Step(3);
    EXPECT_TRUE(closed.empty());
}

// A stuck animator (speed 0) still reaches the claim: each egg waits its clip and 2 s at most.
TEST_F(UIPopupOpenEggPetTest, AStuckEggAnimatorStillReachesTheClaim) {
    Open({2, 3}, EggController(true), 0.0f);
    EXPECT_FALSE(ClaimShown());
    // The limit for one egg is 0.5 s for the clip plus 2 s, or 150 frames, so after 120 the first
    // egg is still waiting.
    host_.Step(2 * 60);
    EXPECT_FALSE(ClaimShown()) << "the first egg waits 2.5 s";
    // Two eggs need 5 s, or 300 frames. The 120 already run and these 240 cover that, while a
    // popup relying on the animator alone would never get there.
    EXPECT_TRUE(host_.StepUntil([this] { return ClaimShown(); }, 4 * 60));
    EXPECT_EQ(popup->shownRollIndex(), 1);
}

}  // namespace
}  // namespace game
