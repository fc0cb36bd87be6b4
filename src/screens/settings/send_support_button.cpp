/*
 * Turns a press into a mail to support: it gathers the build's content and version, the device id
 * and the player's data, has SupportMail compose the texts and passes the finished link to
 * SettingsLinkOpener.
 */
#include "screens/settings/send_support_button.h"

#include <string>

#include "config/game_config.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "screens/settings/settings_build_info.h"
#include "screens/settings/settings_link_opener.h"
#include "screens/settings/support_mail.h"

namespace game {

void SendSupportButton::Awake() {
    Reset();
    ButtonBase::Awake();
}

void SendSupportButton::OnButtonClicked() {
    // Checked before anything is composed, so without a connection the player gets the popup even
    // when the support address is empty too.
    if (GameConfig::NoInternet()) {
        SettingsLinkOpener::ShowNoInternet();
        return;
    }
    const SettingsContentSO& content = SettingsBuildInfo::Content();
    if (content.SupportEmail.empty()) {
        engine::Log::Error("SendSupportButton: the build's settings content has no support address; no mail");
        return;
    }
    const std::string subject =
        SupportMail::Subject(content, SettingsBuildInfo::Version(), GameConfig::DeviceId());
    // Without loaded player data the sender counts as no tester and the nickname is empty, so the
    // mail can still be written.
    const bool isTester = DataManager::PlayerData && DataManager::PlayerData->IsNative;
    const std::string nickName =
        DataManager::PlayerData ? DataManager::PlayerData->NickName.value_or(std::string()) : std::string();
    const std::string body =
        SupportMail::Body(nickName, isTester, content, SupportMailServiceStatus::Current());
    SettingsLinkOpener::Open(SupportMail::Link(content.SupportEmail, subject, body));
}

}  // namespace game
