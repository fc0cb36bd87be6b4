/*
 * Plans the shop claims that can succeed now and scripts them as a single visit. Planning checks
 * each claim's own condition and adds its name to a list; building opens the shop, presses the
 * control for each listed name and returns to the menu. The names are the sole link between the
 * two, so a new claim needs both a condition in the plan and a press in the script.
 */
#include "screens/auto_play/passes/shop_pass.h"

#include <algorithm>
#include <memory>

#include "config/config_holder.h"
#include "config/game_config.h"
#include "data/data_manager.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "engine/services/sandbox_store.h"
#include "progression/progression_bar_service.h"
#include "screens/auto_play/passes/auto_play_pass_steps.h"
#include "screens/equipment/ui_hero_equipment_tut_layer.h"
#include "screens/shop/shop_free_gold_pack.h"
#include "screens/shop/shop_free_reward_packs.h"
#include "services/ad_mediation_manager.h"
#include "services/base_ad_manager.h"
#include "shop/chest_shop_service.h"

namespace game {

namespace {

constexpr const char* kFreeGoldAction = "free gold";
constexpr const char* kFreeGemAction = "free gem";
constexpr const char* kFreeChestAction = "free chest";
constexpr const char* kGemAdAction = "gem ad";
constexpr const char* kChestAdAction = "chest ad";
constexpr const char* kGemPackAction = "gem pack";

// The cheapest gem pack's buy button.
constexpr const char* kGemPackBuyButton = "Gem80Buy";

// The ads are the sandbox's and a rewarded video waits to be shown: offline, or before one has loaded, the
// ad button only answers with a notice.
bool SandboxRewardedAdWaits() {
    // Any other ad service, or none at all, fails the cast and gives false, so the pass plans ads
    // with the sandbox's service alone.
    if (std::dynamic_pointer_cast<engine::SandboxAdMediation>(engine::OutsideServices::Ads()) == nullptr)
        return false;
    BaseAdManager* ads = AdMediationManager::Instance();
    return !GameConfig::NoInternet() && ads != nullptr && ads->IsRewardedVideoLoaded();
}

// The sandbox store, connected: a purchase started now is answered.
bool SandboxStoreIsOpen() {
    // The cast gives null for any other store, which rules the purchase out before the connection
    // is asked about.
    const auto store = std::dynamic_pointer_cast<engine::SandboxStore>(engine::OutsideServices::Store());
    return store != nullptr && store->IsConnected();
}

int SilverChestAdsLeft() {
    // A missing chest config or player record counts as 0 ads left, so the caller needs no check
    // of its own.
    const ChestTypeConfig* config = ChestShopService::GetConfig(KeyType::Silver);
    return config != nullptr && DataManager::PlayerData
               ? ChestShopService::GetRemainingAds(&*DataManager::PlayerData, config)
               : 0;
}

}  // namespace

std::vector<std::string> ShopPass::PlannedActions(const AutoPlayPassOptions& options) const {
    std::vector<std::string> actions;
    // Building always opens the shop first, so a locked shop or a missing player record leaves the
    // plan empty.
    if (!DataManager::PlayerData || !ProgressionBarService::IsLayerUnlocked(LayerType::ShopLayer))
        return actions;
    const engine::Ref<ConfigHolder> config = ConfigHolder::Instance();
    if (config && config->FreeGoldConfigSO && ShopFreeGoldPack::IsFreeGoldReady(*config->FreeGoldConfigSO))
        actions.emplace_back(kFreeGoldAction);
    if (ShopFreeRewardPacks::CanClaimFreeGem()) actions.emplace_back(kFreeGemAction);
    if (UIHeroEquipmentTutLayer::IsFreeChestAvailable()) actions.emplace_back(kFreeChestAction);
    if (SandboxRewardedAdWaits()) {
        // At most one ad is planned per pass. With 2 gem ads and 3 chest ads left only the gem ad
        // is taken; the chest ad gets its turn once the gem ads are at 0.
        if (ShopFreeRewardPacks::GetRemainingGemAds() > 0) {
            actions.emplace_back(kGemAdAction);
        } else if (SilverChestAdsLeft() > 0) {
            actions.emplace_back(kChestAdAction);
        }
    }
    // Both conditions are needed, and the folder option comes first: without it the store is not
    // even looked at.
    if (options.ownFolder && SandboxStoreIsOpen()) actions.emplace_back(kGemPackAction);
    return actions;
}

std::vector<AutoPlayPassStep> ShopPass::BuildSteps(const AutoPlayPassOptions& /*options*/,
                                                   const std::vector<std::string>& actions) {
    std::vector<AutoPlayPassStep> steps{PressStep("ShopButton"),
                                        WaitOnTopStep(LayerType::ShopLayer, "the shop"), SettleStep(0.5f)};
    // A press, then what it opened dismissed back to the shop.
    const auto pressThenBack = [&steps](const char* control) {
        // The longer pause leaves time for a popup to appear before the step back dismisses it;
        // the shorter one lets the shop settle before the next press.
        steps.push_back(PressStep(control));
        steps.push_back(SettleStep(1.0f));
        steps.push_back(BackToStep(LayerType::ShopLayer, "the shop"));
        steps.push_back(SettleStep(0.5f));
    };
    // The order of presses is fixed by these lines and not by the order of the list, with the
    // purchase last.
    if (Plans(actions, kFreeGoldAction)) pressThenBack("FreeGoldClaimButton");
    if (Plans(actions, kFreeGemAction)) pressThenBack("FreeGemClaimButton");
    if (Plans(actions, kFreeChestAction)) pressThenBack("Button_free");
    if (Plans(actions, kGemAdAction)) pressThenBack("FreeGemAdsButton");
    if (Plans(actions, kChestAdAction)) pressThenBack("SilverAdButton");
    if (Plans(actions, kGemPackAction)) pressThenBack(kGemPackBuyButton);
    steps.push_back(ReturnToMenuStep());
    return steps;
}

}  // namespace game
