#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/game_server_fixture.h"
#include "config/game_config.h"
#include "config/remote_data/remote_data_manager.h"
#include "config/remote_data/remote_data_settings.h"
#include "config/startup/game_setup.h"
#include "config/startup/start_sequence.h"
#include "core/scene/scene_name.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"

namespace game::testing {

// The game as the main job sets it up, started from the loading scene on a test host, with the
// milestones of the start recorded.
class StartUpTest : public GameServerTest {
protected:
    static constexpr int kMaxFrames = 3000;

    void TearDown() override {
        StartSequence::OnMilestone = nullptr;
        StartSequence::BeforeStep = nullptr;
        GameServerTest::TearDown();
    }

    // A device that already holds a save of its own.
    void GiveDeviceASave(int levelDisplay = 1) {
        std::optional<PlayerData> record = LocalDatabaseManager::CreateNewAcc();
        record->LevelDisplay = levelDisplay;
        Await(LocalDatabaseManager::SavePlayerData(*record));
    }

    // Starts the game and steps until the start has run its course.
    void Start(bool online) {
        engine::DeviceInfo::SetReachabilityOverride(online);
        StartSequence::OnMilestone = [this](const std::string& milestone) {
            milestones.push_back(milestone);
        };
        SetUpGame(OSTIV_CONTENT_DIR);
        // The remote data site is not part of these tests: its check ends at once.
        RemoteDataManager::SetSettingsSource([] {
            RemoteDataSettingsSO settings;
            settings.Enabled = false;
            return std::optional<RemoteDataSettingsSO>(settings);
        });
        engine::SceneManager::LoadSceneAsync(SceneNameText(SCENE_NAME::S_Loading),
                                             engine::LoadSceneMode::Single);
        const bool ended = host_.StepUntil(
            [this] { return Reached("progress 1.0") || Has("the save choice ended this start"); },
            kMaxFrames);
        ASSERT_TRUE(ended) << "the start did not end; milestones: " << ::testing::PrintToString(milestones);
        host_.Step(10);
    }

    // The id the game sends for this device; the load may wipe the stored copy, never the id itself.
    static std::string DeviceId() { return GameConfig::DeviceId(); }

    bool Has(const std::string& milestone) const {
        return std::find(milestones.begin(), milestones.end(), milestone) != milestones.end();
    }

    bool Reached(const std::string& prefix) const {
        return std::any_of(milestones.begin(), milestones.end(),
                           [&](const std::string& milestone) { return milestone.rfind(prefix, 0) == 0; });
    }

    // The progress values in the order they were reached, shown or not.
    std::vector<std::string> Progress() const {
        std::vector<std::string> values;
        for (const std::string& milestone : milestones) {
            if (milestone.rfind("progress ", 0) == 0) values.push_back(milestone.substr(9, 3));
        }
        return values;
    }

    std::vector<std::string> LoginSteps() const {
        std::vector<std::string> steps;
        for (const auto& event : Analytics().Events()) {
            if (event.name == "login_loading_step") steps.push_back(event.parameters.at("step_name"));
        }
        return steps;
    }

    int EventCount(const std::string& name) const {
        const auto events = Analytics().Events();
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const auto& event) { return event.name == name; }));
    }

    static engine::SandboxAnalytics& Analytics() {
        return *std::dynamic_pointer_cast<engine::SandboxAnalytics>(engine::OutsideServices::Analytics());
    }

    std::vector<std::string> milestones;
};

}  // namespace game::testing
