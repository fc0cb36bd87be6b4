/*
 * Shows a hand on the speed button until the player presses it once. Begin stores the button and
 * its canvases in a static request and asks the layer manager for the layer; ShowLayerAsync then
 * picks the request up, and LateUpdate follows the button frame by frame and switches the
 * highlight on or off. NotifySpeedButtonPressed and End clear the stored button, and that stored
 * button is what makes the layer refuse to be hidden or closed by others. A canvas lifted for the
 * highlight belongs to the HUD and is put back on each way out.
 */
#include "screens/run/ui_speed_tut_layer.h"

#include <algorithm>
#include <optional>

#include "config/remote_data/remote_config_datas.h"
#include "core/text/text_utility.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "offers/x2_speed/x2_speed_service.h"
#include "run/gameplay_manager.h"
#include "screens/common/tutorial_support.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// One tutorial at a time: what the HUD handed in and the pending show request.
struct SpeedTutorialRequest {
    engine::Ref<UISpeedTutLayer> instance;
    engine::Ref<engine::RectTransform> speedButtonTarget;
    // The root of the canvas that holds the button.
    engine::Ref<const engine::Canvas> targetCanvas;
    engine::Ref<engine::Canvas> highlightCanvas;
    bool showRequested = false;
    double lastRequestTime = 0;
};

// Built on first use, so it does not depend on the order in which static objects of different
// source files are initialised.
SpeedTutorialRequest& SpeedTutorial() {
    static SpeedTutorialRequest request;
    return request;
}

// Puts a fresh request in place, so no button, instance or pending request is carried over a
// static reset.
const engine::StaticResetRegistration kUISpeedTutLayerReset{"UISpeedTutLayer",
                                                            [] { SpeedTutorial() = SpeedTutorialRequest{}; }};

// Puts rect's pivot at a point of its parent's rectangle (origin at the parent's pivot).
void PlacePivotInParent(engine::RectTransform& rect, const engine::RectTransform& parent,
                        engine::Vector2 point) {
    // The anchored position counts from the anchor point, not from the parent's pivot. For a
    // parent 1000 wide with a centred pivot, min is -500; a rect anchored at 0 that should stand
    // at x = 200 gets 200 - (-500) = 700.
    const engine::Rect outer = parent.rect();
    const engine::Vector2 anchorLow = outer.min() + outer.size() * rect.anchorMin();
    const engine::Vector2 anchorHigh = outer.min() + outer.size() * rect.anchorMax();
    rect.SetAnchoredPosition(point - (anchorLow + (anchorHigh - anchorLow) * rect.pivot()));
}

}  // namespace

UISpeedTutLayer* UISpeedTutLayer::Live() {
    return SpeedTutorial().instance.Get();
}

void UISpeedTutLayer::Begin(engine::RectTransform* speedButtonTarget, engine::Canvas* targetCanvas,
                            engine::Canvas* highlightCanvas) {
    if (speedButtonTarget == nullptr || IsCompleted() || !RemoteConfigDatas::IsX2TutorialEnabled()) return;
    SpeedTutorialRequest& request = SpeedTutorial();
    // Stored before the early returns, so a layer that already shows, or is on its way, follows
    // the new button.
    request.speedButtonTarget = speedButtonTarget;
    request.targetCanvas = targetCanvas != nullptr ? targetCanvas->rootCanvas() : nullptr;
    request.highlightCanvas = highlightCanvas;
    if (request.instance && request.instance->isShowing_) return;
    const double now = engine::Time::unscaledTime();
    // Counts only while a request is unanswered, since ShowLayerAsync clears the flag. After a
    // request at 10.0 s, a call at 11.5 s is dropped and one at 12.0 s asks again.
    if (request.showRequested && now - request.lastRequestTime < kShowRequestGapSeconds) return;
    request.showRequested = true;
    request.lastRequestTime = now;
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowSpeedTutLayer();
}

void UISpeedTutLayer::NotifySpeedButtonPressed() {
    // Without a stored button the tutorial was not wanted, and an ordinary press must not mark it
    // as done.
    if (!SpeedTutorial().speedButtonTarget) return;
    MarkCompleted();
    End();
}

void UISpeedTutLayer::End() {
    SpeedTutorialRequest& request = SpeedTutorial();
    // Clearing the button also cancels a request under way: ShowLayerAsync finds no target and
    // closes at once.
    request.speedButtonTarget = nullptr;
    request.targetCanvas = nullptr;
    request.highlightCanvas = nullptr;
    if (request.instance && request.instance->isShowing_) request.instance->CloseNow();
}

bool UISpeedTutLayer::IsCompleted() {
    return TutorialSupport::IsStepComplete(kTutorialId, kCompletedStep);
}

void UISpeedTutLayer::MarkCompleted() {
    TutorialSupport::MarkStepComplete(kTutorialId, kCompletedStep);
}

bool UISpeedTutLayer::ShouldDim() {
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    return gameplay && gameplay->CurrentState() == GameplayState::Loop && !gameplay->IsGameplayPaused() &&
           X2SpeedService::CanUseX2();
}

void UISpeedTutLayer::CloseNow() {
    // The flag gets this close past the refusals in HideLayerAsync and CloseLayerAsync. It is
    // dropped when CloseOwnLayer returns, so it covers only calls made within it.
    isForceClosing_ = true;
    ClearHighlight();
    TutorialSupport::CloseOwnLayer(*this);
    isForceClosing_ = false;
}

void UISpeedTutLayer::ShowLayerAsync() {
    SpeedTutorial().showRequested = false;
    if (!SpeedTutorial().speedButtonTarget) {
        // Ended while the request was on its way.
        CloseNow();
        return;
    }
    isShowing_ = true;
    LayerBase::ShowLayerAsync();
    KeepOnTop();
    if (handCanvas) {
        handCanvas->SetOverrideSorting(true);
        handCanvas->SetSortingOrder(HandSortingOrder);
    }
    // Input passes through until a highlight is applied.
    if (engine::CanvasGroup* group = canvasGroup()) group->SetBlocksRaycasts(false);
    // The layer starts without dimmer, hint and hand; the next LateUpdate shows what fits the
    // state of the run.
    ClearHighlight();
    SetHandShown(false);
}

void UISpeedTutLayer::HideLayerAsync() {
    if (isShowing_ && SpeedTutorial().speedButtonTarget && !isForceClosing_) return;
    isShowing_ = false;
    ClearHighlight();
    SetHandShown(false);
    LayerBase::HideLayerAsync();
}

void UISpeedTutLayer::CloseLayerAsync(bool force) {
    if (isShowing_ && SpeedTutorial().speedButtonTarget && !isForceClosing_) return;
    ClearHighlight();
    LayerBase::CloseLayerAsync(force);
}

// A closing order (below 1) still goes through, so the layer manager sees the layer hidden.
void UISpeedTutLayer::SetSortOrder(int order, bool save) {
    // A request for order 50 becomes 32000, while 0 is passed on as 0.
    LayerBase::SetSortOrder(order < 1 ? order : kLayerSortOrder, save);
    if (order >= 1) KeepOnTop();
}

void UISpeedTutLayer::KeepOnTop() {
    engine::Canvas* own = canvas();
    if (own == nullptr) return;
    own->SetOverrideSorting(true);
    if (own->sortingOrder() != kLayerSortOrder) own->SetSortingOrder(kLayerSortOrder);
}

void UISpeedTutLayer::LateUpdate() {
    if (!isShowing_ || !hand) return;
    engine::RectTransform* target = SpeedTutorial().speedButtonTarget.Get();
    if (target == nullptr) {
        CloseNow();
        return;
    }
    const bool visible = target->gameObject()->activeInHierarchy();
    SetHandShown(visible);
    engine::Canvas* highlight = nullptr;
    if (visible) {
        PlaceHand(*target);
        engine::Canvas* lift = SpeedTutorial().highlightCanvas.Get();
        // Worked out anew on each pass, so pausing the run or losing the use of double speed drops
        // the highlight and lets input through again, while the hand stays.
        if (dimImage && lift != nullptr && ShouldDim()) highlight = lift;
    }
    ApplyHighlight(highlight);
}

// The centre of the target, through the screen, into the hand's parent rectangle; without the target's
// canvas, or for a flattened parent, through the parent's inverse transform.
void UISpeedTutLayer::PlaceHand(engine::RectTransform& target) {
    const engine::RectTransform* parent = hand->parentRect();
    if (parent == nullptr) {
        hand->transform()->SetPosition(target.transform()->position());
        return;
    }
    const engine::Vector2 screenPoint = target.LocalPointToScreen(target.rect().center());
    // The result is also kept in handLocal_, from which RefreshHint places the hint, so the hand
    // has to be placed before the highlight is applied.
    const std::optional<engine::Vector2> local =
        SpeedTutorial().targetCanvas ? parent->ScreenPointToLocal(screenPoint) : std::nullopt;
    if (local) {
        handLocal_ = *local;
    } else {
        const engine::Vector3 inverse =
            parent->transform()->InverseTransformPoint(target.transform()->position());
        handLocal_ = {inverse.x, inverse.y};
    }
    PlacePivotInParent(*hand.Get(), *parent, handLocal_);
}

void UISpeedTutLayer::ApplyHighlight(engine::Canvas* highlight) {
    if (!dimImage) return;
    const bool on = highlight != nullptr;
    if (dimImage->gameObject()->activeSelf() != on) dimImage->gameObject()->SetActive(on);
    if (hintText && hintText->gameObject()->activeSelf() != on) hintText->gameObject()->SetActive(on);
    if (engine::CanvasGroup* group = canvasGroup()) group->SetBlocksRaycasts(on);
    if (!on) {
        RestoreLiftedCanvas();
        return;
    }
    // The old sorting is saved only when the canvas changes. Saving it on each call would store
    // the lifted order 32001 as the one to go back to.
    if (liftedCanvas_.Get() != highlight) {
        RestoreLiftedCanvas();
        liftedCanvas_ = highlight;
        liftedOverrideSorting_ = highlight->overrideSorting();
        liftedSortingOrder_ = highlight->sortingOrder();
        highlight->SetOverrideSorting(true);
        highlight->SetSortingOrder(kLiftedCanvasSortOrder);
    }
    RefreshHint();
}

void UISpeedTutLayer::ClearHighlight() {
    if (engine::CanvasGroup* group = canvasGroup()) group->SetBlocksRaycasts(false);
    RestoreLiftedCanvas();
    if (dimImage) dimImage->gameObject()->SetActive(false);
    if (hintText) hintText->gameObject()->SetActive(false);
}

void UISpeedTutLayer::RestoreLiftedCanvas() {
    // The reference is dropped afterwards, so the several ways out can each call this and a second
    // call changes nothing.
    if (engine::Canvas* lifted = liftedCanvas_.Get()) {
        lifted->SetOverrideSorting(liftedOverrideSorting_);
        lifted->SetSortingOrder(liftedSortingOrder_);
    }
    liftedCanvas_ = nullptr;
}

// Beside the hand, kept 350 units from the parent's edges, above a hand in the lower half and below one
// in the upper half.
void UISpeedTutLayer::RefreshHint() {
    if (!hintText) return;
    hintText->SetText(TextUtility::GetI2("x2_tut_hint"));
    engine::RectTransform* hint = hintText->gameObject()->GetComponent<engine::RectTransform>();
    const engine::RectTransform* parent = hint != nullptr ? hint->parentRect() : nullptr;
    if (parent == nullptr) return;
    float x = handLocal_.x;
    if (const engine::RectTransform* handParent = hand ? hand->parentRect() : nullptr) {
        // The range is symmetric around the parent's pivot. A parent 1080 wide gives 540 - 350 =
        // 190, so a hand at x = 400 puts the hint at 190. With a width of 700 or less x is left
        // alone, because std::clamp must not get a lower bound above the upper one.
        const float reach = handParent->rect().width / 2 - kHintEdgeMargin;
        if (reach > 0) x = std::clamp(x, -reach, reach);
    }
    // A hand at y = -600 puts the hint at -300, one at y = 500 puts it at 200.
    const float y =
        handLocal_.y < 0 ? handLocal_.y + kHintVerticalOffset : handLocal_.y - kHintVerticalOffset;
    PlacePivotInParent(*hint, *parent, {x, y});
}

void UISpeedTutLayer::SetHandShown(bool shown) {
    if (hand && hand->gameObject()->activeSelf() != shown) hand->gameObject()->SetActive(shown);
}

void UISpeedTutLayer::Awake() {
    LayerBase::Awake();
    SpeedTutorial().instance = this;
}

void UISpeedTutLayer::OnDestroy() {
    // The lifted canvas is not part of this layer and would keep its raised order after the layer
    // is gone.
    RestoreLiftedCanvas();
    // Another instance may have registered itself in Awake meanwhile, and its entry must stay.
    if (Live() == this) SpeedTutorial().instance = nullptr;
}

// Passes each link listed in Describe through the clone map; a link added there needs its line
// here too.
void UISpeedTutLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    hand.Remap(clones);
    dimImage.Remap(clones);
    hintText.Remap(clones);
    handCanvas.Remap(clones);
}

}  // namespace game
