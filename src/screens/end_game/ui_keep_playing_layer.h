#pragma once

#include <memory>
#include <vector>

#include "core/pool/mono_pool.h"
#include "engine/content/object_link.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/common/ui_reward_item.h"
#include "ui/layers/ui_keep_playing_layer.h"

namespace game {

// The popup of a run about to be lost: lists what giving up would lose (the run's collected rewards as the
// end-of-run plan counts them, without stage gold, collected gold or conversion) and runs the caller's
// action of the button pressed: keep playing, close, or resume the run. The first press of a filling wins;
// each action runs one frame after the popup's group has closed. Main thread only.
class UIKeepPlayingLayer : public KeepPlayingLayerBase {
public:
    UIKeepPlayingLayer() = default;
    // A copy starts unfilled, with no pool of its own.
    UIKeepPlayingLayer(const UIKeepPlayingLayer& other)
        : KeepPlayingLayerBase(other),
          closeButtons(other.closeButtons),
          continueButton(other.continueButton),
          resumeButton(other.resumeButton),
          rewardContainer(other.rewardContainer),
          rewardItemPrefab(other.rewardItemPrefab),
          titleText(other.titleText),
          continueButtonText(other.continueButtonText),
          resumeButtonText(other.resumeButtonText) {}

    std::vector<engine::ObjectLink<engine::Button>> closeButtons;
    engine::ObjectLink<engine::Button> continueButton;
    engine::ObjectLink<engine::Button> resumeButton;
    engine::ObjectLink<engine::RectTransform> rewardContainer;
    engine::ObjectLink<UIRewardItem> rewardItemPrefab;
    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Text> continueButtonText;
    engine::ObjectLink<engine::Text> resumeButtonText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("closeButtons", self.closeButtons);
        v.Member("continueButton", self.continueButton);
        v.Member("resumeButton", self.resumeButton);
        v.Member("rewardContainer", self.rewardContainer);
        v.Member("rewardItemPrefab", self.rewardItemPrefab);
        v.Member("titleText", self.titleText);
        v.Member("continueButtonText", self.continueButtonText);
        v.Member("resumeButtonText", self.resumeButtonText);
    }

    // Fills the popup with an empty record: its buttons close it and run no action.
    void InitData() override;
    void InitData(PopupKeepPlayingData data) override;
    void PopulateLostRewards();
    void OnKeepPlayingButtonClick();
    void OnClosePopup();
    void OnResumeButtonClick();

    bool isHandled() const { return isHandled_; }
    const MonoPool<UIRewardItem>* rewardPool() const { return rewardPool_.get(); }

    void OnCloned(const engine::CloneMap& clones) override;

private:
    enum class Choice { KeepPlaying, Close, Resume };
    void Fill(PopupKeepPlayingData data);
    void BindButtons();
    // False when a press of this filling was already taken.
    bool TakePress();
    engine::Task<> RunChoice(Choice choice);

    bool isHandled_ = false;
    std::unique_ptr<MonoPool<UIRewardItem>> rewardPool_;
};

}  // namespace game
