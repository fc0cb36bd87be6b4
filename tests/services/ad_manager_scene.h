#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/ads/mediation_ads_config_so.h"
#include "config/config_holder.h"
#include "core/time/game_time_manager.h"
#include "engine/platform/device_info.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "engine/test_host.h"
#include "services/ad_mediation_manager.h"

namespace game::testing {

// The ad manager over a sandbox network, with the unit tiers the test sets; frames of 0.25 s.
struct AdManagerScene {
    struct Units {
        std::vector<std::string> interstitial;
        std::vector<std::string> rewarded;
        std::vector<std::string> rewardInter;
    };

    static MediationAdsConfigSO::Tiers TiersOf(const std::vector<std::string>& ids) {
        std::vector<std::optional<MediationAdsWaterfallUnitId>> tiers;
        for (const std::string& id : ids) tiers.push_back(MediationAdsWaterfallUnitId{"tier", id, id});
        return tiers;
    }

    // The holder's ad configuration with these tiers.
    static void UseUnits(ConfigHolder& holder, const Units& units) {
        auto config = std::make_shared<MediationAdsConfigSO>();
        config->interstitialWaterfallUnitIds = TiersOf(units.interstitial);
        config->rewardedWaterfallUnitIds = TiersOf(units.rewarded);
        config->rewardInterWaterfallUnitIds = TiersOf(units.rewardInter);
        holder.MediationAdsConfigSO = config;
    }

    // A short rewarded video: loaded in a frame, rewarded 2 frames after its display, gone 2 later.
    static engine::SandboxAdUnitScript QuickVideo() {
        return {.loadFrames = 1, .rewardAtFrame = 2, .hideAtFrame = 4};
    }

    explicit AdManagerScene(const Units& units = {{"A"}, {"R"}, {"RI"}}) {
        engine::GameObject::Create("time")->AddComponent<GameTimeManager>();
        UseUnits(*engine::GameObject::Create("config")->AddComponent<ConfigHolder>(), units);
        ads->options.answerFrames = 1;
        // Rewarded requests ask the network first; the machine's own is no part of the test.
        engine::DeviceInfo::SetReachabilityOverride(true);
        engine::OutsideServices::Install(ads);
    }

    ~AdManagerScene() { engine::DeviceInfo::SetReachabilityOverride(std::nullopt); }
    AdManagerScene(const AdManagerScene&) = delete;
    AdManagerScene& operator=(const AdManagerScene&) = delete;

    AdMediationManager& Manager() {
        return static_cast<AdMediationManager&>(*AdMediationManager::Instance());
    }

    // Starts the manager and steps until it is initialised (a few frames).
    AdMediationManager& Started() {
        AdMediationManager& manager = Manager();
        for (int i = 0; i < 20 && !manager.IsInitialized(); ++i) host.Step(1);
        return manager;
    }

    // Steps `seconds` of game time.
    void Seconds(double seconds) { host.Step(static_cast<int>(seconds * 4 + 0.5)); }

    int CallCount(const std::string& call) const {
        int count = 0;
        for (const std::string& made : ads->Calls()) count += made == call ? 1 : 0;
        return count;
    }

    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.25f}};
    std::shared_ptr<engine::SandboxAdMediation> ads = std::make_shared<engine::SandboxAdMediation>();
};

// A sandbox network installed for a screen's test: rewarded unit "R" plays a short video, the holder (one is
// made when none exists) lists it, and the device reports a network while this lives.
struct QuickRewardedAds {
    QuickRewardedAds() {
        ConfigHolder* holder = ConfigHolder::Instance().Get();
        if (holder == nullptr) holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        AdManagerScene::UseUnits(*holder, {{}, {"R"}, {}});
        ads->Script("R", AdManagerScene::QuickVideo());
        engine::OutsideServices::Install(ads);
        engine::DeviceInfo::SetReachabilityOverride(true);
    }
    ~QuickRewardedAds() { engine::DeviceInfo::SetReachabilityOverride(std::nullopt); }
    QuickRewardedAds(const QuickRewardedAds&) = delete;
    QuickRewardedAds& operator=(const QuickRewardedAds&) = delete;

    // The manager, once its first video has loaded (a second of game time after the start).
    bool Loaded(engine::TestHost& host) {
        return host.StepUntil([] { return AdMediationManager::Instance()->IsRewardedVideoLoaded(); }, 600);
    }

    std::shared_ptr<engine::SandboxAdMediation> ads = std::make_shared<engine::SandboxAdMediation>();
};

}  // namespace game::testing
