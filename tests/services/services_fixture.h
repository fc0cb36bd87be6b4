#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/game_time_manager.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "engine/test_host.h"
#include "services/analytics_gate.h"
#include "services/analytics_service_manager.h"

namespace game::testing {

// A host with the main-thread queue running and an installed analytics sandbox.
class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture() {
        engine::GameObject::Create("time")->AddComponent<GameTimeManager>();
        engine::OutsideServices::Install(analytics);
    }

    AnalyticsServiceManager* AddAnalyticsManager() {
        return engine::GameObject::Create("analytics")->AddComponent<AnalyticsServiceManager>();
    }

    // Starts analytics and steps until its remote values are read.
    void StartAnalytics(AnalyticsServiceManager& manager) {
        manager.StartInitAnalyticsApp();
        ASSERT_TRUE(host.StepUntil([&] { return manager.GetRemoteConfigValueComplete(); }, 30));
    }

    // Consent as the gate resolves it: the sandbox then lets the user id and properties through.
    static void GrantAnalyticsConsent() { AnalyticsGate::Resolve(true, true); }

    // The events the sandbox took under that name, in order.
    std::vector<engine::SandboxAnalytics::LoggedEvent> EventsNamed(const std::string& name) const {
        std::vector<engine::SandboxAnalytics::LoggedEvent> found;
        for (const auto& event : analytics->Events()) {
            if (event.name == name) found.push_back(event);
        }
        return found;
    }

    engine::TestHost host;
    std::shared_ptr<engine::SandboxAnalytics> analytics = std::make_shared<engine::SandboxAnalytics>();
};

}  // namespace game::testing
