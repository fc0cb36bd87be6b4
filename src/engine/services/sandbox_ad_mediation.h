#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ad_mediation_service.h"
#include "engine/services/sandbox_options.h"

namespace engine {

// How one unit of the sandbox behaves. Frames count from the request (load) or from the display.
struct SandboxAdUnitScript {
    bool fill = true;
    int loadFrames = 2;
    int displayAfterFrames = 1;
    // Not 0: the display fails with this code.
    int32_t displayErrorCode = 0;
    // Rewarded: the reward comes this many frames after the display; negative never.
    int rewardAtFrame = 60;
    int hideAtFrame = 300;
    // Closed at once after the display, before any reward.
    bool skip = false;
    // The reward comes after the hide.
    bool lateReward = false;
    bool duplicateReward = false;
    AdReward reward{"coins", 1};
    // The record reported with every callback; an empty unit id or format takes the unit's and channel's.
    AdInfo record{"sandbox", "sandbox-dsp", "sandbox-placement", "", "", "exact", 0.01};
};

// What the sandbox's consent prompt answers.
enum class SandboxCmpAnswer { Accepted, NotNeeded, Failed, Silent };

// A local ad network. Units play their scripts; every call is noted in Calls() as text. The network's
// own retries of a failed load run unless the unit has "disable_auto_retries" = "true". At the start it
// reads the scripts of kScriptFile in the persistent data folder when there is one: an object of unit ids,
// each with any of the script's fields by name ("fill", "loadFrames", "displayAfterFrames",
// "displayErrorCode", "rewardAtFrame", "hideAtFrame", "skip", "lateReward", "duplicateReward",
// "rewardAmount", "revenue"); an unreadable file is logged and left out.
class SandboxAdMediation final : public AdMediationService {
public:
    static constexpr int kAutoRetries = 1;
    static constexpr const char* kScriptFile = "ads_sandbox.json";

    SandboxOptions options;
    // Answers to Start: 0 never, 2 reports the start twice; a failing request (options) is never answered.
    int startReports = 1;
    // An empty country is the device's region.
    AdNetworkConfiguration configuration;
    bool hasSupportedCmp = true;
    // Nobody answers the sandbox's prompt unless told.
    SandboxCmpAnswer cmpAnswer = SandboxCmpAnswer::Silent;
    SandboxAdMediation();
    ~SandboxAdMediation() override;

    // Units without a script play the default one.
    void Script(const std::string& unit, SandboxAdUnitScript script);

    void SetStartedHandler(StartedHandler handler) override;
    void Start(std::optional<std::vector<std::string>> units) override;
    bool IsStarted() const override;
    AdNetworkConfiguration Configuration() const override;
    void SetUserId(const std::string& userId) override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    bool HasSupportedCmp() const override { return hasSupportedCmp; }
    void ShowCmpForExistingUser(ConsentDone done) override;
    AdChannel& Interstitials() override;
    AdChannel& Rewarded() override;
    // The scripts of kScriptFile over those set so far; false (and logged) for an unreadable file.
    bool ReadScriptFile();

    // The calls made so far, in order ("start A,B", "interstitial load A", ...).
    std::vector<std::string> Calls() const;
    int ShownCount() const;
    // The ad on screen and the frames until it closes by itself; none when no ad shows.
    struct OnScreen {
        std::string unit;
        int64_t shownAtFrame = 0;
        int64_t closesAtFrame = 0;
    };
    std::optional<OnScreen> ShowingAd() const;
    // The close button: hides the ad on screen now.
    void CloseShowingAd();

    struct State;

private:
    class Channel;

    std::shared_ptr<State> state_;
    std::shared_ptr<Channel> interstitials_;
    std::shared_ptr<Channel> rewarded_;
};

}  // namespace engine
