#include "core/state/game_state_base.h"

#include <exception>

#include "engine/platform/log.h"

namespace game {

namespace {

template <class F>
void Contained(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Warning("game state {}: {}", what, e.what());
    } catch (...) {
        engine::Log::Warning("game state {} failed", what);
    }
}

}  // namespace

void GameStateBase::TryEnter() {
    Contained("enter", [this] { OnEnter(); });
}

void GameStateBase::TryExit() {
    Contained("exit", [this] { OnExit(); });
}

}  // namespace game
