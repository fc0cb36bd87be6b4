#pragma once

#include <memory>
#include <string>

#include "account/external_auth_provider.h"
#include "account/external_auth_provider_interface.h"
#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/ui/text.h"
#include "ui/widgets/buttons/button_base.h"

namespace game {

// The settings' button of one external account: a press links this device's progress to the account, or,
// when it is linked, asks whether to unlink it. Its label and its two groups follow the link state and the
// language. A provider this device cannot sign in with hides the button for good. Every reference is
// optional. Main thread only.
class SettingExternalAccountButton final : public ButtonBase {
public:
    ExternalAuthProvider _provider = ExternalAuthProvider::Google;
    engine::ObjectLink<engine::Text> labelText;
    // The label's texts as given (the provider's name adapted); empty ones are looked up.
    std::string linkText;
    std::string unlinkText;
    // Shown while the provider is not linked, and while it is.
    engine::ObjectLink<engine::GameObject> linkGroup;
    engine::ObjectLink<engine::GameObject> unlinkGroup;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("_provider", self._provider);
        v.Member("labelText", self.labelText);
        v.Member("linkText", self.linkText);
        v.Member("unlinkText", self.unlinkText);
        v.Member("linkGroup", self.linkGroup);
        v.Member("unlinkGroup", self.unlinkGroup);
    }

    ExternalAuthProvider Provider() const { return _provider; }
    // The registry's slot of the provider, read without filling it: null while empty.
    const std::shared_ptr<IExternalAuthProvider>& AuthProvider() const;
    // A link started from this button runs.
    bool isBusy() const { return isBusy_; }

    // The label for the link state ("ui_setting_unlink_account" or "ui_setting_link_account", else
    // "Unlink " or "Link " and the provider's name) and the group of that state.
    void RefreshState();
    // Nothing while a link runs; linked, the unlink confirmation; otherwise a link, after which the state
    // is redrawn.
    void OnButtonClicked() override;

    // An available provider draws its state; any other hides the button for good.
    void Start() override;
    // Follows the link state and the language while active.
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    engine::Task<void> LinkAsync();
    void OnLanguageChanged(std::string language);
    void Follow(bool follow);

    bool isBusy_ = false;
};

}  // namespace game
