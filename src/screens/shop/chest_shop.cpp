#include "screens/shop/chest_shop.h"

#include <algorithm>
#include <memory>

#include "engine/platform/log.h"
#include "equipment/equipment_item_view.h"
#include "screens/equipment/ui_hero_equipment_tut_layer.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr const char* kInvalidChestFeedback = "Chest reward is unavailable.";

}  // namespace

std::vector<engine::Ref<ChestShop>>& ChestShop::ActiveShops() {
    static std::vector<engine::Ref<ChestShop>> shops;
    return shops;
}

void ChestShop::RefreshAll() {
    const std::vector<engine::Ref<ChestShop>> shops = ActiveShops();
    for (auto shop = shops.rbegin(); shop != shops.rend(); ++shop) {
        if (*shop) (*shop)->Refresh();
    }
}

engine::RectTransform* ChestShop::GetTutorialFreeTarget() {
    const std::vector<engine::Ref<ChestShop>>& shops = ActiveShops();
    for (auto shop = shops.rbegin(); shop != shops.rend(); ++shop) {
        const ChestShop* offer = shop->Get();
        if (offer == nullptr || offer->keyType != KeyType::Silver || !offer->freeButton) continue;
        if (!offer->freeButton->gameObject()->activeInHierarchy()) continue;
        return offer->freeButton->gameObject()->GetComponent<engine::RectTransform>();
    }
    return nullptr;
}

void ChestShop::Refresh() {
    ApplyTutorialFreeState();
}

bool ChestShop::IsFreeOpenAvailable() const {
    return keyType == KeyType::Silver && UIHeroEquipmentTutLayer::IsFreeChestAvailable();
}

void ChestShop::ApplyTutorialFreeState() {
    const bool free = IsFreeOpenAvailable();
    if (freeButton) {
        freeButton->gameObject()->SetActive(free);
        freeButton->SetInteractable(!isOpening_);
    }
    if (!free) return;
    if (gemButton) gemButton->gameObject()->SetActive(false);
    if (keyButton) keyButton->gameObject()->SetActive(false);
    if (cooldown) cooldown->SetActive(false);
}

void ChestShop::OpenWithTutorialFree() {
    if (isOpening_ || !IsFreeOpenAvailable()) return;
    UIHeroEquipmentTutLayer::NotifyFreeChestPressed();
    TryOpenAndPresent(ChestPaymentMethod::Free, 1);
}

void ChestShop::TryOpenAndPresent(ChestPaymentMethod method, int count) {
    if (isOpening_) return;
    isOpening_ = true;
    const int opened = method == ChestPaymentMethod::Key ? count : 1;
    std::vector<ChestOpenResult> results;
    ChestOpenHooks hooks;
    if (method == ChestPaymentMethod::Free) {
        hooks.beforeSave = &UIHeroEquipmentTutLayer::RecordFreeChestUsed;
        hooks.onSaved = &UIHeroEquipmentTutLayer::OnFreeChestSaved;
    }
    if (!ChestShopService::TryOpenBatch(keyType, method, opened, results, hooks)) {
        engine::Log::Warning("ChestShop: the chest could not be opened");
        if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
            layers->ShowPopupFeedbackLayer(kInvalidChestFeedback, "");
    } else {
        if (std::ranges::any_of(results, &ChestOpenResult::IsEquipment))
            EquipmentItemView::NotifyEquipmentChanged();
        if (method == ChestPaymentMethod::Free) UIHeroEquipmentTutLayer::NotifyChestOpened(results);
        ShowCommittedRewards(results);
    }
    isOpening_ = false;
    RefreshAll();
}

void ChestShop::ShowCommittedRewards(const std::vector<ChestOpenResult>& results) {
    UIHeroEquipmentTutLayer::NotifyPopupShown();
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) {
        // Nothing is shown, so nothing will close: the tutorial goes on at once.
        UIHeroEquipmentTutLayer::NotifyPopupClosed();
        return;
    }
    shownResults_ = std::make_shared<const std::vector<ChestOpenResult>>(results);
    layers->ShowPopupOpenChessEquipment(shownResults_, keyType,
                                        engine::Delegate<bool>::Bind<&ChestShop::OnChestPopupClosed>(this));
}

void ChestShop::OnChestPopupClosed(bool skipped) {
    if (!skipped) {
        RefreshAll();
        UIHeroEquipmentTutLayer::NotifyPopupClosed();
        return;
    }
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    PopupRewardLayerData summary;
    summary.ChestRewards = shownResults_;
    summary.CloseAction = engine::Action::Closure([] {
        ChestShop::RefreshAll();
        UIHeroEquipmentTutLayer::NotifyPopupClosed();
    });
    if (layers) layers->ShowPopupRewardLayer(std::move(summary));
}

void ChestShop::OnEnable() {
    if (freeButton)
        freeButton->onClick().AddListener(engine::Action::Bind<&ChestShop::OpenWithTutorialFree>(this));
    std::vector<engine::Ref<ChestShop>>& shops = ActiveShops();
    if (std::ranges::find(shops, engine::Ref<ChestShop>(this)) == shops.end()) shops.emplace_back(this);
    Refresh();
}

void ChestShop::OnDisable() {
    std::erase(ActiveShops(), engine::Ref<ChestShop>(this));
    if (freeButton)
        freeButton->onClick().RemoveListener(engine::Action::Bind<&ChestShop::OpenWithTutorialFree>(this));
}

void ChestShop::OnDestroy() {
    std::erase(ActiveShops(), engine::Ref<ChestShop>(this));
}

void ChestShop::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    freeButton.Remap(clones);
    gemButton.Remap(clones);
    keyButton.Remap(clones);
    cooldown.Remap(clones);
}

}  // namespace game
