/*
 * Offers one kind of chest and opens it for a tutorial gift, a rewarded ad, gems or keys. Each
 * button has its own check, and all four ways meet in TryOpenAndPresent, which asks
 * ChestShopService for the chests, raises the events and shows the rewards. Closing the reward
 * popup refreshes the shops and lets the tutorial go on. Enabled shops stand in one static list,
 * so an opening in one redraws the others. One flag marks a pending ad and another an opening
 * under way, and Refresh locks buttons by them.
 */
#include "screens/shop/chest_shop.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "config/config_holder.h"
#include "config/economy/reward_icon_database_so.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/text/number_format.h"
#include "equipment/equipment_item_view.h"
#include "screens/equipment/ui_hero_equipment_tut_layer.h"
#include "services/ad_mediation_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr const char* kInvalidChestFeedback = "Chest reward is unavailable.";

}  // namespace

// Shops in the order they were enabled, the newest last; OnEnable adds, OnDisable and OnDestroy
// remove.
std::vector<engine::Ref<ChestShop>>& ChestShop::ActiveShops() {
    static std::vector<engine::Ref<ChestShop>> shops;
    return shops;
}

void ChestShop::RefreshAll() {
    // A copy is walked, because a Refresh switches objects on and off, and a shop joining or
    // leaving the list meanwhile would invalidate the iterators.
    const std::vector<engine::Ref<ChestShop>> shops = ActiveShops();
    for (auto shop = shops.rbegin(); shop != shops.rend(); ++shop) {
        if (*shop) (*shop)->Refresh();
    }
}

// Searches from the newest shop back and takes the first silver one whose free button is active in
// the hierarchy. Null means there is no button to point at.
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

std::string ChestShop::FormatCooldown(engine::TimeSpan span) {
    // Rounded up and held at 0 or more, so 0.2 s still reads 00:00:01 and zero appears only when
    // the wait is over.
    const int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>(std::ceil(span.TotalSeconds())));
    const int64_t hours = seconds / 3600;
    // For 3725 seconds: 1 hour, 62 - 60 = 2 minutes and 5 seconds, giving 01:02:05. Hours aren't
    // wrapped into days, so 90000 seconds give 25:00:00.
    return fmt::format("{:02}:{:02}:{:02}", hours, seconds / 60 - hours * 60, seconds % 60);
}

void ChestShop::Refresh() {
    const ChestTypeConfig* config = ChestShopService::GetConfig(keyType);
    PlayerData* player = DataManager::PlayerData ? &*DataManager::PlayerData : nullptr;
    if (config == nullptr || player == nullptr) return;
    const int remaining = ChestShopService::GetRemainingAds(player, config);
    const int keys = ChestShopService::GetKeyCount(player, keyType);
    if (adsButton) adsButton->gameObject()->SetActive(remaining >= 1);
    if (adsRemainGroup) adsRemainGroup->SetActive(remaining >= 1);
    if (cooldown) cooldown->SetActive(remaining == 0 && config->AdsLimit > 0);
    if (remaining == 0 && coolDownTxt)
        coolDownTxt->SetText(FormatCooldown(ChestShopService::GetTimeUntilAdsReset(player, config)));
    // The gem and key buttons exclude each other: with 0 keys the gem button shows, with 1 or more
    // the key button.
    if (gemButton) gemButton->gameObject()->SetActive(keys == 0);
    if (keyButton) keyButton->gameObject()->SetActive(keys > 0);
    if (adsRemainText) adsRemainText->SetText(std::to_string(remaining));
    if (keyCountText) keyCountText->SetText(std::to_string(keys));
    if (gemCostText)
        gemCostText->SetText(
            engine::FormatNumber(int64_t{config->GemCost}, "N0", engine::Culture::Current()));
    // A pending ad blocks only this button; gems and keys stay usable until a chest is being
    // opened.
    if (adsButton) adsButton->SetInteractable(remaining > 0 && !isWaitingForAd_ && !isOpening_);
    if (adsButtonImage) {
        engine::Vector4 color = adsButtonImage->color();
        color.w = remaining == 0 ? 0.45f : 1.0f;
        adsButtonImage->SetColor(color);
    }
    if (gemButton) gemButton->SetInteractable(!isOpening_);
    if (keyButton) keyButton->SetInteractable(!isOpening_);
    const bool enoughGems = DataManager::GetResourceAmount(ResourceTypes::Gem) >= config->GemCost;
    const Sprite& gemSprite = enoughGems ? enoughGemSprite : insufficientGemSprite;
    if (gemButtonImage && !gemSprite.empty()) gemButtonImage->SetSprite(gemSprite);
    if (gemTintImage) gemTintImage->SetColor(enoughGems ? enoughGemColor : insufficientGemColor);
    // Last, because the free chest hides the gem button, key button and countdown that the lines
    // above may have just shown.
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

void ChestShop::OpenWithGems() {
    const ChestTypeConfig* config = ChestShopService::GetConfig(keyType);
    if (isOpening_ || config == nullptr || !DataManager::PlayerData ||
        !DataManager::PlayerData->GameResources)
        return;
    if (DataManager::GetResourceAmount(ResourceTypes::Gem) >= config->GemCost) {
        TryOpenAndPresent(ChestPaymentMethod::Gems, 1);
        return;
    }
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupFeedbackLayer(TextUtility::GetI2("ui_not_enough_gem"), "");
}

void ChestShop::OpenWithKey() {
    if (isOpening_ || !DataManager::PlayerData) return;
    const int keys = ChestShopService::GetKeyCount(&*DataManager::PlayerData, keyType);
    // All held keys go in one batch: 3 keys ask for 3 chests.
    if (keys > 0) TryOpenAndPresent(ChestPaymentMethod::Key, keys);
}

void ChestShop::RequestAdOpen() {
    const ChestTypeConfig* config = ChestShopService::GetConfig(keyType);
    if (isWaitingForAd_ || isOpening_ || config == nullptr || !DataManager::PlayerData) return;
    // Checked before the ad, so that no one watches one for a chest whose rewards aren't set up.
    if (!ChestShopService::IsRewardConfigurationValid(keyType)) {
        ShowInvalidRewardFeedback();
        return;
    }
    if (ChestShopService::GetRemainingAds(&*DataManager::PlayerData, config) <= 0) return;
    // Set before the redraw, which disables the ad button by it, and before the request, so a
    // callback that comes back at once finds it set.
    isWaitingForAd_ = true;
    Refresh();
    // The callbacks run later, when the shop may be gone, so they hold a Ref and test it before
    // use.
    const engine::Ref<ChestShop> self = this;
    const engine::Action onRewarded = engine::Action::Closure([self] {
        if (self) self->OnAdRewarded();
    });
    const engine::Action onClosed = engine::Action::Closure([self] {
        if (self) self->OnAdClosed();
    });
    BaseAdManager* ads = AdMediationManager::Instance();
    const char* placement = keyType == KeyType::Gold ? "ad_chest_gold" : "ad_chest_silver";
    if (ads != nullptr && ads->TryRequestShowRewardedVideo(placement, onRewarded, onClosed)) return;
    // No ad was started, so the flag is taken back here instead of by a callback.
    isWaitingForAd_ = false;
    Refresh();
}

void ChestShop::OnAdRewarded() {
    // Only the first reward of a pending request counts; a repeated callback finds the flag clear
    // and opens nothing.
    if (!isWaitingForAd_) return;
    isWaitingForAd_ = false;
    const ChestTypeConfig* config = ChestShopService::GetConfig(keyType);
    if (config == nullptr || !DataManager::PlayerData) return;
    if (ChestShopService::GetRemainingAds(&*DataManager::PlayerData, config) > 0)
        TryOpenAndPresent(ChestPaymentMethod::RewardedAd, 1);
}

void ChestShop::OnAdClosed() {
    isWaitingForAd_ = false;
    Refresh();
}

void ChestShop::ShowInvalidRewardFeedback() const {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) return;
    // An empty text also counts as blank, as all_of is true for no characters. The unsigned char
    // keeps isspace within its valid range.
    const bool blank =
        std::ranges::all_of(invalidRewardFeedback, [](unsigned char c) { return std::isspace(c); });
    layers->ShowPopupFeedbackLayer(blank ? std::string(kInvalidChestFeedback) : invalidRewardFeedback, "");
}

void ChestShop::TryOpenAndPresent(ChestPaymentMethod method, int count) {
    if (isOpening_) return;
    // The events and hooks below can lead back into this shop; the flag turns away a second
    // opening until this one ends.
    isOpening_ = true;
    // Only keys can open several at once; a count given with another payment is ignored.
    const int opened = method == ChestPaymentMethod::Key ? count : 1;
    std::vector<ChestOpenResult> results;
    ChestOpenHooks hooks;
    if (method == ChestPaymentMethod::Free) {
        hooks.beforeSave = &UIHeroEquipmentTutLayer::RecordFreeChestUsed;
        hooks.onSaved = &UIHeroEquipmentTutLayer::OnFreeChestSaved;
    }
    if (!ChestShopService::TryOpenBatch(keyType, method, opened, results, hooks)) {
        engine::Log::Warning("ChestShop: the chest could not be opened");
        ShowInvalidRewardFeedback();
    } else {
        OnBatchOpened.Invoke(keyType, method, static_cast<int>(results.size()));
        for (const ChestOpenResult& result : results) {
            if (result.IsEquipment()) EquipmentItemView::NotifyEquipmentChanged();
            OnChestOpened.Invoke(result);
        }
        if (method == ChestPaymentMethod::Free) UIHeroEquipmentTutLayer::NotifyChestOpened(results);
        ShowCommittedRewards(results);
    }
    // Cleared before the refresh, which reads it and would otherwise leave this shop's buttons
    // disabled.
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
    // The results are copied into shared storage kept by the shop, as the caller's vector is gone
    // by the time the popup closes and a skip needs them again for the summary.
    shownResults_ = std::make_shared<const std::vector<ChestOpenResult>>(results);
    layers->ShowPopupOpenChessEquipment(shownResults_, keyType,
                                        engine::Delegate<bool>::Bind<&ChestShop::OnChestPopupClosed>(this));
}

// A popup that wasn't skipped finishes at once; a skipped one is followed by a summary, and the
// refresh and tutorial notice wait until that closes.
void ChestShop::OnChestPopupClosed(bool skipped) {
    if (!skipped) {
        RefreshAll();
        UIHeroEquipmentTutLayer::NotifyPopupClosed();
        return;
    }
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    PopupRewardLayerData summary;
    summary.ChestRewards = shownResults_;
    // Captures nothing, so it works even if this shop is gone when the summary closes.
    summary.CloseAction = engine::Action::Closure([] {
        ChestShop::RefreshAll();
        UIHeroEquipmentTutLayer::NotifyPopupClosed();
    });
    if (layers) layers->ShowPopupRewardLayer(std::move(summary));
}

// A button already linked wins; otherwise the first child button named Button_free is taken, and
// without one the link stays empty.
void ChestShop::FindFreeButton() {
    if (freeButton) return;
    for (engine::Button* button : gameObject()->GetComponentsInChildren<engine::Button>(true)) {
        if (button->gameObject()->name() != "Button_free") continue;
        freeButton = button;
        return;
    }
}

void ChestShop::BindClicks(bool bind) {
    // A repeated call does nothing, so no listener is added twice, and destroying a shop that
    // never bound its clicks removes nothing.
    if (clicksBound_ == bind) return;
    clicksBound_ = bind;
    const auto link = [bind](engine::ObjectLink<engine::Button>& button, engine::Action click) {
        if (!button) return;
        if (bind)
            button->onClick().AddListener(click);
        else
            button->onClick().RemoveListener(click);
    };
    link(freeButton, engine::Action::Bind<&ChestShop::OpenWithTutorialFree>(this));
    link(adsButton, engine::Action::Bind<&ChestShop::RequestAdOpen>(this));
    link(gemButton, engine::Action::Bind<&ChestShop::OpenWithGems>(this));
    link(keyButton, engine::Action::Bind<&ChestShop::OpenWithKey>(this));
    const engine::Action refresh = engine::Action::Bind<&ChestShop::Refresh>(this);
    if (bind) {
        GameEventBus::OnGemChange += refresh;
        if (parentLayer_) parentLayer_->OnShowLayer().AddListener(refresh);
    } else {
        GameEventBus::OnGemChange -= refresh;
        if (parentLayer_) parentLayer_->OnShowLayer().RemoveListener(refresh);
    }
}

void ChestShop::Awake() {
    FindFreeButton();
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (keyIcon && holder && holder->RewardIconDatabase) {
        if (const Sprite* icon = holder->RewardIconDatabase->GetIcon(keyType)) keyIcon->SetSprite(*icon);
    }
    parentLayer_ = gameObject()->GetComponentInParent<LayerBase>(true);
    // Last, because binding reaches just the buttons and parent layer known by now, and the flag
    // bars a second pass.
    BindClicks(true);
}

void ChestShop::OnEnable() {
    std::vector<engine::Ref<ChestShop>>& shops = ActiveShops();
    if (std::ranges::find(shops, engine::Ref<ChestShop>(this)) == shops.end()) shops.emplace_back(this);
    Refresh();
}

void ChestShop::OnDisable() {
    std::erase(ActiveShops(), engine::Ref<ChestShop>(this));
}

void ChestShop::OnDestroy() {
    // Repeated from OnDisable; erasing an absent shop has no effect.
    std::erase(ActiveShops(), engine::Ref<ChestShop>(this));
    BindClicks(false);
}

void ChestShop::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    for (auto* button : {&adsButton, &gemButton, &keyButton, &freeButton}) button->Remap(clones);
    for (auto* object : {&cooldown, &adsRemainGroup}) object->Remap(clones);
    for (auto* text : {&coolDownTxt, &adsRemainText, &keyCountText, &gemCostText}) text->Remap(clones);
    for (auto* image : {&adsButtonImage, &keyIcon, &gemButtonImage, &gemTintImage}) image->Remap(clones);
}

}  // namespace game
