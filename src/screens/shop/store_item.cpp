/*
 * Displays and sells one shop product, swapping in its discounted twin while the weekend sale is
 * active. SetupData rebuilds the name, price, tags and rate from category, which it leaves
 * unchanged, so the language, purchase and store-info events can simply run it again. ProductInfo
 * holds the product now on display and is what OnPurchase hands to the buying call. Awake fills
 * the item and adds the listeners, and OnDestroy removes the same ones.
 */
#include "screens/shop/store_item.h"

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/text/string_format.h"
#include "screens/shop/shop_catalogue.h"
#include "services/analytics_service_manager.h"

namespace game {

void StoreItem::SetupData() {
    // Starting from the item's own product each time lets the next run undo a sale that has ended.
    ProductInfo = ShopCatalogue::ProductOf(category);
    IAPCategory priceCategory = category;
    bool onSale = false;
    if (ProductInfo && ProductInfo->SaleCategory != IAPCategory::None &&
        AnalyticsServiceManager::IsWeekendSaleActive()) {
        // A twin without a catalogue entry leaves the item with its own product and price, and the
        // sale tags off.
        if (std::optional<IAPProduct> twin = ShopCatalogue::ProductOf(ProductInfo->SaleCategory)) {
            // Must come before the move below, after which ProductInfo is the twin and
            // SaleCategory would be the twin's own.
            priceCategory = ProductInfo->SaleCategory;
            ProductInfo = std::move(twin);
            onSale = true;
        }
    }
    SetName(ShopCatalogue::NameTermOf(ProductInfo, category));
    for (const engine::ObjectLink<engine::GameObject>& tag : saleTags) {
        if (tag) tag->SetActive(onSale);
    }
    if (saleRateTxt) {
        // onSale is true only when ProductInfo is set, so it also guards this read of SaleRate. On
        // sale, a rate of 20 shows "-20%" and a rate of 0 hides the text.
        saleRateTxt->gameObject()->SetActive(onSale && ProductInfo->SaleRate > 0);
        if (ProductInfo) saleRateTxt->SetText(engine::Format("-{0}%", ProductInfo->SaleRate));
    }
    SetPrice(ShopCatalogue::PriceOf(priceCategory));
}

void StoreItem::OnPurchase() {
    ShopCatalogue::BuyFromShop(ProductInfo);
}

void StoreItem::OnPurchaseSuccess(IAPProduct /*product*/) {
    SetupData();
}

void StoreItem::OnLanguageSelected(std::string /*language*/) {
    SetupData();
}

void StoreItem::OnReceivePackInfoFromStore(std::string productId) {
    // Without a product there is no id to compare, so the catalogue is asked again first. While
    // the twin is on display, its id is the one compared.
    if (!ProductInfo) ProductInfo = ShopCatalogue::ProductOf(category);
    if (ProductInfo && ProductInfo->ProductID == productId) SetupData();
}

void StoreItem::SetName(const std::string& namePack) {
    if (nameTxt) nameTxt->SetText(TextUtility::GetI2(namePack));
}

void StoreItem::SetPrice(const std::string& price) {
    if (priceTxt) priceTxt->SetText(price);
}

void StoreItem::Awake() {
    SetupData();
    if (purchaseButton)
        purchaseButton->onClick().AddListener(engine::Action::Bind<&StoreItem::OnPurchase>(this));
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&StoreItem::OnLanguageSelected>(this));
    GameEventBus::OnReceivePackInfoFromStore +=
        MulticastDelegate<std::string>::Handler::Bind<&StoreItem::OnReceivePackInfoFromStore>(this);
    GameEventBus::OnPurchaseSuccess +=
        MulticastDelegate<IAPProduct>::Handler::Bind<&StoreItem::OnPurchaseSuccess>(this);
}

void StoreItem::OnDestroy() {
    if (purchaseButton)
        purchaseButton->onClick().RemoveListener(engine::Action::Bind<&StoreItem::OnPurchase>(this));
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&StoreItem::OnLanguageSelected>(this));
    GameEventBus::OnReceivePackInfoFromStore -=
        MulticastDelegate<std::string>::Handler::Bind<&StoreItem::OnReceivePackInfoFromStore>(this);
    GameEventBus::OnPurchaseSuccess -=
        MulticastDelegate<IAPProduct>::Handler::Bind<&StoreItem::OnPurchaseSuccess>(this);
}

void StoreItem::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    nameTxt.Remap(clones);
    priceTxt.Remap(clones);
    saleRateTxt.Remap(clones);
    purchaseButton.Remap(clones);
    // Taken by reference, since Remap must change the links held in the vector and not copies of
    // them.
    for (engine::ObjectLink<engine::GameObject>& tag : saleTags) tag.Remap(clones);
}

}  // namespace game
