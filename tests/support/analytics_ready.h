#pragma once

#include <gtest/gtest.h>

#include "core/time/game_time_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "services/analytics_gate.h"
#include "services/analytics_service_manager.h"

namespace game::testing {

// Starts analytics on the installed service and grants consent, as the game's start does, so that every
// event logged from now on reaches the service at once. The host steps until the service is available.
inline void StartAnalyticsGranted(engine::TestHost& host) {
    if (!GameTimeManager::Instance()) engine::GameObject::Create("time")->AddComponent<GameTimeManager>();
    if (!AnalyticsServiceManager::Instance())
        engine::GameObject::Create("analytics")->AddComponent<AnalyticsServiceManager>();
    AnalyticsServiceManager::Instance()->StartInitAnalyticsApp();
    ASSERT_TRUE(host.StepUntil([] { return AnalyticsServiceManager::AnalyticsAvailable(); }, 30));
    AnalyticsGate::Resolve(true, true);
}

}  // namespace game::testing
