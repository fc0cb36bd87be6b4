/*
 * Connects a button's click event to the derived class's OnButtonClicked for the time between
 * Awake and OnDestroy.
 */
#include "ui/widgets/buttons/button_base.h"

#include "engine/delegate.h"
#include "engine/scene/game_object.h"

namespace game {

void ButtonBase::Reset() {
    if (!button) button = gameObject()->GetComponent<engine::Button>();
}

void ButtonBase::Awake() {
    if (engine::Button* target = button.Get())
        target->onClick().AddListener(engine::Delegate<>::Bind<&ButtonBase::HandleClick>(this));
}

void ButtonBase::OnDestroy() {
    // Binds the same method and object as Awake, so the delegate matches the one added there.
    if (engine::Button* target = button.Get())
        target->onClick().RemoveListener(engine::Delegate<>::Bind<&ButtonBase::HandleClick>(this));
}

}  // namespace game
