#include "shop/offers/base_booster.h"

#include "engine/delegate.h"

namespace game {

void BaseBooster::Awake() {
    if (engine::Button* clicked = button.Get()) {
        clicked->onClick().AddListener(engine::Action::Bind<&BaseBooster::OnButtonClick>(this));
    }
}

}  // namespace game
