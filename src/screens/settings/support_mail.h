#pragma once

#include <string>

#include "screens/settings/settings_build_info.h"

namespace game {

// The state of the outside services as the tester block of the support mail reports it.
struct SupportMailServiceStatus {
    bool AdsInitialized = false;
    bool AnalyticsInitialized = false;
    bool SocialInitialized = false;
    bool AttributionInitialized = false;
    bool TrackingBlocked = false;

    // The installed services' answers now.
    static SupportMailServiceStatus Current();
};

// The support mail: subject, body and the "mailto:" link that carries them.
class SupportMail {
public:
    SupportMail() = delete;

    // "<product> - <version> - <code> - Android - USERID: <device id>".
    static std::string Subject(const SettingsContentSO& content, const VersionDataSO& version,
                               const std::string& deviceId);
    // The greeting with the nickname; for an internal tester the service status block follows, which
    // names only the public ids of the content, never a key.
    static std::string Body(const std::string& nickName, bool isInternalTester,
                            const SettingsContentSO& content, const SupportMailServiceStatus& status);
    // "mailto:<address>?subject=<subject>&body=<body>", subject and body escaped as URI data.
    static std::string Link(const std::string& address, const std::string& subject, const std::string& body);
};

}  // namespace game
