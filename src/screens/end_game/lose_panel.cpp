/*
 * Runs the panel of a lost run: Show counts the loss, and both buttons pass that count to the
 * interstitial rule before leaving. Show has to come first, since it binds the buttons and loads
 * the count. The main menu press goes on without waiting for the interstitial, while the replay
 * press hands Replay over as the continuation. Both ways out close the old end screen's group
 * before they change the run.
 */
#include "screens/end_game/lose_panel.h"

#include "core/state/game_state_manager.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "run/gameplay_manager.h"
#include "services/ad_mediation_manager.h"
#include "services/remote_show_inter_lose_game.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

// The old end screen's group leaves before the run does, so that nothing covers what comes next.
void CloseEndGameLayerGroup() {
    // The type check keeps a group without the old end screen open when that one is last.
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance();
        layers && layers->GetLastGroupShowingLayerTypes().contains(LayerType::EndGameLayer))
        layers->CloseLastLayerGroup();
}

}  // namespace

void LosePanel::Show() {
    BindButtons();
    if (engine::Text* text = mainMenuText.Get()) text->SetText(TextUtility::GetI2("main_menu"));
    if (engine::Text* text = replayText.Get()) text->SetText(TextUtility::GetI2("replay"));
    if (engine::Text* text = titleText.Get()) text->SetText(TextUtility::GetI2("game_over"));
    // The count is read even when ads were removed; just the increment is skipped then. A stored 2
    // becomes 3 in the field and in the prefs, or stays 2 with the purchase; a missing key counts
    // as 0.
    loseCount_ = engine::PlayerPrefs::GetInt(GameplayManager::LoseStreakKey, 0);
    if (DataManager::HadRemoveImperativeAds()) return;
    ++loseCount_;
    engine::PlayerPrefs::SetInt(GameplayManager::LoseStreakKey, loseCount_);
}

void LosePanel::BindButtons() {
    const auto bind = [](engine::Button* button, const engine::Action& press) {
        if (button == nullptr) return;
        // Removing first keeps a single listener when Show runs again, so one press is handled
        // once.
        button->onClick().RemoveListener(press);
        button->onClick().AddListener(press);
    };
    bind(mainMenuButton.Get(), engine::Action::Bind<&LosePanel::OnMainMenuButtonClick>(this));
    bind(replayButton.Get(), engine::Action::Bind<&LosePanel::OnReplayButtonClick>(this));
}

void LosePanel::OnMainMenuButtonClick() {
    BaseAdManager* ads = AdMediationManager::Instance();
    // The stored streak is deleted only when the rule allows an ad and the request returns true;
    // otherwise the next loss counts on from it.
    if (RemoteShowInterLoseGame::CheckShowAds(loseCount_) && ads != nullptr &&
        ads->RequestShowInterstitial(kInterstitialType))
        engine::PlayerPrefs::DeleteKey(GameplayManager::LoseStreakKey);
    CloseEndGameLayerGroup();
    if (const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance())
        gameplay->ChangeState(GameplayState::MainMenu);
    if (const engine::Ref<GameStateManager> states = GameStateManager::Instance())
        states->PlayState(GameState::MainMenu);
}

void LosePanel::OnReplayButtonClick() {
    BaseAdManager* ads = AdMediationManager::Instance();
    // With no ad to show there is no callback to wait for, so the replay starts at once.
    if (!RemoteShowInterLoseGame::CheckShowAds(loseCount_) || ads == nullptr) {
        Replay();
        return;
    }
    const engine::Ref<LosePanel> self(this);
    // The Ref is tested because the panel may be gone by the time the ad manager calls back.
    ads->TryRequestShowInterstitial(kInterstitialType, engine::Action::Closure([self] {
                                        if (self) self->Replay();
                                    }));
}

void LosePanel::Replay() {
    CloseEndGameLayerGroup();
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    // The game state changes only after the new run is accepted; a missing manager or a refusal
    // returns before that.
    if (!gameplay || !gameplay->StartNewRun(kReplayReason)) {
        engine::Log::Warning("LosePanel: the run orchestration refused the replay");
        return;
    }
    if (const engine::Ref<GameStateManager> states = GameStateManager::Instance())
        states->PlayState(GameState::InGame);
}

void LosePanel::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    mainMenuButton.Remap(clones);
    replayButton.Remap(clones);
    mainMenuText.Remap(clones);
    replayText.Remap(clones);
    titleText.Remap(clones);
}

}  // namespace game
