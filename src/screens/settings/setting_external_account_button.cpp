/*
 * Drives a button that links or unlinks one external account. The state is not stored here:
 * RefreshState asks AccountLinkManager each time and draws the answer, whether called from Start,
 * OnEnable, a state or language event, or the end of a link. A press goes to AccountSyncFlow, and
 * isBusy_ keeps a second link from starting while one runs.
 */
#include "screens/settings/setting_external_account_button.h"

#include "account/account_link_manager.h"
#include "account/account_sync_flow.h"
#include "account/account_sync_text.h"
#include "core/game_event_bus.h"
#include "engine/scene/guarded_call.h"

namespace game {

// Returns a reference to the manager's own slot, so the pointer may be null and must be tested
// before use. Any value other than Google selects the Game Center slot.
const std::shared_ptr<IExternalAuthProvider>& SettingExternalAccountButton::AuthProvider() const {
    return _provider == ExternalAuthProvider::Google ? AccountLinkManager::GoogleProvider()
                                                     : AccountLinkManager::GameCenterProvider();
}

void SettingExternalAccountButton::RefreshState() {
    const bool linked = AccountLinkManager::IsLinkedLocally(_provider);
    if (engine::Text* label = labelText.Get()) {
        std::string text = linked ? unlinkText : linkText;
        // Only an empty given text falls back to the lookup: a linked button without unlinkText
        // asks for "ui_setting_unlink_account" and passes "Unlink " plus the provider's name along
        // as the fallback.
        if (text.empty()) {
            const std::string name = AccountSyncText::ProviderName(_provider);
            text = linked ? AccountSyncText::Get("ui_setting_unlink_account", "Unlink " + name)
                          : AccountSyncText::Get("ui_setting_link_account", "Link " + name);
        }
        label->SetText(AccountSyncText::ForProvider(std::move(text), _provider));
    }
    // The two groups get opposite values, so one of them is switched on and the other off at each
    // refresh.
    if (engine::GameObject* group = linkGroup.Get()) group->SetActive(!linked);
    if (engine::GameObject* group = unlinkGroup.Get()) group->SetActive(linked);
}

void SettingExternalAccountButton::OnButtonClicked() {
    if (isBusy_) return;
    if (AccountLinkManager::IsLinkedLocally(_provider)) {
        AccountSyncFlow::ConfirmUnlink(_provider);
        return;
    }
    // Nobody awaits this task, so LinkAsync catches the failures of the link itself.
    LinkAsync().Forget();
}

engine::Task<void> SettingExternalAccountButton::LinkAsync() {
    // The button can be destroyed while the link is awaited, so self is tested after the await
    // before any member is touched.
    const engine::Ref<SettingExternalAccountButton> self(this);
    isBusy_ = true;
    try {
        co_await AccountSyncFlow::LinkAsync(_provider);
    } catch (...) {
        engine::LogCaughtFailure("SettingExternalAccountButton: the link; the label stays as it was");
        // Without this reset a failed link would leave isBusy_ set and every later press ignored.
        if (self) isBusy_ = false;
        co_return;
    }
    if (!self) co_return;
    isBusy_ = false;
    RefreshState();
}

void SettingExternalAccountButton::Start() {
    // An empty slot is treated like a provider that is not available: both hide the button.
    const std::shared_ptr<IExternalAuthProvider>& provider = AuthProvider();
    if (provider && provider->IsAvailable()) {
        RefreshState();
    } else {
        gameObject()->SetActive(false);
    }
}

void SettingExternalAccountButton::OnEnable() {
    // Dropping the subscriptions before adding them keeps a repeated enable from leaving two of
    // each, which would redraw twice per event.
    Follow(false);
    Follow(true);
    // Catches up on link or language changes that happened while the button was not subscribed.
    RefreshState();
}

void SettingExternalAccountButton::OnDisable() {
    Follow(false);
}

void SettingExternalAccountButton::OnLanguageChanged(std::string /*language*/) {
    RefreshState();
}

// Both branches use the same two delegates, so what is added under true is what gets removed under
// false. A new event belongs in both branches.
void SettingExternalAccountButton::Follow(bool follow) {
    const auto stateChanged = engine::Delegate<>::Bind<&SettingExternalAccountButton::RefreshState>(this);
    const auto language =
        ActionSealed<std::string>::Handler::Bind<&SettingExternalAccountButton::OnLanguageChanged>(this);
    if (follow) {
        AccountSyncFlow::AccountStateChanged += stateChanged;
        GameEventBus::OnLanguageChanged.Register(language);
    } else {
        AccountSyncFlow::AccountStateChanged -= stateChanged;
        GameEventBus::OnLanguageChanged.UnRegister(language);
    }
}

void SettingExternalAccountButton::OnCloned(const engine::CloneMap& clones) {
    ButtonBase::OnCloned(clones);
    labelText.Remap(clones);
    linkGroup.Remap(clones);
    unlinkGroup.Remap(clones);
}

}  // namespace game
