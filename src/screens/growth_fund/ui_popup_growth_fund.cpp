/*
 * Builds the popup's fund cards from a hidden template and keeps them up to date. The first show
 * creates the cards and later shows reuse them; each show, and each of the three fund events, then
 * refreshes them. Cards are created in the order of kAllGrowthFundTypes, skipping kinds the
 * factory does not have.
 */
#include "screens/growth_fund/ui_popup_growth_fund.h"

#include "core/event_manager.h"
#include "core/event_names.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "offers/growth_fund/growth_fund_factory.h"

namespace game {

namespace {

engine::Action FundPopupRefresh(UIPopupGrowthFund* popup) {
    return engine::Action::Bind<&UIPopupGrowthFund::RefreshViews>(popup);
}

// Awake and OnDestroy both walk this one list, so an event added here is registered and
// unregistered alike.
constexpr const char* kFundPopupEvents[] = {EventName::PurchaseGrowthSuccess, EventName::ClaimGrowthSuccess,
                                            EventName::GrowthFundStageChanged};

}  // namespace

void UIPopupGrowthFund::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    BuildViews();
    RefreshViews();
}

void UIPopupGrowthFund::BuildViews() {
    // The guard keeps repeated shows from adding duplicate cards. It also means that icons changed
    // after the first build do not reach existing cards.
    if (!cards_.empty() || !viewTemplate) return;
    engine::Transform* parent = holder ? holder.Get() : viewTemplate->transform()->parent();
    for (GrowthFundType type : kAllGrowthFundTypes) {
        if (!GrowthFundFactory::Has(type)) continue;
        GrowthFundView* card = engine::Instantiate(*viewTemplate.Get(), parent);
        if (card == nullptr) continue;
        // Named as the template, so the card is found by the name the content gives it.
        card->gameObject()->SetName(viewTemplate->gameObject()->name());
        card->gameObject()->SetActive(true);
        card->Setup(type, GetIcon(type));
        cards_.emplace_back(card);
    }
}

void UIPopupGrowthFund::RefreshViews() {
    for (const engine::Ref<GrowthFundView>& card : cards_) {
        if (card) card->Refresh();
    }
}

Sprite UIPopupGrowthFund::GetIcon(GrowthFundType type) const {
    for (const FundIcon& entry : icons) {
        if (entry.type == type) return entry.icon;
    }
    return {};
}

void UIPopupGrowthFund::Awake() {
    LayerBase::Awake();
    // The template is hidden before any card is made, which is why BuildViews activates each copy.
    if (viewTemplate) viewTemplate->gameObject()->SetActive(false);
    for (const char* event : kFundPopupEvents) EventManager::Register(event, FundPopupRefresh(this));
}

void UIPopupGrowthFund::OnDestroy() {
    for (const char* event : kFundPopupEvents) EventManager::UnRegister(event, FundPopupRefresh(this));
    LayerBase::OnDestroy();
}

void UIPopupGrowthFund::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    viewTemplate.Remap(clones);
    holder.Remap(clones);
    // The clone begins with no cards, so its own first show builds them under its remapped holder.
    cards_.clear();
}

}  // namespace game
