/*
 * Keeps the one ad manager the game uses in a shared slot and brings the network-backed one from
 * creation to ready. First use of the slot builds a manager according to the ads setting and
 * initialises it; that registers a started handler, passes ids and parameters to the network and
 * starts it. The started notice then moves to the main thread, shows a consent prompt where one is
 * due, and finally sets up the three ad kinds. Callbacks along this path hold the manager weakly,
 * so one that arrives after its release does nothing.
 */
#include "services/ad_mediation_manager.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "config/ads/mediation_ads_config_so.h"
#include "config/config_holder.h"
#include "config/game_config.h"
#include "core/time/game_time_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/services/outside_services.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "services/analytics_consent.h"
#include "services/analytics_gate.h"
#include "services/no_ad_manager.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// A function-local static is built on first call, so the slot can be used from other static
// initialisers whatever their order.
std::shared_ptr<BaseAdManager>& HeldAdManager() {
    static std::shared_ptr<BaseAdManager> held;
    return held;
}

std::atomic<bool>& AdsEnabledSetting() {
    static std::atomic<bool> enabled{true};
    return enabled;
}

// The pointer is borrowed from the config holder and is null when there is no holder or no ads
// config. The unit id getters turn null into an empty list.
const MediationAdsConfigSO* AdsConfiguration() {
    const auto& holder = ConfigHolder::Instance();
    return holder ? holder->MediationAdsConfigSO.get() : nullptr;
}

// Runs `onCompleted` once: the prompt's answer and its time-out race, the loser does nothing.
struct CmpRequest {
    std::atomic<bool> completed{false};
    std::function<void()> onCompleted;

    void Complete() {
        // exchange returns the previous value, so just the first caller sees false and goes on,
        // even if two threads arrive together.
        if (!completed.exchange(true) && onCompleted) onCompleted();
    }
};

// The shared pointer is taken by value so the coroutine frame keeps the request alive through the
// wait. An answer does not cancel the wait; it later finds the request completed, skips the log,
// and its Complete does nothing.
engine::Task<void> CompleteCmpAfterTimeout(std::shared_ptr<CmpRequest> request) {
    co_await engine::Delay(AdMediationManager::CmpTimeoutSeconds, engine::DelayType::Realtime);
    if (!request->completed.load()) engine::Log::Info("ads: consent prompt timed out");
    request->Complete();
}

void ResetAdManagerStatics() {
    AdMediationManager::ResetStatics();
    AdsEnabledSetting() = true;
}

const engine::StaticResetRegistration kAdMediationManagerReset{"AdMediationManager", &ResetAdManagerStatics};

}  // namespace

// ---------------------------------------------------------------------------------------------- facade

BaseAdManager* AdMediationManager::Instance() {
    if (!HeldAdManager()) InitializeInstance();
    return HeldAdManager().get();
}

bool AdMediationManager::HasInstance() {
    return HeldAdManager() != nullptr;
}

void AdMediationManager::InitializeInstance() {
    std::shared_ptr<BaseAdManager>& held = HeldAdManager();
    if (held) return;
    if (AdsEnabled()) {
        held = std::make_shared<AdMediationManager>();
    } else {
        held = std::make_shared<NoAdManager>();
    }
    // Runs after the slot is filled: Initialize calls Self(), which needs an owning shared
    // pointer, and code it reaches that asks for Instance() gets this manager instead of building
    // a second one.
    held->Initialize();
}

void AdMediationManager::Reset() {
    std::shared_ptr<BaseAdManager>& held = HeldAdManager();
    if (held) held->Dispose();
    held.reset();
}

void AdMediationManager::Install(std::shared_ptr<BaseAdManager> manager) {
    // The old manager is disposed before the new one takes the slot. Initialize is not called on
    // the new one here, and Instance() will not call it either once the slot is filled.
    Reset();
    HeldAdManager() = std::move(manager);
}

void AdMediationManager::SetUserIdOfInstance(const std::string& userId) {
    Instance()->SetUserId(userId);
}

void AdMediationManager::ResetStatics() {
    HeldAdManager().reset();
}

void AdMediationManager::SetAdsEnabled(bool enabled) {
    // Read only when a manager is made, so a change leaves the held one in place until the slot is
    // emptied.
    AdsEnabledSetting() = enabled;
}

bool AdMediationManager::AdsEnabled() {
    return AdsEnabledSetting();
}

// ------------------------------------------------------------------------------ start-up and consent

std::shared_ptr<AdMediationManager> AdMediationManager::Self() {
    // shared_from_this throws if no shared pointer owns the object, so this cannot be called from
    // the constructor.
    return std::static_pointer_cast<AdMediationManager>(shared_from_this());
}

void AdMediationManager::OnMainThread(std::function<void(AdMediationManager&)> work) {
    std::weak_ptr<AdMediationManager> self = Self();
    GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([self, work = std::move(work)] {
        // The locked pointer keeps the manager alive until `work` returns.
        if (auto manager = self.lock()) work(*manager);
    }));
}

std::vector<std::string> AdMediationManager::GetInterstitialUnitIds() {
    const MediationAdsConfigSO* config = AdsConfiguration();
    return config ? config->InterstitialUnitIds() : std::vector<std::string>{};
}

std::vector<std::string> AdMediationManager::GetRewardedUnitIds() {
    const MediationAdsConfigSO* config = AdsConfiguration();
    return config ? config->RewardedUnitIds() : std::vector<std::string>{};
}

std::vector<std::string> AdMediationManager::GetRewardInterUnitIds() {
    const MediationAdsConfigSO* config = AdsConfiguration();
    return config ? config->RewardInterUnitIds() : std::vector<std::string>{};
}

void AdMediationManager::Initialize() {
    // This flag marks that start-up was asked for; isInitialized_ turns true only at the end of
    // CompleteStartUp.
    if (initializeCalled_) return;
    initializeCalled_ = true;
    const std::shared_ptr<engine::AdMediationService> network = engine::OutsideServices::Ads();
    std::weak_ptr<AdMediationManager> self = Self();
    // Registered before the IsStarted check and before Start, so a start that finishes in between
    // is not missed. If both paths then report it, HandleSdkInitialized keeps the first.
    network->SetStartedHandler([self](const engine::AdNetworkConfiguration& configuration) {
        if (auto manager = self.lock()) manager->HandleSdkInitialized(configuration);
    });
    const std::string deviceId = GameConfig::DeviceId();
    if (!deviceId.empty()) network->SetUserId(deviceId);
    ConfigureMaxSdkBeforeInitialization();
    if (network->IsStarted()) {
        HandleSdkInitialized(network->Configuration());
        return;
    }
    const MediationAdsConfigSO* config = AdsConfiguration();
    // Stays empty when there is no config or its selective list is empty, so Start can tell "no
    // selection" from a list of units.
    std::optional<std::vector<std::string>> units;
    if (config) {
        std::vector<std::string> selective = config->GetSelectiveInitAdUnitIds();
        if (!selective.empty()) units = std::move(selective);
    }
    network->Start(std::move(units));
}

void AdMediationManager::ConfigureMaxSdkBeforeInitialization() {
    std::vector<std::string> ids;
    std::set<std::string> seen;
    // The lists can share units, so `seen` keeps the first occurrence of each id: {a, b}, {c} and
    // {b} give "a,b,c". With no ids at all the parameter is not set.
    for (const auto& list : {GetInterstitialUnitIds(), GetRewardedUnitIds(), GetRewardInterUnitIds()}) {
        for (const std::string& id : list) {
            if (!id.empty() && seen.insert(id).second) ids.push_back(id);
        }
    }
    if (ids.empty()) return;
    std::string joined;
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    engine::OutsideServices::Ads()->SetExtraParameter(DisableB2bAdUnitIdsKey, joined);
}

// ScheduleReload does the retrying with its own back-off, so the network's automatic retries are
// turned off for each unit. Reward-interstitial units are set on the interstitial channel because
// they load there; a unit in both lists just gets the same value twice.
void AdMediationManager::ConfigureMaxSdkAfterInitialization() {
    const std::shared_ptr<engine::AdMediationService> network = engine::OutsideServices::Ads();
    for (const std::string& id : GetInterstitialUnitIds()) {
        network->Interstitials().SetExtraParameter(id, DisableAutoRetriesKey, "true");
    }
    for (const std::string& id : GetRewardedUnitIds()) {
        network->Rewarded().SetExtraParameter(id, DisableAutoRetriesKey, "true");
    }
    for (const std::string& id : GetRewardInterUnitIds()) {
        network->Interstitials().SetExtraParameter(id, DisableAutoRetriesKey, "true");
    }
}

void AdMediationManager::HandleSdkInitialized(std::optional<engine::AdNetworkConfiguration> configuration) {
    // Can be reached from the started handler and from Initialize, on different threads; the
    // atomic exchange lets one through.
    if (sdkInitializedHandled_.exchange(true)) return;
    OnMainThread([configuration = std::move(configuration)](AdMediationManager& manager) {
        manager.ConfigureMaxSdkAfterInitialization();
        manager.ShowCmpForCountryIfNeeded(configuration,
                                          [self = std::weak_ptr(manager.Self()), configuration] {
                                              if (auto m = self.lock()) m->CompleteStartUp(configuration);
                                          });
    });
}

void AdMediationManager::ShowCmpForCountryIfNeeded(
    const std::optional<engine::AdNetworkConfiguration>& configuration, std::function<void()> onCompleted) {
    // Upper-cased so that "br" matches the list. Without a configuration the country is empty,
    // matches nothing, and start-up goes on without a prompt.
    std::string country = configuration ? configuration->countryCode : std::string();
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const int attempts = PlayerPrefs::GetInt(CmpCountryAttemptsKey, 0);
    const bool listed =
        std::find(std::begin(CmpCountries), std::end(CmpCountries), country) != std::end(CmpCountries);
    const bool consentRegion =
        configuration && configuration->geography == engine::AdConsentGeography::ConsentRegion;
    const std::shared_ptr<engine::AdMediationService> network = engine::OutsideServices::Ads();
    // The stored count allows a prompt at 0, 1 and 2 and stops it at 3. Skipping the prompt must
    // still call onCompleted, or the ad kinds would never be set up.
    if (!listed || attempts > MaxCmpCountryAttempts - 1 || consentRegion || !network->HasSupportedCmp()) {
        onCompleted();
        return;
    }
    // Counted and saved before the prompt appears, so an attempt still counts if the game is
    // closed while it is open.
    PlayerPrefs::SetInt(CmpCountryAttemptsKey, attempts + 1);
    PlayerPrefs::Save();
    auto request = std::make_shared<CmpRequest>();
    request->onCompleted = std::move(onCompleted);
    // Started before the prompt, so start-up continues after CmpTimeoutSeconds even if no answer
    // comes.
    CompleteCmpAfterTimeout(request).Forget();
    engine::Log::Info("ads: consent prompt shown for {} (attempt {})", country, attempts + 1);
    network->ShowCmpForExistingUser([request](std::optional<engine::AdError> error) {
        GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([request, error] {
            // Success or code 3 stores the maximum, which ends further prompts. Other errors keep
            // the raised count, so a first failure leaves 1 stored and two more tries. This also
            // applies to an answer after the time-out, when Complete no longer does anything.
            if (!error || error->code == 3) {
                PlayerPrefs::SetInt(CmpCountryAttemptsKey, MaxCmpCountryAttempts);
                PlayerPrefs::Save();
            } else {
                engine::Log::Warning("ads: consent prompt failed with code {}", error->code);
            }
            request->Complete();
        }));
    });
}

void AdMediationManager::CompleteStartUp(const std::optional<engine::AdNetworkConfiguration>& configuration) {
    bool consentRegion = false;
    if (configuration && configuration->geography == engine::AdConsentGeography::ConsentRegion) {
        consentRegion = true;
    } else if (configuration && configuration->geography == engine::AdConsentGeography::OtherRegion) {
        consentRegion = false;
    } else {
        // Reached when there is no configuration or its geography is neither of the two regions;
        // the device's own region then decides.
        consentRegion = AnalyticsConsent::DeviceRegionIsGdpr();
    }
    AnalyticsGate::OnMediationConsentReady(consentRegion);
    InitializeInterstitialAds();
    InitializeRewardInterAds();
    InitializeRewardedAds();
    InvokeAdInitialized();
    // Set after the event, so a listener that asks IsInitialized() during InvokeAdInitialized
    // still gets false.
    isInitialized_ = true;
}

void AdMediationManager::SetUserId(const std::string& userId) {
    // An empty id is ignored and leaves the earlier one in force, such as the device id set by
    // Initialize.
    if (!userId.empty()) engine::OutsideServices::Ads()->SetUserId(userId);
}

void AdMediationManager::Dispose() {
    const std::shared_ptr<engine::AdMediationService> network = engine::OutsideServices::Ads();
    // Clears the started handler first, then removes the listeners that exist; a handler pointer
    // is still null if Dispose comes before that kind was set up. The base class is disposed last.
    network->SetStartedHandler({});
    if (interstitialHandlers_) network->Interstitials().RemoveListener(interstitialHandlers_.get());
    if (rewardInterHandlers_) network->Interstitials().RemoveListener(rewardInterHandlers_.get());
    if (rewardedHandlers_) network->Rewarded().RemoveListener(rewardedHandlers_.get());
    BaseAdManager::Dispose();
}

}  // namespace game
