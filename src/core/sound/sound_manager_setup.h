#pragma once

#include "core/sound/sound_content.h"
#include "core/sound/sound_manager.h"

namespace game {

// A "SoundManager" object with its music and effects sources routed to the mixer groups named after
// SoundMixerGroup, and the table and playlists of the content.
SoundManager* CreateSoundManager(const SoundContent& content);

}  // namespace game
