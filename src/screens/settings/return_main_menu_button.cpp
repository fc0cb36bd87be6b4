/*
 * Leaves a run from the settings: a press gives up the rewards, moves the run and then the whole
 * game to their main menu states, closes the last layer group and finally lets the menu offer try
 * to show. The managers are looked up at each press and none is kept.
 */
#include "screens/settings/return_main_menu_button.h"

#include "core/state/game_state_manager.h"
#include "core/utils/gp_utitlities.h"
#include "enemies/enemies_controller.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "run/gameplay_manager.h"
#include "shop/main_menu_offer_rules.h"
#include "ui/layers/layer_manager.h"

namespace game {

void ReturnMainMenuButton::Awake() {
    Reset();
    ButtonBase::Awake();
}

void ReturnMainMenuButton::OnButtonClicked() {
    // The rewards go first, while the run's state has not yet been changed.
    if (PlayerControl* hero = GP_Utitlities::GetPlayerControl())
        if (CombatStats* stats = hero->GetCombatStats()) stats->DiscardCollectedRewards(true);
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    if (gameplay) {
        gameplay->ChangeState(GameplayState::MainMenu);
        if (EnemiesController* enemies = gameplay->Enemies()) enemies->ClearAllActiveEnemiesSilent();
    }
    // GameplayState and GameState are separate, so both are switched; this one changes even when
    // no gameplay manager exists.
    if (const engine::Ref<GameStateManager> states = GameStateManager::Instance())
        states->PlayState(GameState::MainMenu);
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
    MainMenuOfferRules::TryToShowWhenMainMenuReady(false);
}

}  // namespace game
