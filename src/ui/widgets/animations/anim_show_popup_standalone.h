#pragma once

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace game {

// Shows and hides a popup that the layer manager does not drive: the panel pops out of nothing while
// the backdrop fades in, and back. Its tweens run on the unscaled clock, so it plays while the game is
// slowed or stopped. The last Show or Hide wins: it cancels the tweens and completion of the one before.
class AnimShowPopupStandalone final : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> panelRect;
    engine::Ref<engine::CanvasGroup> dimCanvasGroup;
    // Interactable and input-blocking exactly while shown.
    engine::Ref<engine::CanvasGroup> popupCanvasGroup;
    float showDuration = 0.4f;
    engine::Ease showEase = engine::Ease::OutBack;
    float hideDuration = 0.25f;
    engine::Ease hideEase = engine::Ease::InBack;
    bool showOnEnable = false;
    bool deactivateOnHide = true;
    float showDelay = 0;
    float hideDelay = 0;
    engine::UIEvent<> OnShowStart;
    engine::UIEvent<> OnShowComplete;
    engine::UIEvent<> OnHideStart;
    engine::UIEvent<> OnHideComplete;

    AnimShowPopupStandalone() = default;
    // The copy starts hidden, without tweens or listeners.
    AnimShowPopupStandalone(const AnimShowPopupStandalone& other);

    bool IsShowing() const { return isShowing_; }
    void Show();
    // Nothing unless showing.
    void Hide();
    void ShowInstant();
    void HideInstant();
    void Toggle();

    // The scene builder's reset hook: the child "Panel", the first child's canvas group, its own group.
    void Reset();
    // Hidden from creation: panel scale 0, backdrop alpha 0.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { CancelTweens(); }
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void CancelTweens();
    void SetPanelScale(float scale) const;
    void SetDimAlpha(float alpha) const;
    void SetPopupInteractive(bool interactive) const;
    void DeactivateWhenAsked();
    void CompleteHide();

    bool isShowing_ = false;
    engine::Tween panelMotion_;
    engine::Tween dimMotion_;
    engine::Tween completion_;
};

}  // namespace game
