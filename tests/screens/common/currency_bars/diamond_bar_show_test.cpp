#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "currency_bar_scene.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "screens/common/currency_bars/ui_diamond_layer.h"
#include "screens/common/show_layer_animator.h"
#include "ui/widgets/state_handles/animation_state_base.h"

namespace game {
namespace {

// A state handle that writes down what it is asked: "set N" at once, "animate N" smoothly.
class RecordingStateHandle : public AnimationStateBase {
public:
    void SetupState(int stateIndex) override { Record("set ", stateIndex); }
    void SetupStateSmooth(int stateIndex) override { Record("animate ", stateIndex); }
    std::vector<std::string>* calls = nullptr;

private:
    // Built in steps: GCC 12 misreads a literal + std::to_string at -O3 as an overflow.
    void Record(const char* what, int stateIndex) {
        std::string call = what;
        call += std::to_string(stateIndex);
        calls->push_back(std::move(call));
    }
};

class DiamondBarShowTest : public ::testing::Test {
protected:
    DiamondBarShowTest() {
        bar = scene.MakeBar<UIDiamondLayer>("diamonds");
        bar->diamondText = testing::CurrencyBarScene::TextUnder(bar);
        auto* animator = bar->gameObject()->AddComponent<ShowLayerAnimator>();
        auto* state = testing::Child("look", bar->gameObject(), {0, 0})->AddComponent<RecordingStateHandle>();
        state->calls = &calls;
        animator->animationStateBases.emplace_back() = state;
        bar->showLayerAnimator = animator;
        bar->gameObject()->SetActive(true);
    }

    // One show and the frame after it: what the bar's states were asked.
    std::vector<std::string> Show() {
        calls.clear();
        bar->ShowLayerAsync();
        scene.host.Step();
        return calls;
    }

    testing::CurrencyBarScene scene;
    std::vector<std::string> calls;
    UIDiamondLayer* bar = nullptr;
};

TEST_F(DiamondBarShowTest, TheEndOfRunLookAppliesToTheNextShowOnly) {
    using Calls = std::vector<std::string>;
    EXPECT_EQ(Show(), (Calls{"set 0", "animate 1"}));
    bar->UseEndGameAnimationOnNextShow();
    EXPECT_EQ(bar->showLayerAnimator->nextShowStateIndex(), UIDiamondLayer::kEndGameShowStateIndex);
    EXPECT_EQ(Show(), (Calls{"set 0", "animate 2"}));
    EXPECT_EQ(Show(), (Calls{"set 0", "animate 1"})) << "the show after returns to the usual look";
    engine::DestroyImmediate(bar->gameObject());
}

// The animation starts on the animator's frame update: a bar hidden or destroyed before it is left alone
// (ASan checks the destroyed one is not touched).
TEST_F(DiamondBarShowTest, ABarGoneBeforeItsNextFrameIsNotAnimated) {
    bar->UseEndGameAnimationOnNextShow();
    calls.clear();
    bar->ShowLayerAsync();
    bar->gameObject()->SetActive(false);
    scene.host.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"set 0"}));

    bar->gameObject()->SetActive(true);
    calls.clear();
    bar->ShowLayerAsync();
    engine::DestroyImmediate(bar->gameObject());
    scene.host.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"set 0"}));
}

}  // namespace
}  // namespace game
