/*
 * Numbers the states of a run with fixed 32-bit values and maps each to a text name at compile
 * time or run time. The returned views point at string literals, so they stay valid for the whole
 * program.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// States of the run manager.
enum class GameplayState : int32_t {
    MainMenu = 0,
    LoadLevel = 1,
    Ready = 2,
    Loop = 3,
    Pause = 4,
    EndGame = 5,
    Reviving = 6,
};

constexpr std::string_view GameplayStateName(GameplayState state) {
    switch (state) {
        case GameplayState::MainMenu:
            return "MainMenu";
        case GameplayState::LoadLevel:
            return "LoadLevel";
        case GameplayState::Ready:
            return "Ready";
        case GameplayState::Loop:
            return "Loop";
        case GameplayState::Pause:
            return "Pause";
        case GameplayState::EndGame:
            return "EndGame";
        case GameplayState::Reviving:
            return "Reviving";
    }
    // Reached only by a value cast from a number outside the enumerators.
    return "unknown";
}

}  // namespace game
