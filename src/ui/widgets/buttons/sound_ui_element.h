#pragma once

#include "core/sound/audio_clip_name.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"

namespace game {

// Plays its sound once when the pointer that pressed the element is released.
class SoundUIElement final : public engine::Behaviour, public engine::IPointerUpHandler {
public:
    AudioClipName ClipName{};

    // Through the sound manager; nothing without one.
    void OnPointerUp(const engine::PointerEventData& event) override;
};

}  // namespace game
