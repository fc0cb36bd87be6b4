/*
 * Supplies the lost run's own parts of the shared end screen: counting the loss, offering the
 * video claim while the quota lasts, and returning to the menu with a hint. The base class calls
 * in through its virtual hooks, and the layer listens for language changes only while enabled.
 */
#include "screens/end_game/ui_losegame_layer.h"

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "progression/end_game/end_game_rewarded_ad_quota.h"
#include "screens/run/end_game_claim_flow.h"

namespace game {

bool UILosegameLayer::PrepareOpening() {
    // The stored streak grows by one per opening: 2 becomes 3, and a missing key becomes 1.
    if (!DataManager::HadRemoveImperativeAds())
        engine::PlayerPrefs::SetInt(DataManager::LoseStreakKey,
                                    engine::PlayerPrefs::GetInt(DataManager::LoseStreakKey, 0) + 1);
    ShowProgressionBar();
    return true;
}

void UILosegameLayer::RefreshRewardedAdButton() {
    // The quota is asked once, so the section and the button always agree.
    const bool canWatch = EndGameRewardedAdQuota::CanWatch();
    if (engine::RectTransform* section = collectReward.Get()) section->gameObject()->SetActive(canWatch);
    if (engine::Button* button = adsX2RewardButton.Get()) {
        button->gameObject()->SetActive(canWatch);
        button->SetInteractable(canWatch);
    }
}

// The first loss is saved before the menu opens, so the menu's hint sees it.
void UILosegameLayer::ReturnToMenuAfterClaim() {
    // Stays false when recording fails; the menu still opens and the hint call gets false.
    bool firstLoss = false;
    EndGameClaimFlow::RunGuarded("record the first loss",
                                 [&] { firstLoss = EndGameClaimFlow::RecordFirstLoss(true); });
    EndGameClaimFlow::ReturnToMenu(true, false, {});
    EndGameClaimFlow::ShowMenuHint(firstLoss);
}

void UILosegameLayer::OnEnable() {
    EndGameScreenLayer::OnEnable();
    SubscribeToLanguage(true);
}

void UILosegameLayer::OnDisable() {
    SubscribeToLanguage(false);
    EndGameScreenLayer::OnDisable();
}

void UILosegameLayer::SubscribeToLanguage(bool subscribe) {
    // The handler is built afresh on each call; UnRegister can match the earlier one because both
    // bind the same method and object.
    const auto onLanguage =
        ActionSealed<std::string>::Handler::Bind<&UILosegameLayer::OnLanguageChanged>(this);
    if (subscribe) {
        GameEventBus::OnLanguageChanged.Register(onLanguage);
    } else {
        GameEventBus::OnLanguageChanged.UnRegister(onLanguage);
    }
}

void UILosegameLayer::OnCloned(const engine::CloneMap& clones) {
    EndGameScreenLayer::OnCloned(clones);
    enemyKillProgressSlider.Remap(clones);
    enemyKillProgressFill.Remap(clones);
    enemyKillMarker.Remap(clones);
    killCountText.Remap(clones);
    progressionUnlockTemplate.Remap(clones);
}

}  // namespace game
