#include "ui/widgets/buttons/sound_ui_element.h"

#include "core/sound/sound_manager.h"

namespace game {

void SoundUIElement::OnPointerUp(const engine::PointerEventData&) {
    if (engine::Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlayOneShot(ClipName);
}

}  // namespace game
