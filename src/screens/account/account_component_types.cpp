/*
 * Binds the template name "UIAccountSync" to its class, so templates can carry the popup.
 */
#include "screens/account/account_component_types.h"

#include "screens/account/ui_account_sync.h"

namespace game {

void RegisterAccountComponentTypes(engine::ComponentTypes& types) {
    types.Register<UIAccountSync>("UIAccountSync");
}

}  // namespace game
