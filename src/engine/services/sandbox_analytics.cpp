#include "engine/services/sandbox_analytics.h"

#include <utility>

#include "engine/services/sandbox_delivery.h"

namespace engine {

void SandboxAnalytics::SetServerValue(const std::string& key, const std::string& value) {
    std::lock_guard lock(state_->mutex);
    state_->serverValues[key] = value;
}

void SandboxAnalytics::Initialize(std::function<void(bool)> done) {
    const bool ok = !options.fail;
    DeliverLater(options, [state = state_, ok, done = std::move(done)] {
        {
            std::lock_guard lock(state->mutex);
            state->initialized = ok;
        }
        if (done) done(ok);
    });
}

bool SandboxAnalytics::IsInitialized() const {
    std::lock_guard lock(state_->mutex);
    return state_->initialized;
}

void SandboxAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    std::lock_guard lock(state_->mutex);
    state_->events.push_back({name, parameters});
}

void SandboxAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    std::lock_guard lock(state_->mutex);
    state_->userProperties[name] = value;
}

void SandboxAnalytics::SetAttribution(const Attribution& attribution) {
    std::lock_guard lock(state_->mutex);
    state_->attributions.push_back(attribution);
}

void SandboxAnalytics::FetchRemoteConfig(std::function<void(bool)> done) {
    const bool ok = !options.fail;
    DeliverLater(options, [state = state_, ok, done = std::move(done)] {
        if (ok) {
            std::lock_guard lock(state->mutex);
            state->activeValues = state->serverValues;
        }
        if (done) done(ok);
    });
}

std::optional<std::string> SandboxAnalytics::GetRemoteValue(const std::string& key) const {
    std::lock_guard lock(state_->mutex);
    auto found = state_->activeValues.find(key);
    if (found == state_->activeValues.end()) return std::nullopt;
    return found->second;
}

std::vector<SandboxAnalytics::LoggedEvent> SandboxAnalytics::Events() const {
    std::lock_guard lock(state_->mutex);
    return state_->events;
}

std::map<std::string, std::string> SandboxAnalytics::UserProperties() const {
    std::lock_guard lock(state_->mutex);
    return state_->userProperties;
}

std::vector<Attribution> SandboxAnalytics::Attributions() const {
    std::lock_guard lock(state_->mutex);
    return state_->attributions;
}

}  // namespace engine
