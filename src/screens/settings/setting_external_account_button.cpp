#include "screens/settings/setting_external_account_button.h"

#include "account/account_link_manager.h"
#include "core/text/text_utility.h"

namespace game {

void SettingExternalAccountButton::RefreshState() {
    const bool linked = AccountLinkManager::IsLinkedLocally(provider);
    if (ImageStateHandle* state = imageState.Get())
        state->SetupState(linked ? kLinkedState : kNotLinkedState);
    if (engine::Text* text = stateText.Get())
        text->SetText(TextUtility::GetI2(linked ? "ui_account_linked" : "ui_account_link"));
}

void SettingExternalAccountButton::OnCloned(const engine::CloneMap& clones) {
    imageState.Remap(clones);
    stateText.Remap(clones);
}

}  // namespace game
