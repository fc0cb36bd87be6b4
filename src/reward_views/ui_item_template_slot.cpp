/*
 * Builds the vertical reel of slot mode and spins it. SetupSlotData fills the rows, lays them out
 * and starts SpinToWinner, which waits a frame, lays them out again and moves the content from the
 * top to the winner. spinVersion ties the two together: starting a spin or stopping a running one
 * raises it, and the coroutine gives up after a wait during which it changed. Views are kept
 * between reels and reused by position.
 */
#include "reward_views/ui_item_template.h"

#include <algorithm>

#include "config/config_holder.h"
#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace game {
namespace {

const RewardItemSO* ConfiguredRewardItemSO() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->RewardItemSO.get() : nullptr;
}

// A curve without keys is replaced by a smoothstep: progress 0.25 gives 0.0625 * 2.5, about 0.156.
float EasedProgress(const engine::AnimationCurve& curve, float progress) {
    if (curve.length() > 0) return curve.Evaluate(progress);
    return progress * progress * (3.f - 2.f * progress);
}

engine::RectTransform* RectOf(const UIItemTemplate* view) {
    return view ? view->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void UIItemTemplate::SetupSlotData(const RewardList& slotRewards, const RewardItem* winner) {
    SetupSlotData(slotRewards, winner, ConfiguredRewardItemSO());
}

void UIItemTemplate::SetupSlotData(const RewardList& slotRewards, const RewardItem* winner,
                                   const RewardItemSO* table) {
    if (!winner) return;
    if (!table) table = ConfiguredRewardItemSO();
    SetTemplateType(TemplateType::Slot);
    // Stopping must come before the interaction is switched off below, because StopSlotSpin may
    // switch manual scrolling back on.
    StopSlotSpin();
    if (!slotScrollRect || !slotContent || !slotItemPrefab) return;
    SetReelInteraction(false);

    // The pointers are borrowed from slotRewards and used only within this call. Absent rewards
    // are dropped here, so the rows below need no null check.
    std::vector<const RewardItem*> candidates;
    for (const RewardItemPtr& reward : slotRewards) {
        if (reward) candidates.push_back(reward.get());
    }
    if (candidates.empty()) candidates.push_back(winner);

    // At least five rows more than candidates, so each candidate appears above the winner and
    // three rows follow it. Three candidates with slotItemCount 24 give 24 rows and the winner at
    // index 20; 30 candidates give 35 rows and the winner at 31.
    const int reelLength = std::max(static_cast<int>(candidates.size()) + 5, slotItemCount);
    // Zero while the rows are being filled, so that leaving early does not pass off a half-filled
    // reel as complete.
    state_.reelLength = 0;
    for (int i = 0; i < reelLength; ++i) {
        UIItemTemplate* view = ReelViewAt(i);
        if (!view) return;  // the content node is going away
        // The winner's place must agree with WinnerIndex(), which picks the view the spin aims at.
        // The other rows repeat the candidates in order: with three of them, row 5 shows candidate
        // 2.
        const RewardItem* shown =
            i == reelLength - 4 ? winner : candidates[static_cast<size_t>(i) % candidates.size()];
        view->SetupNormal(*shown, table, false);
        view->gameObject()->SetActive(true);
    }
    state_.reelLength = reelLength;
    // Rows left over from a longer reel are hidden, not destroyed, and serve again when a reel
    // needs them.
    for (size_t i = static_cast<size_t>(reelLength); i < state_.slotViews.size(); ++i) {
        if (UIItemTemplate* surplus = state_.slotViews[i].Get()) surplus->gameObject()->SetActive(false);
    }

    LayOutReel();
    // Flag and version are set before the coroutine starts, since it compares its own version with
    // the current one.
    state_.isSpinning = true;
    ++state_.spinVersion;
    SpinToWinner(state_.spinVersion, state_.slotViews[static_cast<size_t>(WinnerIndex())]).Forget();
}

// Returns the live view at the index, or makes one to fill a destroyed entry or extend the list by
// one. The index must therefore not exceed the list's size, which holds as rows are asked for in
// ascending order.
UIItemTemplate* UIItemTemplate::ReelViewAt(int index) {
    const auto slot = static_cast<size_t>(index);
    if (slot < state_.slotViews.size()) {
        if (UIItemTemplate* view = state_.slotViews[slot].Get()) return view;
    }
    UIItemTemplate* view = engine::Instantiate(*slotItemPrefab, slotContent->transform());
    if (!view) return nullptr;
    view->SetTemplateType(TemplateType::Normal);
    if (slot < state_.slotViews.size()) {
        state_.slotViews[slot] = view;
    } else {
        state_.slotViews.emplace_back(view);
    }
    return view;
}

void UIItemTemplate::StopSlotSpin() {
    if (!state_.isSpinning) return;
    state_.isSpinning = false;
    // The running coroutine sees the new version after its current wait and ends without touching
    // the content again, so the reel stays where it was.
    ++state_.spinVersion;
    SetReelInteraction(allowManualSlotScroll);
}

void UIItemTemplate::SetReelInteraction(bool interactable) {
    engine::ScrollRect* scroll = slotScrollRect.Get();
    if (!scroll) return;
    if (!interactable) scroll->StopMovement();
    scroll->SetEnabled(interactable);
}

// With a layout group the engine places the rows. Otherwise they are stacked from the top: rows
// 100 high with spacing 8 and padding 12 sit at -12, -120 and -228, and the content becomes 340
// high.
void UIItemTemplate::LayOutReel() {
    engine::RectTransform* content = slotContent.Get();
    if (!content) return;
    const auto* group = content->gameObject()->GetComponent<engine::LayoutGroup>();
    state_.reelUsesLayoutGroup = group != nullptr;
    if (state_.reelUsesLayoutGroup) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        return;
    }
    float stackHeight = 0;
    bool first = true;
    for (int i = 0; i < state_.reelLength; ++i) {
        engine::RectTransform* rect = RectOf(state_.slotViews[static_cast<size_t>(i)].Get());
        if (!rect) continue;
        if (!first) stackHeight += slotItemSpacing;
        first = false;
        rect->SetAnchorMin({0.5f, 1.f});
        rect->SetAnchorMax({0.5f, 1.f});
        rect->SetPivot({0.5f, 1.f});
        rect->SetAnchoredPosition({0.f, -(slotVerticalPadding + stackHeight)});
        // A row without a height yet still counts as 1.
        stackHeight += std::max(1.f, rect->rect().height);
    }
    content->SetAnchorMin({0.f, 1.f});
    content->SetAnchorMax({1.f, 1.f});
    content->SetPivot({0.5f, 1.f});
    content->SetAnchoredPosition({content->anchoredPosition().x, 0.f});
    content->SetSizeDelta({0.f, std::max(1.f, stackHeight + 2.f * slotVerticalPadding)});
}

engine::Task<void> UIItemTemplate::SpinToWinner(int version, engine::Ref<UIItemTemplate> winner) {
    const engine::Ref<UIItemTemplate> self(this);
    const engine::CancellationToken lifetime = GetCancellationTokenOnDestroy();
    // self is tested first because state_ belongs to the view, which may have been destroyed
    // during the wait.
    const auto current = [&] { return self && state_.spinVersion == version; };

    const bool waited = co_await engine::NextFrame(lifetime).SuppressCancellation();
    if (!waited || !current()) co_return;
    engine::LayoutRebuilder::RebuildPending();
    // Laid out again because row heights may have changed during the frame just waited.
    LayOutReel();
    engine::RectTransform* content = slotContent.Get();
    if (content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);

    engine::ScrollRect* scroll = slotScrollRect.Get();
    engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
    engine::RectTransform* winnerRect = RectOf(winner.Get());
    if (!winnerRect || !viewport || !content) {
        state_.isSpinning = false;
        co_return;
    }
    SetReelInteraction(false);
    // The content goes back to the top before measuring. The layout-group branch reads the
    // winner's place on screen, which would otherwise include the current scroll.
    content->SetAnchoredPosition({content->anchoredPosition().x, 0.f});
    engine::LayoutRebuilder::RebuildPending();

    const engine::Rect port = viewport->rect();
    float offset = 0;
    if (state_.reelUsesLayoutGroup) {
        const auto winnerInPort = viewport->ScreenPointToLocal(winnerRect->LocalPointToScreen({0.f, 0.f}));
        // The distance from the winner's pivot up to the middle of the viewport, in the viewport's
        // own coordinates.
        offset = port.y + port.height / 2 - (winnerInPort ? winnerInPort->y : 0.f);
    } else {
        // Centres the winner by its top edge. Row 20 of 100-high rows lies at -2172, so a viewport
        // 300 high gives 2172 - 100 = 2072.
        offset = -winnerRect->anchoredPosition().y - (port.height - winnerRect->rect().height) / 2;
    }
    // Kept within the scrollable range so that no empty space shows past either end; content
    // shorter than the viewport stays at 0.
    const float target =
        offset < 0 ? 0.f : std::min(offset, std::max(0.f, content->rect().height - port.height));
    const float start = content->anchoredPosition().y;

    float elapsed = 0;
    // A duration of zero or less skips the loop, and with it the division, and lands on the target
    // at once.
    while (elapsed < slotSpinDuration) {
        const float progress = std::clamp(elapsed / slotSpinDuration, 0.f, 1.f);
        const float eased = EasedProgress(slotSpinCurve, progress);
        content->SetAnchoredPosition({content->anchoredPosition().x, start + eased * (target - start)});
        const bool stepped = co_await engine::NextFrame(lifetime).SuppressCancellation();
        if (!stepped || !current()) co_return;
        // Fetched again after each wait, as the content node may have been destroyed meanwhile.
        content = slotContent.Get();
        if (!content) {
            state_.isSpinning = false;
            co_return;
        }
        elapsed += engine::Time::unscaledDeltaTime();
    }
    // Sets the exact end, since the last step falls short of full progress and a custom curve need
    // not end at 1.
    content->SetAnchoredPosition({content->anchoredPosition().x, target});
    SetReelInteraction(allowManualSlotScroll);
    state_.isSpinning = false;
}

}  // namespace game
