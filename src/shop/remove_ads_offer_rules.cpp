/*
 * Decides whether the remove-ads popup opens by itself, and opens it. TryShowDailyPopup first
 * checks the save, the top layer and the configuration, then leaves the date comparison to
 * ShouldShowDailyPopup. The date it stores on opening is the one the next check reads.
 */
#include "shop/remove_ads_offer_rules.h"

#include <optional>

#include "config/config_holder.h"
#include "data/data_manager.h"
#include "engine/text/culture.h"
#include "progression/end_game_interstitial_config_so.h"
#include "ui/layers/layer_manager.h"

namespace game {

bool RemoveAdsOfferRules::ShouldShowDailyPopup(const std::string& lastShownDate, engine::DateTime localNow,
                                               int intervalDays) {
    if (intervalDays < 1) return false;
    if (lastShownDate.empty()) return true;
    const std::optional<engine::DateTime> last =
        engine::DateTime::TryParseExact(lastShownDate, kDateFormat, engine::Culture::Invariant());
    if (!last) return true;
    // Calendar dates count, not elapsed hours: with an interval of 1, a popup shown on the 10th at
    // 23:50 is due again from 00:00 on the 11th.
    return localNow.Date() >= last->Date().AddDays(intervalDays);
}

bool RemoveAdsOfferRules::TryShowDailyPopup() {
    if (!DataManager::PlayerData || !DataManager::PlayerData->HasShownFirstEndGameInterstitial) return false;
    if (DataManager::HadRemoveImperativeAds()) return false;
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers || !layers->IsTopLayer(LayerType::MainMenuLayer)) return false;
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const auto config = holder ? holder->EndGameInterstitialConfigSO : nullptr;
    if (!config || !config->RemoveAdsPopupEnabled) return false;
    const engine::DateTime now = engine::DateTime::Now();
    if (!ShouldShowDailyPopup(DataManager::PlayerData->LastRemoveAdsPopupDateString.value_or(""), now,
                              config->RemoveAdsPopupIntervalDays))
        return false;
    // Must use the format that ShouldShowDailyPopup parses, since a date it can't read counts as
    // due.
    DataManager::PlayerData->LastRemoveAdsPopupDateString =
        now.Format(kDateFormat, engine::Culture::Invariant());
    DataManager::SavePlayerData().Forget();
    layers->ShowPopupRemoveAdsMainmenu();
    return true;
}

}  // namespace game
