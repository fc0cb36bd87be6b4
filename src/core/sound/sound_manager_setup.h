#pragma once

#include "core/sound/sound_content.h"
#include "core/sound/sound_manager.h"

namespace game {

// A "SoundManager" object with its music and effects sources routed to the mixer groups named after
// SoundMixerGroup, and the table and playlists of the content; in the given scene, else the active one.
SoundManager* CreateSoundManager(const SoundContent& content, engine::Scene* scene = nullptr);

}  // namespace game
