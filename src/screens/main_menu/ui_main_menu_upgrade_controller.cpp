/*
 * Binds the linked upgrade cards to their upgrades and keeps them in step with the player's gold
 * and the feature's lock. InitializeController hands each card a callback into RefreshAllItems, so
 * a purchase on one card repaints the others too. The gold and upgrade events lead to the same
 * method, which applies the lock first and repaints only when it is open.
 */
#include "screens/main_menu/ui_main_menu_upgrade_controller.h"

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"

namespace game {
namespace {

engine::RectTransform* UpgradeCardRect(const engine::ObjectLink<UIPlayerStatsUpgradeMenuItem>& card) {
    return card ? card->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void UIMainMenuUpgradeController::InitializeController() {
    // The cards keep this callback, so it holds a Ref and tests it before the call instead of
    // relying on a raw pointer.
    const auto refresh = [self = engine::Ref<UIMainMenuUpgradeController>(this)] {
        if (self) self->RefreshAllItems();
    };
    if (maxHpItem) maxHpItem->Setup(MainMenuUpgradeType::MaxHP, refresh);
    if (incomeItem) incomeItem->Setup(MainMenuUpgradeType::Income, refresh);
    if (powerUpItem) powerUpItem->Setup(MainMenuUpgradeType::PowerUp, refresh);
    ApplyUnlockState();
}

void UIMainMenuUpgradeController::RefreshAllItems() {
    // While locked the cards are only hidden; the first refresh after the unlock shows and
    // repaints them.
    if (!ApplyUnlockState()) return;
    for (const auto* card : {&maxHpItem, &incomeItem, &powerUpItem})
        if (*card) (*card)->RefreshUI();
}

bool UIMainMenuUpgradeController::ApplyUnlockState() {
    const bool unlocked = MainMenuUpgradeManager::IsFeatureUnlocked();
    for (const auto* card : {&maxHpItem, &incomeItem, &powerUpItem}) {
        if (!*card) continue;
        engine::GameObject* object = (*card)->gameObject();
        if (object->activeSelf() != unlocked) object->SetActive(unlocked);
    }
    return unlocked;
}

// The cost is compared only after the lookup succeeds, and an exact match is enough: a price of
// 100 passes with 100 gold and fails with 99.
bool UIMainMenuUpgradeController::CanAfford(MainMenuUpgradeType type) {
    int cost = 0;
    return MainMenuUpgradeManager::TryGetUpgradeCost(type, cost) &&
           DataManager::GetResourceAmount(ResourceTypes::Gold) >= cost;
}

// The max-health fallback gets no price check, and the result is null when the chosen card is not
// linked.
engine::RectTransform* UIMainMenuUpgradeController::GetFirstLossHintTarget(bool& isPowerUp) const {
    isPowerUp = powerUpItem && CanAfford(MainMenuUpgradeType::PowerUp);
    return isPowerUp ? UpgradeCardRect(powerUpItem) : UpgradeCardRect(maxHpItem);
}

engine::RectTransform* UIMainMenuUpgradeController::GetAffordableMaxHpTarget() const {
    return CanAfford(MainMenuUpgradeType::MaxHP) ? UpgradeCardRect(maxHpItem) : nullptr;
}

void UIMainMenuUpgradeController::Subscribe() {
    // Awake and OnEnable can both get here; removing first keeps one binding per event, so a gold
    // change refreshes once.
    Unsubscribe();
    GameEventBus::OnGoldChange += engine::Action::Bind<&UIMainMenuUpgradeController::RefreshAllItems>(this);
    MainMenuUpgradeManager::OnUpgradeChanged +=
        engine::Action::Bind<&UIMainMenuUpgradeController::RefreshAllItems>(this);
}

void UIMainMenuUpgradeController::Unsubscribe() {
    GameEventBus::OnGoldChange -= engine::Action::Bind<&UIMainMenuUpgradeController::RefreshAllItems>(this);
    MainMenuUpgradeManager::OnUpgradeChanged -=
        engine::Action::Bind<&UIMainMenuUpgradeController::RefreshAllItems>(this);
}

void UIMainMenuUpgradeController::Awake() {
    InitializeController();
    if (gameObject()->activeInHierarchy()) Subscribe();
}

void UIMainMenuUpgradeController::OnEnable() {
    // Picks up whatever changed while no event was bound.
    RefreshAllItems();
    Subscribe();
}

void UIMainMenuUpgradeController::OnDisable() {
    Unsubscribe();
}

void UIMainMenuUpgradeController::OnDestroy() {
    Unsubscribe();
}

void UIMainMenuUpgradeController::OnCloned(const engine::CloneMap& clones) {
    maxHpItem.Remap(clones);
    incomeItem.Remap(clones);
    powerUpItem.Remap(clones);
}

}  // namespace game
