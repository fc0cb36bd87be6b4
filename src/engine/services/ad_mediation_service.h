#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where the network places the user for consent.
enum class AdConsentGeography { Unknown, ConsentRegion, OtherRegion };

// What the network reports once it has started.
struct AdNetworkConfiguration {
    // Two letters as the network has them (any case); empty when unknown.
    std::string countryCode;
    AdConsentGeography geography = AdConsentGeography::Unknown;
};

// The network's record of one ad.
struct AdInfo {
    std::string networkName;
    std::string dspName;
    std::string networkPlacement;
    std::string adFormat;
    std::string adUnitIdentifier;
    std::string revenuePrecision;
    // US dollars; may be anything the network sends (NaN, negative).
    double revenue = 0;
};

struct AdError {
    int32_t code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int32_t amount = 0;
};

// The callbacks of one full-screen channel. They may arrive on any thread; the network holds
// listeners weakly, so a listener that is gone is skipped.
class AdChannelListener {
public:
    virtual ~AdChannelListener() = default;
    virtual void OnAdLoaded(const std::string& unit, const AdInfo& info) = 0;
    virtual void OnAdLoadFailed(const std::string& unit, const AdError& error) = 0;
    virtual void OnAdDisplayed(const std::string& unit, const AdInfo& info) = 0;
    virtual void OnAdDisplayFailed(const std::string& unit, const AdError& error, const AdInfo& info) = 0;
    virtual void OnAdHidden(const std::string& unit, const AdInfo& info) = 0;
    virtual void OnAdClicked(const std::string& unit, const AdInfo& info) = 0;
    virtual void OnAdRevenuePaid(const std::string& unit, const AdInfo& info) = 0;
    // Rewarded channel only.
    virtual void OnAdReceivedReward(const std::string& unit, const AdReward& reward, const AdInfo& info) {
        (void)unit;
        (void)reward;
        (void)info;
    }
};

// One channel of full-screen ads (interstitial or rewarded), each ad named by its unit id. Main thread.
class AdChannel {
public:
    virtual ~AdChannel() = default;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Load(const std::string& unit) = 0;
    virtual void Show(const std::string& unit) = 0;
    virtual void SetExtraParameter(const std::string& unit, const std::string& key,
                                   const std::string& value) = 0;
    // Adding the same listener twice keeps one.
    virtual void AddListener(const std::shared_ptr<AdChannelListener>& listener) = 0;
    virtual void RemoveListener(const AdChannelListener* listener) = 0;
};

// The ad network: started once with the units to prepare, then ads through its channels. Calls are made
// on the main thread; its answers may arrive on any thread.
class AdMediationService {
public:
    using StartedHandler = std::function<void(const AdNetworkConfiguration&)>;
    // None, or the code of a failed prompt (3: no prompt needed).
    using ConsentDone = std::function<void(std::optional<AdError>)>;

    virtual ~AdMediationService() = default;

    // One handler; an empty one unsubscribes.
    virtual void SetStartedHandler(StartedHandler handler) = 0;
    // Units to prepare at the start; none prepares every configured unit.
    virtual void Start(std::optional<std::vector<std::string>> units) = 0;
    virtual bool IsStarted() const = 0;
    // The configuration reported at the start; meaningful once started.
    virtual AdNetworkConfiguration Configuration() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;

    virtual bool HasSupportedCmp() const = 0;
    virtual void ShowCmpForExistingUser(ConsentDone done) = 0;

    virtual AdChannel& Interstitials() = 0;
    virtual AdChannel& Rewarded() = 0;
};

}  // namespace engine
