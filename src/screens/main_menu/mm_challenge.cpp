/*
 * Keeps the challenge item's visibility in step with the game state and forwards its button to the
 * main menu layer's challenge opener. Both subscriptions run from Awake to OnDestroy, so they do
 * not depend on the item being active.
 */
#include "screens/main_menu/mm_challenge.h"

#include "core/state/game_state_manager.h"
#include "engine/scene/game_object.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

ActionSealed<GameState>::Handler MMChallengeStateHandler(MMChallenge* item) {
    return ActionSealed<GameState>::Handler::Bind<&MMChallenge::OnGameStateChanged>(item);
}

engine::Delegate<> MMChallengeClickHandler(MMChallenge* item) {
    return engine::Delegate<>::Bind<&MMChallenge::OnButtonClick>(item);
}

}  // namespace

void MMChallenge::Awake() {
    GameStateManager::OnGameStateChange.Register(MMChallengeStateHandler(this));
    if (buttonShowLayer) buttonShowLayer->onClick().AddListener(MMChallengeClickHandler(this));
}

void MMChallenge::OnEnable() {
    // Applies the same CheckCanDisplay rule as the state handler; a condition added there takes
    // effect in both places.
    gameObject()->SetActive(CheckCanDisplay());
}

void MMChallenge::OnDestroy() {
    GameStateManager::OnGameStateChange.UnRegister(MMChallengeStateHandler(this));
    if (buttonShowLayer) buttonShowLayer->onClick().RemoveListener(MMChallengeClickHandler(this));
}

void MMChallenge::OnGameStateChanged(GameState state) {
    // Other states leave the item as it is. Since the subscription outlasts deactivation, this can
    // bring back an item that was switched off.
    if (state == GameState::MainMenu) gameObject()->SetActive(CheckCanDisplay());
}

void MMChallenge::OnButtonClick() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
        UIMainMenuLayer::OpenChallengeScreen(*layers);
}

}  // namespace game
