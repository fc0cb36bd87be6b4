/*
 * Binds the button's click to the derived booster's handler and, on a copy, points the links at
 * the copied objects.
 */
#include "shop/offers/base_booster.h"

#include "engine/delegate.h"

namespace game {

void BaseBooster::Awake() {
    if (engine::Button* clicked = button.Get()) {
        clicked->onClick().AddListener(engine::Action::Bind<&BaseBooster::OnButtonClick>(this));
    }
}

// Without this the copy would keep the template's links.
void BaseBooster::OnCloned(const engine::CloneMap& clones) {
    button.Remap(clones);
    boosterLockGO.Remap(clones);
    boosterGO.Remap(clones);
    boosterLockText.Remap(clones);
}

}  // namespace game
