#pragma once

#include "account/external_auth_provider.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"
#include "ui/widgets/state_handles/image_state_handle.h"

namespace game {

// The settings' button of one external account: it shows whether this device's save is linked to it.
class SettingExternalAccountButton final : public engine::Behaviour {
public:
    static constexpr int kLinkedState = 0;
    static constexpr int kNotLinkedState = 1;

    ExternalAuthProvider provider = ExternalAuthProvider::Google;
    engine::ObjectLink<ImageStateHandle> imageState;
    engine::ObjectLink<engine::Text> stateText;

    // Redraws the image and the localised "ui_account_linked" or "ui_account_link" from the link state.
    void RefreshState();

    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
