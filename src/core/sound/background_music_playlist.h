#pragma once

#include <memory>
#include <vector>

#include "core/state/game_state.h"
#include "engine/audio/audio_clip.h"

namespace game {

// The music tracks of one game state.
struct BackgroundMusicPlaylist {
    GameState gameState = GameState::None;
    // Empty entries are skipped.
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
};

}  // namespace game
