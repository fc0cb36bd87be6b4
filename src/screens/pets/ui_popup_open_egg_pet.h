#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/anim/state_name_hash.h"
#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/common/animator_state_wait.h"
#include "ui/layers/open_egg_popup_base.h"

namespace game {

struct PetRollResult;

// Hatches the eggs of a summon: each rolled pet in turn shows its card while the egg's opening plays, then
// the claim button closes the popup. Skip (shown for more than one roll) closes at once. The closed
// callback hears whether the opener should show the summary: true after a skip and after any close of a
// single roll. An egg waits for its opening only while the animator has the state, never longer than its
// clip and a margin; an animator without the state shows the claim button at once. A close, a disable or
// a new initialisation ends a running sequence; after a disable the buttons do nothing until the popup is
// initialised again. Main thread only.
class UIPopupOpenEggPet final : public OpenEggPopupBase {
public:
    // The full path of the egg's opening state.
    static constexpr int32_t OpenEggStateHash = engine::StateNameToId("Base Layer.open_egg");

    engine::ObjectLink<engine::Button> skipButton;
    engine::ObjectLink<engine::Button> claimButton;
    engine::ObjectLink<engine::anim::Animator> openEggAnimator;
    engine::ObjectLink<engine::RectTransform> itemReward;
    engine::ObjectLink<engine::Image> petCardBackground;
    engine::ObjectLink<engine::Image> petCardIcon;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("skipButton", self.skipButton);
        v.Member("claimButton", self.claimButton);
        v.Member("openEggAnimator", self.openEggAnimator);
        v.Member("itemReward", self.itemReward);
        v.Member("petCardBackground", self.petCardBackground);
        v.Member("petCardIcon", self.petCardIcon);
    }

    void InitData() override;
    void ShowLayerAsync() override;
    void CloseLayerAsync(bool force) override;

    // The skip button: closes, asking the opener for the summary.
    void SkipRewards();
    // The claim button; a second call while closing does nothing.
    void ClosePopup();

    // The roll on show (its index), -1 before the first.
    int shownRollIndex() const { return shownRollIndex_; }
    bool isSequenceRunning() const { return running_; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    size_t RollCount() const;
    void BindButtons();
    void UnbindButtons();
    // Shows rolls from index on until one waits for its egg; the end of the sequence otherwise.
    void RunRollsFrom(size_t index);
    // The card of the roll; false (card emptied and shrunk) without a definition, icon or image.
    bool ShowCard(const PetRollResult& roll);
    // Puts the egg into its opening; false when it cannot play.
    bool PlayEggAnimation();
    void ShowClaim();
    void FinishSequence();

    int sequenceVersion_ = 0;
    int runningVersion_ = 0;
    bool running_ = false;
    bool isClosing_ = false;
    bool wasSkipped_ = false;
    int shownRollIndex_ = -1;
    AnimatorStateWait wait_;
};

}  // namespace game
