/*
 * Checks how the chest popup steps through its rewards, when it offers the tap, and what it
 * reports to its opener on closing. Each test opens it through the layer manager with a list of
 * results and a chest animator built from JSON, then advances frames. The popup moves on when an
 * opening state ends, so a test plays that state itself and waits for the next reward or the tap
 * button. The callback's flag, true for skip and false for a tap, is collected in a list that also
 * reveals a second close.
 */
#include "screens/equipment/ui_popup_open_chess_equipment.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "data/records/key_type.h"
#include "engine/anim/animator_controller.h"
#include "offers/chest_open_result.h"
#include "support/merge_tab_fixture.h"

namespace game {
namespace {

engine::GameObject* ChestPart(engine::GameObject* parent, const char* name) {
    engine::GameObject* part = engine::GameObject::Create(name);
    part->SetParent(parent, false);
    part->AddComponent<engine::RectTransform>();
    return part;
}

// The chest animator's states: the rest pose, then the two openings of half a second.
engine::anim::AnimatorControllerPtr ChestController(bool withOpenings) {
    // The controller has triggers but no transitions, so setting a trigger alone does not leave
    // the looping rest pose.
    nlohmann::json states = nlohmann::json::array({{{"name", "New State"}, {"length", 1.0}, {"loop", true}}});
    if (withOpenings) {
        states.push_back({{"name", "chest"}, {"length", 0.5}});
        states.push_back({{"name", "chest 2"}, {"length", 0.5}});
    }
    return engine::anim::AnimatorController::Read({{"name", "Chest"},
                                                   {"parameters",
                                                    {{{"name", "open_silver_chest"}, {"type", "trigger"}},
                                                     {{"name", "open_gold_chest"}, {"type", "trigger"}}}},
                                                   {"states", states}});
}

// The popup opened through the layer manager from a template with its buttons, both reward panels and,
// unless told otherwise, a chest animator.
class UIPopupOpenChessEquipmentTest : public testing::MergeTabTest {
protected:
    // Returns void because the ASSERT at the end needs it; a failure there leaves only this
    // helper, not the calling test.
    void Open(std::vector<ChestOpenResult> results, std::optional<engine::anim::AnimatorControllerPtr> chest,
              float animatorSpeed = 1.0f) {
        auto catalogue = std::static_pointer_cast<testing::LayerCatalogue>(layers->layerReferenceSO);
        // The builder captures the chest and the speed by reference, so it may run only while Open
        // is still running.
        catalogue->Add(
            LayerType::PopupOpenChessEquipment, [&](engine::GameObject& o, LayerType) -> LayerBase* {
                auto* shown = o.AddComponent<UIPopupOpenChessEquipment>();
                o.AddComponent<engine::RectTransform>();
                shown->skipButton = ChestPart(&o, "Skip")->AddComponent<engine::Button>();
                shown->tapToContinueButton = ChestPart(&o, "Tap")->AddComponent<engine::Button>();
                shown->equipmentReward = ChestPart(&o, "Equipment");
                shown->itemReward = ChestPart(&o, "Ruby");
                shown->equipmentIcon = ChestPart(&o, "Icon")->AddComponent<engine::Image>();
                shown->itemQuantity = ChestPart(&o, "Quantity")->AddComponent<engine::Text>();
                if (chest) {
                    auto* animator = ChestPart(&o, "Chest")->AddComponent<engine::anim::Animator>();
                    animator->SetController(*chest);
                    animator->SetSpeed(animatorSpeed);
                    shown->chestAnimator = animator;
                }
                return shown;
            });
        layers->ShowPopupOpenChessEquipment(
            std::make_shared<const std::vector<ChestOpenResult>>(std::move(results)), KeyType::Silver,
            engine::Delegate<bool>::Closure([this](bool skipped) { closed.push_back(skipped); }));
        // Gives the manager a few frames to show the layer before it is looked up.
        host_.Step(3);
        popup = dynamic_cast<UIPopupOpenChessEquipment*>(
            layers->GetLayerBase(LayerType::PopupOpenChessEquipment));
        ASSERT_NE(popup, nullptr);
    }
    bool TapShown() const { return popup->tapToContinueButton->gameObject()->activeSelf(); }
    bool SkipShown() const { return popup->skipButton->gameObject()->activeSelf(); }
    // The controller's transition into the opening, which the test plays for it.
    void OpenChest() { popup->chestAnimator->Play("chest"); }

    UIPopupOpenChessEquipment* popup = nullptr;
    std::vector<bool> closed;
};

TEST_F(UIPopupOpenChessEquipmentTest, OneRewardOffersTheTapOnceItsOpeningEndsAndATapClosesWithFalse) {
    Open({ChestOpenResult::ForEquipment(10, RarityType::Rare)}, ChestController(true));
    EXPECT_FALSE(SkipShown()) << "a single reward";
    EXPECT_FALSE(TapShown());
    EXPECT_EQ(popup->equipmentIcon->sprite(), "icon_10");
    EXPECT_TRUE(popup->equipmentReward->activeSelf());
    OpenChest();
    // Sixty frames are about one second, twice the length of the opening.
    ASSERT_TRUE(host_.StepUntil([this] { return TapShown(); }, 60));
    popup->tapToContinueButton->Press();
    host_.Step(3);
    // One entry means one close, and false means it was not a skip.
    EXPECT_EQ(closed, std::vector<bool>{false});
}

TEST_F(UIPopupOpenChessEquipmentTest, SkipDuringTheSecondOfFiveClosesAtOnceAndTellsTheOpener) {
    std::vector<ChestOpenResult> results(5, ChestOpenResult::ForRuby(1500));
    // The first reward is equipment and the second is rubies, so moving from index 0 to 1 has to
    // swap the two panels.
    results[0] = ChestOpenResult::ForEquipment(10, RarityType::Common);
    Open(results, ChestController(true));
    EXPECT_TRUE(SkipShown());
    OpenChest();
    ASSERT_TRUE(host_.StepUntil([this] { return popup->shownRewardIndex() == 1; }, 60));
    EXPECT_TRUE(popup->itemReward->activeSelf());
    EXPECT_FALSE(popup->equipmentReward->activeSelf());
    EXPECT_EQ(popup->itemQuantity->text(), "1,500");
    popup->skipButton->Press();
    // Two seconds is longer than the three openings still due at half a second each, so a popup
    // that kept going would have moved its index.
    host_.Step(120);
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_EQ(popup->shownRewardIndex(), 1) << "the rest is left to the opener's summary";
}

TEST_F(UIPopupOpenChessEquipmentTest, AChestAnimatorWithoutTheOpeningsStateIsNotWaitedFor) {
    // With only the rest pose in the controller there is no opening to wait for, so both rewards
    // pass within a few frames and the last one, index 1, stays with the tap.
    Open({ChestOpenResult::ForRuby(5), ChestOpenResult::ForRuby(6)}, ChestController(false));
    host_.Step();
    EXPECT_TRUE(TapShown());
    EXPECT_EQ(popup->shownRewardIndex(), 1);
}

TEST_F(UIPopupOpenChessEquipmentTest, AStuckChestAnimatorStillReachesTheTapWithinFiveSeconds) {
    // Speed 0 freezes the animator, so no state can ever end and only a time limit can bring up
    // the tap button.
    Open({ChestOpenResult::ForRuby(5)}, ChestController(true), 0.0f);
    EXPECT_FALSE(TapShown());
    EXPECT_TRUE(host_.StepUntil([this] { return TapShown(); }, 5 * 60));
}

}  // namespace
}  // namespace game
