#pragma once

#include <unordered_set>
#include <vector>

#include "core/layer_type.h"
#include "core/mono_singleton.h"
#include "core/state/game_state.h"
#include "engine/object.h"
#include "engine/tasks/task.h"
#include "ui/events/ui_event_base.h"

namespace game {

// Runs the checks of the current game state when its screen is up: asks them in priority order (equal
// priorities in their configured order), keeps those that want to play, plays the first and chains each
// next one to the end of the one before. Main thread only.
class UIEventManager : public MonoSingleton<UIEventManager> {
public:
    std::vector<engine::Ref<UIEventBase>> gameEvents;

    // Starts one pass a frame later; nothing awaits it. With isActive false the first check is held
    // (unless its priority is negative) until PlayFirstEvent.
    void CheckRequireAndStart(bool isActive);
    engine::Task<void> CheckRequireAndStartAsync(bool isActive);
    // Plays the held check a frame later.
    void PlayFirstEvent();

    // Whether the layers showing fit the state: the main menu for MainMenu, a run screen for InGame.
    static bool IsValidLayerForState(GameState state, const std::unordered_set<LayerType>& showingLayers);
    // Places a newly accepted check: plays (or holds) the first, chains later ones.
    void ChainOrPlay(UIEventBase* uiEvent, bool isActive);

    const std::vector<engine::Ref<UIEventBase>>& acceptedEvents() const { return acceptedEvents_; }

private:
    engine::Task<void> PlayFirstEventAsync();

    engine::Ref<UIEventBase> heldEvent_;
    std::vector<engine::Ref<UIEventBase>> acceptedEvents_;
    std::vector<engine::Ref<UIEventBase>> candidateEvents_;
};

}  // namespace game
