#pragma once

#include <cstdint>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/common/animator_state_wait.h"
#include "ui/layers/open_chest_popup_base.h"

namespace game {

struct ChestOpenResult;

// Plays the opening of one or more equipment chests: each result in turn shows its reward (a piece of
// equipment or an amount of Ruby) while the chest's opening plays, then a tap closes the popup. Skip closes
// at once and tells the opener so, through the callback, which closing always calls once. A reward waits
// for its opening only while the animator has the state, and never longer than its clip and a margin, so a
// missing state or a stuck animator cannot lock the popup. A close, a new show or a new initialisation ends
// a running sequence at its next step. Main thread only.
class UIPopupOpenChessEquipment final : public OpenChestPopupBase {
public:
    static constexpr std::string_view SilverTrigger = "open_silver_chest";
    static constexpr std::string_view GoldTrigger = "open_gold_chest";
    static constexpr std::string_view SilverState = "chest";
    static constexpr std::string_view GoldState = "chest 2";
    static constexpr std::string_view StartState = "New State";

    engine::ObjectLink<engine::Button> skipButton;
    engine::ObjectLink<engine::Button> tapToContinueButton;
    engine::ObjectLink<engine::GameObject> equipmentReward;
    engine::ObjectLink<engine::GameObject> itemReward;
    engine::ObjectLink<engine::Image> equipmentFrame;
    engine::ObjectLink<engine::Image> equipmentIcon;
    engine::ObjectLink<engine::Image> equipmentTypeBackground;
    engine::ObjectLink<engine::Image> equipmentTypeIcon;
    engine::ObjectLink<engine::Text> equipmentName;
    engine::ObjectLink<engine::Image> itemIcon;
    engine::ObjectLink<engine::Text> itemQuantity;
    engine::ObjectLink<engine::anim::Animator> chestAnimator;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("skipButton", self.skipButton);
        v.Member("tapToContinueButton", self.tapToContinueButton);
        v.Member("equipmentReward", self.equipmentReward);
        v.Member("itemReward", self.itemReward);
        v.Member("equipmentFrame", self.equipmentFrame);
        v.Member("equipmentIcon", self.equipmentIcon);
        v.Member("equipmentTypeBackground", self.equipmentTypeBackground);
        v.Member("equipmentTypeIcon", self.equipmentTypeIcon);
        v.Member("equipmentName", self.equipmentName);
        v.Member("itemIcon", self.itemIcon);
        v.Member("itemQuantity", self.itemQuantity);
        v.Member("chestAnimator", self.chestAnimator);
    }

    void InitData() override;
    void ShowLayerAsync() override;
    void CloseLayerAsync(bool force) override;

    // The skip button: closes, telling the opener the rewards were skipped.
    void SkipRewards();
    // The tap-to-continue button; a second call while closing does nothing.
    void ClosePopup();

    // The reward on show (its index), -1 before the first.
    int shownRewardIndex() const { return shownRewardIndex_; }
    bool isSequenceRunning() const { return running_; }

    void Update() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    size_t RewardCount() const;
    void BindButtons();
    void UnbindButtons();
    void StartReward(size_t index);
    void ShowReward(const ChestOpenResult& result);
    void PlayChestAnimation(size_t index);
    // The wait of the reward shown has ended: the next one, or the end of the sequence.
    void NextReward();
    void FinishSequence();

    int sequenceVersion_ = 0;
    int runningVersion_ = 0;
    bool running_ = false;
    bool isClosing_ = false;
    bool wasSkipped_ = false;
    int shownRewardIndex_ = -1;
    AnimatorStateWait wait_;
};

}  // namespace game
