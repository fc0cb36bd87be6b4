/*
 * Switches a row between its own product and its sale twin, and updates the tag, the rate and the
 * group's title to match. ApplyWeekendSale is the centre: it picks the category, then follows the
 * twin's purchase under type 2. That purchase raises OnBuyWeekendSaleThisWeek on the event bus,
 * and the subscribed add-ons then apply again and refresh their rows.
 */
#include "screens/shop/shop_weekend_sale_addon.h"

#include <optional>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/text/string_format.h"
#include "screens/shop/shop_catalogue.h"
#include "services/analytics_service_manager.h"
#include "shop/purchase_manager.h"

namespace game {
namespace {

constexpr int kSaleEverySaleDay = 1;
constexpr int kSaleUntilBoughtThisWeek = 2;

engine::Action WeekendSaleCompleteHandler(ShopWeekendSaleAddon* addon) {
    return engine::Action::Bind<&ShopWeekendSaleAddon::OnWeekendSalePurchaseComplete>(addon);
}

engine::Action WeekendSaleBoughtHandler(ShopWeekendSaleAddon* addon) {
    return engine::Action::Bind<&ShopWeekendSaleAddon::OnBuyWeekendSaleThisWeek>(addon);
}

bool SaleNotBoughtThisWeek() {
    // The sale counts as bought while the stored week id equals the current one, and is open again
    // once the week id changes. Without player data the answer is false, so type 2 applies no
    // sale.
    return DataManager::PlayerData &&
           DataManager::PlayerData->LastWeekBoughtWeekendSale != AnalyticsServiceManager::GetCurrentWeekId();
}

}  // namespace

bool ShopWeekendSaleAddon::IsWeekendSaleAvailable() const {
    return AnalyticsServiceManager::GetWeekendSaleTypeValue() > 0 &&
           AnalyticsServiceManager::IsTodayWeekendSaleDay() && logic &&
           logic->SaleCategory() != IAPCategory::None &&
           ShopCatalogue::ProductOf(logic->SaleCategory()).has_value();
}

bool ShopWeekendSaleAddon::ShouldApplySale() const {
    switch (AnalyticsServiceManager::GetWeekendSaleTypeValue()) {
        case kSaleEverySaleDay:
            return true;
        case kSaleUntilBoughtThisWeek:
            return SaleNotBoughtThisWeek();
        default:
            return false;
    }
}

void ShopWeekendSaleAddon::ApplyWeekendSale() {
    if (!logic || !IsWeekendSaleAvailable()) return;
    const bool apply = ShouldApplySale();
    // The category is set first because the rate below and RegisterPurchaseCallback both read
    // ProductInfo, and they need the product now on the row.
    logic->SetCategory(apply ? logic->SaleCategory() : logic->OriginalCategory);
    if (view) {
        view->SetSaleTagActive(apply);
        // With "Sale" as the localised term and a SaleRate of 30, the text becomes "Sale 30%".
        if (apply && logic->ProductInfo)
            view->SetSaleRate(
                engine::Format(kSaleRateFormat, TextUtility::GetI2(kSaleTerm), logic->ProductInfo->SaleRate));
    }
    if (!apply) {
        RegisterPurchaseCallback();
        return;
    }
    if (group) group->SetTitleSaleTagActive(true);
    // The subscription outlives this call, so a row on sale also hears of a sale bought through
    // another row.
    if (!subscribed_) Subscribe();
    RegisterPurchaseCallback();
}

void ShopWeekendSaleAddon::RegisterPurchaseCallback() {
    if (AnalyticsServiceManager::GetWeekendSaleTypeValue() != kSaleUntilBoughtThisWeek || !logic) return;
    const std::optional<IAPProduct> sale = ShopCatalogue::ProductOf(logic->SaleCategory());
    // A row whose ProductID differs from the twin's does not carry the sale, so there is no
    // purchase to follow.
    if (!sale || !logic->ProductInfo || logic->ProductInfo->ProductID != sale->ProductID ||
        !SaleNotBoughtThisWeek())
        return;
    if (const engine::Ref<PurchaseManager>& purchases = PurchaseManager::Instance()) {
        // Once per id: a second application replaces the first registration.
        purchases->UnRegisterActionRewardIAPComplete(sale->ProductID, WeekendSaleCompleteHandler(this));
        purchases->RegisterActionRewardIAPComplete(sale->ProductID, WeekendSaleCompleteHandler(this));
    }
}

void ShopWeekendSaleAddon::OnWeekendSalePurchaseComplete() {
    if (AnalyticsServiceManager::GetWeekendSaleTypeValue() != kSaleUntilBoughtThisWeek) return;
    if (logic && logic->ProductInfo) {
        // Done before the event below: its handlers may put the row back on its own product, and
        // ProductInfo would then no longer give the twin's id.
        if (const engine::Ref<PurchaseManager>& purchases = PurchaseManager::Instance())
            purchases->UnRegisterActionRewardIAPComplete(logic->ProductInfo->ProductID,
                                                         WeekendSaleCompleteHandler(this));
    }
    GameEventBus::OnBuyWeekendSaleThisWeek.Invoke();
}

void ShopWeekendSaleAddon::OnBuyWeekendSaleThisWeek() {
    if (!logic) return;
    // Applied again first: the week's sale is bought, so the row goes back to its own product now.
    ApplyWeekendSale();
    logic->RefreshData();
}

void ShopWeekendSaleAddon::Subscribe() {
    if (subscribed_) return;
    GameEventBus::OnBuyWeekendSaleThisWeek += WeekendSaleBoughtHandler(this);
    subscribed_ = true;
}

void ShopWeekendSaleAddon::Unsubscribe() {
    if (!subscribed_) return;
    GameEventBus::OnBuyWeekendSaleThisWeek -= WeekendSaleBoughtHandler(this);
    subscribed_ = false;
}

void ShopWeekendSaleAddon::OnDestroy() {
    Unsubscribe();
}

void ShopWeekendSaleAddon::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    // The bus handler is bound to the original object, so a flag carried over as true would make
    // Subscribe skip the clone.
    subscribed_ = false;
    logic.Remap(clones);
    view.Remap(clones);
    group.Remap(clones);
}

}  // namespace game
