/*
 * Builds a chain of checks for the current game state. Accepted checks are placed as soon as they
 * answer, so the first may already be playing while later ones are still being asked. The links of
 * the chain live in the checks' own EndEvent, not in this manager.
 */
#include "ui/events/ui_event_manager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/state/game_state_manager.h"
#include "engine/scene/guarded_call.h"
#include "engine/tasks/frame_waits.h"
#include "ui/layers/layer_manager.h"

namespace game {

void UIEventManager::CheckRequireAndStart(bool isActive) {
    CheckRequireAndStartAsync(isActive).Forget();
}

engine::Task<void> UIEventManager::CheckRequireAndStartAsync(bool isActive) {
    const engine::Ref<UIEventManager> self(this);
    co_await engine::NextFrame();
    if (!self) co_return;
    // Cleared even if the pass stops at the state test below, so a check held by an earlier pass
    // can no longer be played.
    heldEvent_ = nullptr;
    acceptedEvents_.clear();
    candidateEvents_.clear();
    engine::Ref<GameStateManager> states = GameStateManager::Instance();
    const GameState state = states ? states->CurrentGameState : GameState::None;
    engine::Ref<LayerManager> layers = LayerManager::Instance();
    const std::unordered_set<LayerType> showing =
        layers ? layers->GetShowingLayerTypes() : std::unordered_set<LayerType>{};
    if (!IsValidLayerForState(state, showing)) co_return;
    for (const engine::Ref<UIEventBase>& check : gameEvents) {
        if (check && check->State == state) candidateEvents_.push_back(check);
    }
    // Priorities 0, -1, 0 become -1, 0, 0, with the two zeros in their configured order.
    std::stable_sort(candidateEvents_.begin(), candidateEvents_.end(),
                     [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
    // A check may be destroyed while another is asked: walk a copy.
    const std::vector<engine::Ref<UIEventBase>> candidates = candidateEvents_;
    for (const engine::Ref<UIEventBase>& candidate : candidates) {
        if (!candidate) continue;
        try {
            engine::Task<bool> asking = candidate->CheckRequire();
            // Awaited inside the try, so a failure while the task runs is caught like one from the
            // call itself. Manager and candidate may both be gone afterwards, hence the tests.
            const bool required = co_await std::move(asking);
            if (!self) co_return;
            if (!required || !candidate) continue;
            // Must come before ChainOrPlay, which counts the new check as the last of
            // acceptedEvents_.
            acceptedEvents_.push_back(candidate);
            ChainOrPlay(candidate.Get(), isActive);
        } catch (...) {
            engine::LogCaughtFailure("UIEventManager: an entry check (it is left out; the others go on)");
        }
        // Needed again because the catch path skips the test inside the try.
        if (!self) co_return;
    }
}

bool UIEventManager::IsValidLayerForState(GameState state,
                                          const std::unordered_set<LayerType>& showingLayers) {
    switch (state) {
        case GameState::MainMenu:
            return showingLayers.contains(LayerType::MainMenuLayer);
        case GameState::InGame:
            return showingLayers.contains(LayerType::GamePlayLayer) ||
                   showingLayers.contains(LayerType::EnergyChallengeLayer);
        default:
            return true;
    }
}

void UIEventManager::ChainOrPlay(UIEventBase* uiEvent, bool isActive) {
    if (uiEvent == nullptr) return;
    const size_t accepted = acceptedEvents_.size();
    if (accepted <= 1) {
        // In a held pass priority 0 waits for PlayFirstEvent, while -1 plays at once.
        if (!isActive && uiEvent->Priority >= 0) {
            heldEvent_ = uiEvent;
            return;
        }
        uiEvent->PlayWithCheckMainMenu();
        return;
    }
    // For the third accepted check the size is 3, so the previous one is at index 1.
    const engine::Ref<UIEventBase>& previous = acceptedEvents_[accepted - 2];
    if (!previous) return;
    previous->EndEvent = [next = engine::Ref<UIEventBase>(uiEvent)] {
        if (next) next->PlayWithCheckMainMenu();
    };
}

void UIEventManager::PlayFirstEvent() {
    PlayFirstEventAsync().Forget();
}

engine::Task<void> UIEventManager::PlayFirstEventAsync() {
    const engine::Ref<UIEventManager> self(this);
    co_await engine::NextFrame();
    // Read after the wait, so a pass that resets heldEvent_ in between takes effect.
    if (self && heldEvent_) heldEvent_->PlayWithCheckMainMenu();
}

}  // namespace game
