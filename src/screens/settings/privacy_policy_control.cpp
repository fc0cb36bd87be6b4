/*
 * Connects two optional buttons to the legal pages of the build's settings content. Awake adds the
 * listeners and OnDestroy takes the same ones off; a press reads its address and hands it to
 * SettingsLinkOpener, which deals with a missing connection or address.
 */
#include "screens/settings/privacy_policy_control.h"

#include "engine/delegate.h"
#include "screens/settings/settings_build_info.h"
#include "screens/settings/settings_link_opener.h"

namespace game {

void PrivacyPolicyControl::Awake() {
    if (engine::Button* policy = policyButton.Get())
        policy->onClick().AddListener(
            engine::Delegate<>::Bind<&PrivacyPolicyControl::OpenPrivacyPolicy>(this));
    if (engine::Button* terms = termButton.Get())
        terms->onClick().AddListener(engine::Delegate<>::Bind<&PrivacyPolicyControl::OpenTerms>(this));
}

// Each delegate is built anew from the same method and object as in Awake, so the Bind expressions
// of the two methods must be changed together.
void PrivacyPolicyControl::OnDestroy() {
    if (engine::Button* policy = policyButton.Get())
        policy->onClick().RemoveListener(
            engine::Delegate<>::Bind<&PrivacyPolicyControl::OpenPrivacyPolicy>(this));
    if (engine::Button* terms = termButton.Get())
        terms->onClick().RemoveListener(engine::Delegate<>::Bind<&PrivacyPolicyControl::OpenTerms>(this));
}

void PrivacyPolicyControl::OpenPrivacyPolicy() {
    // The address is read at the press, not in Awake, so content installed after this button woke
    // is still used.
    SettingsLinkOpener::Open(SettingsBuildInfo::Content().PrivacyPolicyUrl);
}

void PrivacyPolicyControl::OpenTerms() {
    SettingsLinkOpener::Open(SettingsBuildInfo::Content().TermsUrl);
}

void PrivacyPolicyControl::OnCloned(const engine::CloneMap& clones) {
    policyButton.Remap(clones);
    termButton.Remap(clones);
}

}  // namespace game
