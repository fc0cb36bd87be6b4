/*
 * Answers attribution requests locally through DeliverLater and records what it is sent in a State
 * block behind a shared pointer. Start stores the config, whose callbacks later carry the session
 * result, the deferred deep link and, through ChangeAttribution, attribution changes. Answers are
 * fixed when the request is made, so changing a public field afterwards affects later requests
 * alone. The state mutex is held just while State is touched, and the config's callbacks run
 * without it.
 */
#include "engine/services/sandbox_attribution.h"

#include <stdexcept>
#include <utility>

#include "engine/services/sandbox_delivery.h"

namespace engine {

void SandboxAttribution::EnableThirdPartySharing(bool enabled) {
    std::lock_guard lock(state_->mutex);
    state_->sharing.push_back(enabled);
}

void SandboxAttribution::Start(const AttributionConfig& config) {
    {
        std::lock_guard lock(state_->mutex);
        ++state_->startCount;
    }
    // The count has gone up already, but a refused start leaves started and config as they were.
    // With throwingStarts 1, failingSessions 1 and working options, the first call throws, the
    // second reports a session failure and the third a success.
    if (throwingStarts > 0) {
        --throwingStarts;
        throw std::runtime_error("attribution sandbox: start refused");
    }
    {
        std::lock_guard lock(state_->mutex);
        state_->started = true;
        state_->config = config;
    }
    // A failing request gets neither session callback and returns before it uses up one of
    // failingSessions. IsStarted is true by then.
    if (options.NextRequestFails("attribution start")) return;
    bool sessionFails = false;
    if (failingSessions > 0) {
        --failingSessions;
        sessionFails = true;
    }
    DeliverLater(
        options,
        [sessionFails, link = deferredDeeplink, success = config.onSessionSuccess,
         failure = config.onSessionFailure, onLink = config.onDeferredDeeplink] {
            if (sessionFails) {
                if (failure) failure();
                return;
            }
            if (success) success();
            // The link comes after the success callback, so a failed session does not deliver it.
            if (link && onLink) onLink(*link);
        },
        "attribution session");
}

bool SandboxAttribution::IsStarted() const {
    std::lock_guard lock(state_->mutex);
    return state_->started;
}

void SandboxAttribution::GetDeviceId(std::function<void(const std::string&)> done) {
    // Looks at options.fail directly, so scripted outcomes are not consumed here; a failure is
    // answered with an empty id.
    DeliverLater(options, [id = options.fail ? std::string() : deviceId, done = std::move(done)] {
        if (done) done(id);
    });
}

void SandboxAttribution::GetAdvertisingId(std::function<void(const std::string&)> done) {
    DeliverLater(options, [id = options.fail ? std::string() : advertisingId, done = std::move(done)] {
        if (done) done(id);
    });
}

void SandboxAttribution::GetAttribution(std::function<void(const std::optional<Attribution>&)> done) {
    DeliverLater(options, [answer = options.fail ? std::nullopt : attribution, done = std::move(done)] {
        if (done) done(answer);
    });
}

void SandboxAttribution::ChangeAttribution(const Attribution& changed) {
    std::function<void(const Attribution&)> callback;
    {
        // The callback is copied out so that it can run later without the lock. Before a config is
        // recorded it stays empty and the delivery calls nobody.
        std::lock_guard lock(state_->mutex);
        if (state_->config) callback = state_->config->onAttributionChanged;
    }
    DeliverLater(options, [changed, callback = std::move(callback)] {
        if (callback) callback(changed);
    });
}

void SandboxAttribution::TrackEvent(const AttributionEvent& event) {
    std::lock_guard lock(state_->mutex);
    state_->events.push_back(event);
}

void SandboxAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    std::lock_guard lock(state_->mutex);
    state_->revenue.push_back(revenue);
}

void SandboxAttribution::SetPushToken(const std::string& token) {
    std::lock_guard lock(state_->mutex);
    state_->pushToken = token;
}

int SandboxAttribution::StartCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->startCount;
}

std::optional<AttributionConfig> SandboxAttribution::LastConfig() const {
    std::lock_guard lock(state_->mutex);
    return state_->config;
}

std::vector<bool> SandboxAttribution::ThirdPartySharing() const {
    std::lock_guard lock(state_->mutex);
    return state_->sharing;
}

std::vector<AttributionEvent> SandboxAttribution::TrackedEvents() const {
    std::lock_guard lock(state_->mutex);
    return state_->events;
}

std::vector<AttributionAdRevenue> SandboxAttribution::ReportedRevenue() const {
    std::lock_guard lock(state_->mutex);
    return state_->revenue;
}

std::string SandboxAttribution::PushToken() const {
    std::lock_guard lock(state_->mutex);
    return state_->pushToken;
}

}  // namespace engine
