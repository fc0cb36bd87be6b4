/*
 * Fills the fund stage screen from GrowthFundStageService, which holds the fund state and answers
 * what can be claimed or bought, and keeps pooled views for the rows. Showing the screen and a
 * stage change both lead to SpawnPerGrowth, which refreshes texts and buttons, refills or rebuilds
 * the row views and then starts the scroll. Purchase and claim events update just the claim-all
 * and purchase buttons, while language and store events rewrite texts in place. The scroll is a
 * task that waits one frame and may then start a tween; the screen holds both so that CancelScroll
 * can stop them.
 */
#include "screens/growth_fund/ui_growth_fund_stage.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "core/pool/pool_manager.h"
#include "core/text/text_utility.h"
#include "engine/platform/log.h"
#include "engine/text/format_error.h"
#include "engine/text/number_format.h"
#include "engine/text/string_format.h"
#include "engine/tween/tweener.h"
#include "engine/ui/layout_rebuilder.h"
#include "offers/growth_fund/growth_fund_stage_service.h"

namespace game {

namespace {

// Awake registers and OnDestroy unregisters through this helper, so both name the same method and
// target; the other handler helpers serve the same purpose.
engine::Action StageButtonsRefresh(UIGrowthFundStage* screen) {
    return engine::Action::Bind<&UIGrowthFundStage::RefreshAfterFundChange>(screen);
}

engine::Action StageRowsRebuild(UIGrowthFundStage* screen) {
    return engine::Action::Bind<&UIGrowthFundStage::SpawnPerGrowth>(screen);
}

ActionSealed<std::string>::Handler StageLanguageHandler(UIGrowthFundStage* screen) {
    return ActionSealed<std::string>::Handler::Bind<&UIGrowthFundStage::OnLanguageChanged>(screen);
}

engine::Delegate<std::string> StageStoreInfoHandler(UIGrowthFundStage* screen) {
    return engine::Delegate<std::string>::Bind<&UIGrowthFundStage::OnReceivePackInfoFromStore>(screen);
}

void ShowStagePart(const engine::ObjectLink<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The figure is formatted as a whole number with the current culture's digit grouping, so 12500
// reads 12,500 where a comma groups thousands. It is then placed in the format; a malformed format
// is logged and the bare figure returned, so the label still gets its total.
std::string FormatTotalGem(const std::string& format, int total) {
    const std::string figure = engine::FormatNumber(int64_t{total}, "N0", engine::Culture::Current());
    try {
        return engine::Format(format, figure);
    } catch (const engine::FormatError& error) {
        engine::Log::Error(
            "UIGrowthFundStage: the gem total format '{}' is malformed ({}); the figure shows alone", format,
            error.what());
        return figure;
    }
}

}  // namespace

void UIGrowthFundStage::ShowLayerAsync() {
    // Advancing comes first so that the rows spawned below belong to the stage the player is now
    // on.
    GrowthFundStageService::TryAdvanceGrowthFundStage();
    LayerBase::ShowLayerAsync();
    SpawnPerGrowth();
}

void UIGrowthFundStage::CloseLayerAsync(bool force) {
    LayerBase::CloseLayerAsync(force);
    // The base call can leave the layer active, in which case the stage is not advanced.
    if (!IsActive()) GrowthFundStageService::TryAdvanceGrowthFundStage();
}

void UIGrowthFundStage::SpawnPerGrowth() {
    const GrowthFundStageModel stage = GrowthFundStageService::GetCurrentGrowthFundStage();
    const std::vector<PerGrowthFundStageModel>& rows = stage.perGrowth;
    RefreshLocalizedTexts();
    RefreshTotalGem();
    RefreshLastStageObject();
    RefreshPurchaseButtons();
    RefreshPrices();
    // Refilling needs at least one row, as many views as rows, and every view still alive. With 10
    // views and 10 rows each view gets new data in place; with 10 views and 8 rows, or one dead
    // view, all are released and fetched again.
    const bool reusable = !rows.empty() && rowViews_.size() == rows.size() &&
                          std::all_of(rowViews_.begin(), rowViews_.end(),
                                      [](const engine::Ref<PerGrowthVisual>& view) { return view; });
    if (reusable) {
        for (size_t i = 0; i < rows.size(); ++i) rowViews_[i]->SetData(rows[i]);
        RefreshClaimAllButton();
        ScrollToLastClaimable();
        return;
    }
    ReleasePerGrowth();
    const engine::Ref<PoolManager>& pool = PoolManager::Instance();
    if (_perGrowthVisual && pool) {
        for (const PerGrowthFundStageModel& row : rows) {
            PerGrowthVisual* view = pool->Get(_perGrowthVisual.Get());
            if (view == nullptr) continue;
            view->transform()->SetParent(holderPerGrowth.Get(), false);
            // Moving each view to the end as it is added makes the sibling order follow the row
            // order, whatever place a pooled view had before.
            view->transform()->SetAsLastSibling();
            view->SetData(row);
            rowViews_.emplace_back(view);
        }
    }
    // This has to follow the loop: the rows were appended last, so the top and bottom holders are
    // moved back around them.
    if (holderTop) holderTop->SetAsFirstSibling();
    if (holderBottom) holderBottom->SetAsLastSibling();
    RefreshClaimAllButton();
    ScrollToLastClaimable();
}

void UIGrowthFundStage::ReleasePerGrowth() {
    const engine::Ref<PoolManager>& pool = PoolManager::Instance();
    for (const engine::Ref<PerGrowthVisual>& view : rowViews_) {
        if (!view) continue;
        // Without a pool there is nowhere to return the view, so it is merely hidden. The list is
        // cleared either way, and the next spawn starts from nothing.
        if (pool)
            pool->Release(view->gameObject());
        else
            view->gameObject()->SetActive(false);
    }
    rowViews_.clear();
}

void UIGrowthFundStage::RefreshLocalizedTexts() {
    // The stage id counts from zero and the title from one, so id 0 shows as 1. The finished title
    // is also the argument of the purchase texts, which is why both are rebuilt together.
    const std::string title =
        TextUtility::GetI2Format(TitleTerm, GrowthFundStageService::CurrentGrowthFundStageId() + 1);
    if (textName) textName->SetText(title);
    for (const engine::ObjectLink<engine::Text>& text : textPurchases) {
        if (text) text->SetText(TextUtility::GetI2Format(PurchaseTerm, title));
    }
}

void UIGrowthFundStage::RefreshTotalGem() {
    if (textTotalGem)
        textTotalGem->SetText(
            FormatTotalGem(totalGemFormat, GrowthFundStageService::GetTotalGemCurrentGrowthFundStage()));
}

void UIGrowthFundStage::RefreshLastStageObject() {
    ShowStagePart(objectLastStage, GrowthFundStageService::HasReachedLastGrowthFundStage());
}

void UIGrowthFundStage::RefreshPurchaseButtons() {
    const bool purchased = GrowthFundStageService::IsPurchased();
    // The purchase button needs an unbought paid track and an unfinished fund. Once all stages are
    // finished without a purchase, neither this button nor the purchased mark is shown.
    if (buttonPurchase)
        buttonPurchase->gameObject()->SetActive(!purchased && !GrowthFundStageService::IsAllStagesFinished());
    ShowStagePart(buttonPurchased, purchased);
}

void UIGrowthFundStage::RefreshPrices() {
    // With no price provider, or no price yet, the labels keep their present text;
    // OnReceivePackInfoFromStore calls this again when store data arrives.
    if (!GameEventBus::GetProductPriceByProductCategory) return;
    const std::string price = GameEventBus::GetProductPriceByProductCategory(
        GrowthFundStageService::GetCurrentGrowthFundStage().Category);
    if (price.empty()) return;
    for (const engine::ObjectLink<engine::Text>& text : textPrices) {
        if (text) text->SetText(price);
    }
}

void UIGrowthFundStage::RefreshClaimAllButton() {
    if (buttonClaimAll) buttonClaimAll->SetInteractable(GrowthFundStageService::CanClaimAny());
}

void UIGrowthFundStage::RefreshAfterFundChange() {
    RefreshClaimAllButton();
    RefreshPurchaseButtons();
}

void UIGrowthFundStage::ScrollToLastClaimable() {
    // The previous scroll is stopped first, even when there is no content to scroll, so two
    // scrolls never compete for the position.
    CancelScroll();
    if (!HasScrollContent()) return;
    // The source is linked to the screen's destruction token, so the waiting task ends on a newer
    // scroll or with the screen.
    scrollCancellation_ = std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy()));
    ScrollToLastClaimableAsync(scrollCancellation_->Token()).Forget();
}

engine::Task<> UIGrowthFundStage::ScrollToLastClaimableAsync(engine::CancellationToken token) {
    try {
        co_await engine::NextFrame(token);
    } catch (const engine::OperationCanceledException&) {
        co_return;  // a newer scroll or the screen's end took over
    }
    // A frame has passed since the caller's check, so the token and the content are tested again
    // before use.
    if (token.IsCancellationRequested() || !HasScrollContent()) co_return;
    const std::vector<PerGrowthFundStageModel> rows =
        GrowthFundStageService::GetCurrentGrowthFundStage().perGrowth;
    // Converting to int before subtracting gives -1 for an empty list, which skips the search.
    // With 10 rows and 8 views the search starts at index 7, so it never reads past either list.
    int target = static_cast<int>(std::min(rows.size(), rowViews_.size())) - 1;
    for (; target >= 0; --target) {
        const PerGrowthFundStageModel& row = rows[static_cast<size_t>(target)];
        if (GrowthFundStageService::CanClaimFree(row) || GrowthFundStageService::CanClaimPurchase(row)) break;
    }
    // The rows may have just been added or refilled, so the layout is rebuilt before their
    // rectangles are measured below.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*scrollRect->content());
    scrollRect->StopMovement();
    if (target < 0 || !rowViews_[static_cast<size_t>(target)]) {
        // The start of the content is 1 on a vertical view, its top, and 0 on a horizontal one,
        // its left edge.
        SetNormalizedPosition(scrollRect->vertical() ? 1.0f : 0.0f);
        co_return;
    }
    const auto* item =
        rowViews_[static_cast<size_t>(target)]->gameObject()->GetComponent<engine::RectTransform>();
    if (item == nullptr) co_return;
    const float goal = GetNormalizedPositionToCenter(*item);
    if (scrollDuration <= 0) {
        SetNormalizedPosition(goal);
        co_return;
    }
    const engine::Ref<engine::ScrollRect> view(scrollRect.Get());
    const bool vertical = scrollRect->vertical();
    scrollTween_ =
        engine::Tweener::To(
            [view, vertical] {
                // The getter holds its own reference to the scroll view and answers 0 once that
                // view is gone.
                if (!view) return 0.0f;
                return vertical ? view->verticalNormalizedPosition() : view->horizontalNormalizedPosition();
            },
            [this](float value) { SetNormalizedPosition(value); }, goal, scrollDuration)
            .SetEase(engine::Ease::OutCubic)
            .SetLink(this);
}

float UIGrowthFundStage::GetNormalizedPositionToCenter(const engine::RectTransform& item) const {
    if (!HasScrollContent()) return 1.0f;
    engine::RectTransform& content = *scrollRect->content();
    engine::RectTransform* viewport = scrollRect->viewport();
    // A scroll view without a viewport is measured by its own rectangle.
    if (viewport == nullptr) viewport = scrollRect->gameObject()->GetComponent<engine::RectTransform>();
    const engine::Rect viewRect = viewport != nullptr ? viewport->rect() : engine::Rect{};
    const engine::Rect contentRect = content.rect();
    const engine::Rect itemRect = item.rect();
    const engine::Vector2 itemCentre = itemRect.center();
    const engine::Vector3 world =
        item.transform()->TransformPoint(engine::Vector3{itemCentre.x, itemCentre.y, 0});
    // The item's centre goes through world space into the content's space, so the result holds
    // however deeply the item is nested.
    const engine::Vector3 p = content.transform()->InverseTransformPoint(world);
    if (scrollRect->vertical()) {
        // Vertical positions run from 1 at the top to 0 at the bottom. With content 1000 high, a
        // viewport of 400 and the centre 500 below the top, (500 - 200) / 600 gives 0.5, so the
        // result is 0.5. A centre 100 below the top gives a negative value and clamps to 1; one
        // 950 below gives 1.25 and clamps to 0. Content no taller than the viewport stays at 1.
        const float scrollable = contentRect.height - viewRect.height;
        if (scrollable <= 0) return 1.0f;
        const float contentTop = contentRect.y + contentRect.height;
        const float a = (contentTop - p.y - viewRect.height * 0.5f) / scrollable;
        return a < 0 ? 1.0f : 1.0f - std::min(a, 1.0f);
    }
    const float scrollable = contentRect.width - viewRect.width;
    if (scrollable <= 0) return 0.0f;
    // Horizontal positions grow from the left edge, so the fraction is used without inverting it.
    const float a = (p.x - contentRect.x - viewRect.width * 0.5f) / scrollable;
    return std::clamp(a, 0.0f, 1.0f);
}

void UIGrowthFundStage::SetNormalizedPosition(float value) {
    if (!scrollRect) return;
    if (scrollRect->vertical())
        scrollRect->SetVerticalNormalizedPosition(value);
    else
        scrollRect->SetHorizontalNormalizedPosition(value);
}

void UIGrowthFundStage::CancelScroll() {
    // This covers both phases: the tween if it is running, and the task if it is still waiting for
    // its frame. With nothing in progress it does nothing, so it can be called repeatedly.
    if (scrollTween_.IsActive()) scrollTween_.Kill();
    scrollTween_ = {};
    if (scrollCancellation_) {
        scrollCancellation_->Cancel();
        scrollCancellation_->Dispose();
        scrollCancellation_.reset();
    }
}

void UIGrowthFundStage::ClaimAll() {
    (void)GrowthFundStageService::ClaimAll();
}

void UIGrowthFundStage::Purchase() {
    GrowthFundStageService::Purchase();
}

void UIGrowthFundStage::OnLanguageChanged(std::string /*language*/) {
    RefreshLocalizedTexts();
    // The row views are retitled in place, without a respawn, so the scroll position is left
    // alone.
    for (const engine::Ref<PerGrowthVisual>& view : rowViews_) {
        if (view) view->RefreshLocalizedTexts();
    }
}

void UIGrowthFundStage::OnReceivePackInfoFromStore(std::string /*productId*/) {
    RefreshPrices();
}

void UIGrowthFundStage::Awake() {
    LayerBase::Awake();
    if (buttonClaimAll)
        buttonClaimAll->onClick().AddListener(engine::Action::Bind<&UIGrowthFundStage::ClaimAll>(this));
    if (buttonPurchase)
        buttonPurchase->onClick().AddListener(engine::Action::Bind<&UIGrowthFundStage::Purchase>(this));
    RefreshLocalizedTexts();
    GameEventBus::OnLanguageChanged.Register(StageLanguageHandler(this));
    GameEventBus::OnReceivePackInfoFromStore += StageStoreInfoHandler(this);
    EventManager::Register(EventName::PurchaseGrowthSuccess, StageButtonsRefresh(this));
    EventManager::Register(EventName::ClaimGrowthSuccess, StageButtonsRefresh(this));
    EventManager::Register(EventName::GrowthFundStageChanged, StageRowsRebuild(this));
}

void UIGrowthFundStage::OnDestroy() {
    if (buttonClaimAll)
        buttonClaimAll->onClick().RemoveListener(engine::Action::Bind<&UIGrowthFundStage::ClaimAll>(this));
    if (buttonPurchase)
        buttonPurchase->onClick().RemoveListener(engine::Action::Bind<&UIGrowthFundStage::Purchase>(this));
    GameEventBus::OnLanguageChanged.UnRegister(StageLanguageHandler(this));
    GameEventBus::OnReceivePackInfoFromStore -= StageStoreInfoHandler(this);
    EventManager::UnRegister(EventName::PurchaseGrowthSuccess, StageButtonsRefresh(this));
    EventManager::UnRegister(EventName::ClaimGrowthSuccess, StageButtonsRefresh(this));
    EventManager::UnRegister(EventName::GrowthFundStageChanged, StageRowsRebuild(this));
    // The handlers are removed before the scroll and rows are torn down, so no event can refill
    // the rows afterwards.
    CancelScroll();
    ReleasePerGrowth();
    LayerBase::OnDestroy();
}

void UIGrowthFundStage::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    _perGrowthVisual.Remap(clones);
    holderPerGrowth.Remap(clones);
    holderTop.Remap(clones);
    holderBottom.Remap(clones);
    buttonClaimAll.Remap(clones);
    buttonPurchase.Remap(clones);
    buttonPurchased.Remap(clones);
    textTotalGem.Remap(clones);
    textName.Remap(clones);
    objectLastStage.Remap(clones);
    for (engine::ObjectLink<engine::Text>& text : textPurchases) text.Remap(clones);
    for (engine::ObjectLink<engine::Text>& text : textPrices) text.Remap(clones);
    scrollRect.Remap(clones);
    // The clone starts without row views and fetches its own on the first spawn. The cancellation
    // source is let go without being cancelled, so a scroll of the source screen is not stopped
    // from here.
    rowViews_.clear();
    scrollCancellation_.reset();
}

}  // namespace game
