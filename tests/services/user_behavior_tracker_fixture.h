#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/stage_database.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "services/services_fixture.h"
#include "services/user_behavior_tracker.h"
#include "support/analytics_ready.h"

namespace game::testing {

// A new save on stage 31 (loop 1 of 30 stages), analytics started and granted, and a run state the test
// sets.
class UserBehaviorTrackerFixture : public ServicesFixture {
protected:
    UserBehaviorTrackerFixture() {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        DataManager::PlayerData->LevelDisplay = 31;
        DataManager::PlayerData->LevelProgress = 1;
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->StageDatabase = std::make_shared<StageDatabaseSO>();
        holder->StageDatabase->Stages.resize(30);
        UserBehaviorTracker::SetRunStateSource([this] { return run; });
        StartAnalyticsGranted(host);
    }
    ~UserBehaviorTrackerFixture() override { DataManager::PlayerData.reset(); }

    // The parameter names of each event sent under that name, in order.
    std::vector<std::vector<std::string>> ParameterNames(const std::string& name) const {
        std::vector<std::vector<std::string>> events;
        for (const auto& event : EventsNamed(name)) {
            std::vector<std::string>& names = events.emplace_back();
            for (const auto& parameter : event.ordered) names.push_back(parameter.name);
        }
        return events;
    }

    // The last event of that name as "name=value" texts, in order; empty when none was sent.
    std::vector<std::string> LastParameters(const std::string& name) const {
        const auto events = EventsNamed(name);
        std::vector<std::string> texts;
        if (events.empty()) return texts;
        for (const auto& parameter : events.back().ordered)
            texts.push_back(parameter.name + "=" + parameter.ValueText());
        return texts;
    }

    // The value of a parameter of the last event of that name; empty when it is missing.
    std::string LastValue(const std::string& event, const std::string& parameter) const {
        const std::string prefix = parameter + "=";
        for (const std::string& text : LastParameters(event))
            if (text.starts_with(prefix)) return text.substr(prefix.size());
        return {};
    }

    std::optional<TrackedRunState> run = TrackedRunState{};
    ConfigHolder* holder = nullptr;
};

}  // namespace game::testing
