/*
 * Decides whether a support-pack card is offered and keeps its page tab in step with it. CheckShow
 * makes the decision and runs again after a purchase's reward, so a pack that is now fully bought
 * can disappear. UpdateVisible and UpdateAlpha change only the look of the tab and card and
 * whether the card takes touches. The tab may be absent, so each use tests it first.
 */
#include "screens/shop/support_pack_base.h"

#include <algorithm>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "shop/offers/offer_pack_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

constexpr int kTabLit = 1;
constexpr int kTabDark = 0;
// Above this alpha a card takes touches.
constexpr float kTouchableAlpha = 0.5f;

}  // namespace

bool SupportPackBase::CheckShow() {
    InitData();
    if (ProductIDRequiredExtend.empty()) {
        gameObject()->SetActive(true);
        return true;
    }
    // This default stands when there is no offer manager or it has no pack for the category, so
    // the card hides only for a definite reason.
    bool shown = true;
    if (!productRequired.empty() && DataManager::HasPurchaseAll(&ProductIDRequiredExtend)) {
        shown = false;
    } else if (const engine::Ref<OfferPackManager> offers = OfferPackManager::Instance()) {
        if (const OfferPackData* pack = offers->GetOfferPackData(category)) shown = pack->CanDisplay();
    }
    ShowTab(shown);
    gameObject()->SetActive(shown);
    return shown;
}

void SupportPackBase::ActionRewardIAPComplete() {
    // The base call or the closing of the group may destroy this card, so the reference is tested
    // before CheckShow touches any member.
    const engine::Ref<SupportPackBase> self(this);
    ProductBundleBase::ActionRewardIAPComplete();
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance();
        layers && layers->GetLastGroupShowingLayerTypes().contains(LayerType::PopupPreLose)) {
        GameEventBus::ActiveHelperItem.Invoke();
        layers->CloseLastLayerGroup();
    }
    if (self) CheckShow();
}

void SupportPackBase::UpdateVisible(bool isVisible) {
    if (ImageStateHandle* tab = TabElement.Get()) tab->SetupState(isVisible ? kTabLit : kTabDark);
}

void SupportPackBase::UpdateAlpha(float alpha, bool isVisible) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) return;
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    group->SetAlpha(isVisible ? clamped : 0.0f);
    // The comparison is strict and uses the clamped alpha: at exactly 0.5 during a fade the card
    // still lets touches through.
    const bool touchable = isVisible && clamped > kTouchableAlpha;
    group->SetInteractable(touchable);
    group->SetBlocksRaycasts(touchable);
}

void SupportPackBase::OnEnable() {
    ProductBundleBase::OnEnable();
    ShowTab(true);
}

void SupportPackBase::OnDisable() {
    ProductBundleBase::OnDisable();
    ShowTab(false);
}

void SupportPackBase::OnCloned(const engine::CloneMap& clones) {
    ProductBundleBase::OnCloned(clones);
    canvasGroup.Remap(clones);
    TabElement = clones.Remap(TabElement);
}

void SupportPackBase::ShowTab(bool shown) {
    if (ImageStateHandle* tab = TabElement.Get()) tab->gameObject()->SetActive(shown);
}

}  // namespace game
