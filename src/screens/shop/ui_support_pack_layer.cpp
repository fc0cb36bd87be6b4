/*
 * Runs a horizontal carousel of pack cards. InitData builds or reuses the cards, then works out
 * the layout sizes, then the page positions, and then shows page 0; each step reads what the one
 * before it stored, so their order matters. From then on Update drives the layer: once the input
 * delay has passed, HandlePointer follows a press, refreshes the cards' alphas during the drag and
 * picks a page at the release. Page changes meet in currentIndex_, which sets both the scroll
 * target and the card that is told it is visible.
 */
#include "screens/shop/ui_support_pack_layer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/time.h"
#include "engine/tween/tweener.h"
#include "engine/ui/event_system.h"

namespace game {

namespace {

// Share of the viewport's width over which a card fades.
constexpr float kFadeRangeShare = 0.4f;

}  // namespace

// With three cards, stride 740 and spacing 20, the pages lie at 0, 740 / 2200 = 0.336 and 1480 /
// 2200 = 0.673. SnapToNearestItem inverts this formula, so the two must change together.
float UISupportPackLayer::PagePosition(int index, int count, float stride, float spacing) {
    return stride * static_cast<float>(index) / (stride * static_cast<float>(count) - spacing);
}

// A page of 0.5 gives 0, while 1.5 and 2.5 both give 2.
int UISupportPackLayer::NearestPage(float page, int count) {
    // nearbyint rounds in the default mode: to nearest, ties to even.
    const int nearest = static_cast<int>(std::nearbyint(page));
    // For a count of 0 the inner max keeps the upper bound from dropping below the lower one,
    // which std::clamp does not allow; the result is then 0.
    return std::clamp(nearest, 0, std::max(0, count - 1));
}

float UISupportPackLayer::CardAlpha(float distance, float fadeRange) {
    // A range of 0 counts as fully faded, which also avoids the division.
    const float t = fadeRange > 0.0f ? std::clamp(std::abs(distance) / fadeRange, 0.0f, 1.0f) : 1.0f;
    // With a range of 432, a distance of 216 gives t = 0.5 and alpha 0.5. The floor takes over at
    // about 0.71 of the range: at distance 324 the curve alone would give 0.16.
    return std::max(kMinAlpha, 1.0f - (3.0f * t * t - 2.0f * t * t * t));
}

void UISupportPackLayer::InitData(const SupportPackLayerData& data) {
    SupportPackLayerBase::InitData(data);
    InitPackItems(data);
    InitScrollRect();
    InitializeItemPositions();
    ShowPack(0, true);
    closed_ = false;
    const size_t count = activeSupportPacks.size();
    if (engine::ScrollRect* view = scrollRect.Get()) {
        // A single card leaves nothing to scroll to, and with no card the whole view is hidden.
        view->SetEnabled(count > 1);
        view->gameObject()->SetActive(count > 0);
    }
}

void UISupportPackLayer::ShowLayerAsync() {
    SupportPackLayerBase::ShowLayerAsync();
    showTimer_ = 0.0f;
    closed_ = false;
}

void UISupportPackLayer::CloseLayerAsync(bool force) {
    SupportPackLayerBase::CloseLayerAsync(force);
    closed_ = true;
}

void UISupportPackLayer::InitPackItems(const SupportPackLayerData& data) {
    // The list still holds the cards of the last call. They are hidden before it is cleared
    // because the loop below does not visit a category that is absent from the new data.
    for (const engine::Ref<SupportPackBase>& card : activeSupportPacks) {
        if (!card) continue;
        card->gameObject()->SetActive(false);
        if (card->TabElement) card->TabElement->gameObject()->SetActive(false);
    }
    activeSupportPacks.clear();
    for (IAPCategory category : data.SupportPacks) {
        SupportPackBase* card = nullptr;
        if (const auto made = supportPackInstances.find(category); made != supportPackInstances.end())
            card = made->second.Get();
        // True for a category met for the first time or when the kept reference yields null; the
        // new card then takes over the map entry. A category without a template gets neither page
        // nor tab.
        if (card == nullptr) {
            SupportPackBase* cardTemplate =
                supportPackConfig ? supportPackConfig->GetSupportPack(category) : nullptr;
            if (cardTemplate == nullptr) continue;
            card = engine::Instantiate(*cardTemplate, supportPackContainer.Get());
            if (card == nullptr) continue;
            supportPackInstances[category] = engine::Ref<SupportPackBase>(card);
            if (const ImageStateHandle* tabTemplate = tabElement.Get())
                card->TabElement =
                    engine::Ref<ImageStateHandle>(engine::Instantiate(*tabTemplate, tabContainer.Get()));
        }
        // Asked again at each call, so a kept card can leave the carousel or return. Page numbers
        // count the shown cards, not the entries of data.SupportPacks.
        const bool shown = card->CheckShow();
        if (shown) activeSupportPacks.emplace_back(card);
        if (card->TabElement) card->TabElement->gameObject()->SetActive(shown);
    }
}

void UISupportPackLayer::InitScrollRect() {
    engine::ScrollRect* view = scrollRect.Get();
    if (view == nullptr) return;
    view->SetHorizontalNormalizedPosition(0.0f);
    content_ = engine::Ref<engine::RectTransform>(view->content());
    const engine::RectTransform* viewport = view->viewport();
    // Without a viewport the width and the fade range are 0, for which CardAlpha returns the least
    // alpha.
    const float width = viewport != nullptr ? viewport->rect().width : 0.0f;
    halfViewport_ = 0.5f * width;
    fadeRange_ = kFadeRangeShare * width;
    halfCard_ = 0.5f * itemWidth;
    stride_ = itemWidth + spacing;
}

void UISupportPackLayer::InitializeItemPositions() {
    const int count = static_cast<int>(activeSupportPacks.size());
    positions_.clear();
    if (count == 0) return;
    for (int i = 0; i < count; ++i) positions_.push_back(PagePosition(i, count, stride_, spacing));
}

void UISupportPackLayer::ShowPack(int index, bool immediately) {
    const int count = static_cast<int>(activeSupportPacks.size());
    if (count == 0) return;
    currentIndex_ = std::clamp(index, 0, count - 1);
    engine::ScrollRect* view = scrollRect.Get();
    // Without a scroll view an animated request falls through to the direct path, so the page and
    // the cards' visibility still change.
    if (!immediately && view != nullptr) {
        SnapToItem(currentIndex_);
        return;
    }
    if (view != nullptr && currentIndex_ < static_cast<int>(positions_.size()))
        view->SetHorizontalNormalizedPosition(positions_[static_cast<size_t>(currentIndex_)]);
    UpdatePackVisibility();
}

void UISupportPackLayer::SnapToItem(int index) {
    engine::ScrollRect* view = scrollRect.Get();
    if (view == nullptr || index < 0 || index >= static_cast<int>(positions_.size())) return;
    // Set before the tween runs, so a release during the animation counts on from the page being
    // approached.
    currentIndex_ = index;
    // Two live tweens would both write the scroll position.
    snapTween_.Kill();
    const engine::Ref<engine::ScrollRect> target(view);
    snapTween_ =
        engine::Tweener::To([target] { return target ? target->horizontalNormalizedPosition() : 0.0f; },
                            [target](float value) {
                                if (target) target->SetHorizontalNormalizedPosition(value);
                            },
                            positions_[static_cast<size_t>(index)], snapDuration)
            .SetEase(engine::Ease::OutCubic)
            .SetLink(this)
            .OnComplete([self = engine::Ref<UISupportPackLayer>(this)] {
                // HandlePointer stops refreshing the alphas at the release, so they are brought up
                // to date where the scroll comes to rest.
                if (self) self->UpdateItemsAlpha();
            });
    UpdatePackVisibility();
}

void UISupportPackLayer::SnapToNearestItem() {
    const engine::ScrollRect* view = scrollRect.Get();
    if (view == nullptr || positions_.empty() || stride_ <= 0.0f) return;
    const int count = static_cast<int>(positions_.size());
    const float page =
        view->horizontalNormalizedPosition() * (stride_ * static_cast<float>(count) - spacing) / stride_;
    // With three cards, stride 740 and spacing 20, a scroll position of 0.45 is page 0.45 x 2200 /
    // 740 = 1.34, which snaps to page 1.
    SnapToItem(NearestPage(page, count));
}

void UISupportPackLayer::UpdateItemsAlpha() {
    const engine::RectTransform* content = content_.Get();
    if (activeSupportPacks.empty() || content == nullptr) return;
    const float x0 = content->anchoredPosition().x;
    for (size_t i = 0; i < activeSupportPacks.size(); ++i) {
        SupportPackBase* card = activeSupportPacks[i].Get();
        if (card == nullptr) continue;
        // In a viewport 1080 wide with cards of 720 and spacing 20, x0 = 180 puts card 0 at 180 +
        // 360 = 540, the exact middle, and card 1 at 1280, which is 740 away and beyond the fade
        // range of 432.
        const float centre = x0 + stride_ * static_cast<float>(i) + halfCard_;
        card->UpdateAlpha(CardAlpha(centre - halfViewport_, fadeRange_), true);
    }
}

void UISupportPackLayer::UpdatePackVisibility() {
    for (size_t i = 0; i < activeSupportPacks.size(); ++i) {
        if (SupportPackBase* card = activeSupportPacks[i].Get())
            card->UpdateVisible(static_cast<int>(i) == currentIndex_);
    }
}

void UISupportPackLayer::Update() {
    SupportPackLayerBase::Update();
    if (closed_) return;
    // The frame that carries the timer past the limit still returns; the pointer is read from the
    // next one.
    if (showTimer_ < kIgnoreInputSeconds) {
        showTimer_ += engine::Time::deltaTime();
        return;
    }
    HandlePointer();
}

void UISupportPackLayer::HandlePointer() {
    if (const std::vector<engine::Press> presses = engine::Input::PressesBeganThisFrame(); !presses.empty()) {
        dragging_ = true;
        dragStartX_ = presses.front().position.x;
    }
    if (!dragging_) return;
    // Tested after the press, so a tap that begins and ends within one frame is handled too.
    if (const std::optional<engine::Vector2> released = engine::Input::PointerReleasedAt()) {
        dragging_ = false;
        const float moved = released->x - dragStartX_;
        if (std::abs(moved) < threshold) {
            SnapToNearestItem();
        } else {
            // With a threshold of 20, a move of 150 to the right goes back one page and one of
            // -150 goes forward. ShowPack clamps the index, so at either end the carousel snaps
            // back to the same page.
            ShowPack(moved > 0.0f ? currentIndex_ - 1 : currentIndex_ + 1, false);
        }
        return;
    }
    const engine::EventSystem* events = engine::EventSystem::Current();
    if (events == nullptr || !events->IsPointerPressed()) return;
    if (const double now = engine::Time::time(); now - lastFadeTime_ >= kFadeInterval) {
        UpdateItemsAlpha();
        lastFadeTime_ = now;
    }
}

void UISupportPackLayer::OnCloned(const engine::CloneMap& clones) {
    SupportPackLayerBase::OnCloned(clones);
    supportPackContainer.Remap(clones);
    tabContainer.Remap(clones);
    tabElement.Remap(clones);
    scrollRect.Remap(clones);
}

}  // namespace game
