/*
 * Plays the configured clip through the sound manager on a pointer release.
 */
#include "ui/widgets/buttons/sound_ui_element.h"

#include "core/sound/sound_manager.h"

namespace game {

void SoundUIElement::OnPointerUp(const engine::PointerEventData&) {
    SoundManager::PlayOnce(ClipName);
}

}  // namespace game
