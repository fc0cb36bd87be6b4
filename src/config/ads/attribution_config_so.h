#pragma once

#include <string>

#include "engine/services/attribution_service.h"

namespace game {

// The attribution service's settings ("AttributionConfigSO.json"): app tokens, event tokens, the
// environment and the log level. Tokens are settings issued by the service, never logged. The
// operations without a platform give the Android fields on every platform.
struct AttributionConfigSO {
    std::string androidAppToken;
    std::string iosAppToken;
    std::string androidEventPrefix;
    std::string iosEventPrefix;
    engine::AttributionEnvironment environment = engine::AttributionEnvironment::Sandbox;
    std::string androidIapEventName;
    std::string iosIapEventName;
    std::string androidIAPTestToken;
    std::string iosIAPTestToken;
    engine::AttributionLogLevel logLevel = engine::AttributionLogLevel::Verbose;

    const std::string& AppToken() const { return androidAppToken; }
    const std::string& EventPrefix() const { return androidEventPrefix; }
    const std::string& IapEventName() const { return androidIapEventName; }
    engine::AttributionEnvironment Environment() const { return environment; }
    engine::AttributionLogLevel LogLevel() const { return logLevel; }
    const std::string& GetAppToken(bool isAndroid) const { return isAndroid ? androidAppToken : iosAppToken; }
    const std::string& GetEventPrefix(bool isAndroid) const {
        return isAndroid ? androidEventPrefix : iosEventPrefix;
    }
    // The platform's test token when test tracking is asked for and it is set, else its purchase token.
    const std::string& GetIapEventName(bool isAndroid, bool isTestTracking) const {
        const std::string& testToken = isAndroid ? androidIAPTestToken : iosIAPTestToken;
        if (isTestTracking && !testToken.empty()) return testToken;
        return isAndroid ? androidIapEventName : iosIapEventName;
    }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("androidAppToken", self.androidAppToken);
        v.Member("iosAppToken", self.iosAppToken);
        v.Member("androidEventPrefix", self.androidEventPrefix);
        v.Member("iosEventPrefix", self.iosEventPrefix);
        v.Member("environment", self.environment);
        v.Member("androidIapEventName", self.androidIapEventName);
        v.Member("iosIapEventName", self.iosIapEventName);
        v.Member("androidIAPTestToken", self.androidIAPTestToken);
        v.Member("iosIAPTestToken", self.iosIAPTestToken);
        v.Member("logLevel", self.logLevel);
    }
};

}  // namespace game
