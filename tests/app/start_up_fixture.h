#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/game_server_fixture.h"
#include "app/game_launch.h"
#include "app/start_sequence.h"
#include "config/game_config.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "ui/layers/layer_manager.h"

namespace game::testing {

// The game as the main job sets it up, started from the loading scene on a test host, with the
// milestones of the start recorded.
class StartUpTest : public GameServerTest {
protected:
    static constexpr int kMaxFrames = 3000;

    void TearDown() override {
        StartSequence::OnMilestone = nullptr;
        StartSequence::BeforeStep = nullptr;
        StartSequence::OnEnded = nullptr;
        GameServerTest::TearDown();
    }

    // A device that already holds a save of its own.
    void GiveDeviceASave(int levelDisplay = 1) {
        std::optional<PlayerData> record = LocalDatabaseManager::CreateNewAcc();
        record->LevelDisplay = levelDisplay;
        Await(LocalDatabaseManager::SavePlayerData(*record));
    }

    // Starts the game and steps until the start has ended somewhere; the game server answers in wall-clock
    // time, so the wait is bounded on that clock.
    void Start(bool online) {
        BeginStart(online);
        ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [this] { return ended.has_value(); }))
            << "the start did not end; milestones: " << ::testing::PrintToString(milestones);
        host_.Step(10);
    }

    // Sets the game up and loads the loading scene, recording what the start tells.
    void BeginStart(bool online) {
        engine::DeviceInfo::SetReachabilityOverride(online);
        StartSequence::OnMilestone = [this](const std::string& milestone) {
            milestones.push_back(milestone);
        };
        StartSequence::OnEnded = [this](StartEnd end) { ended = end; };
        SetUpAndLoadTheGame();
    }

    // The id the game sends for this device; the load may wipe the stored copy, never the id itself.
    static std::string DeviceId() { return GameConfig::DeviceId(); }

    // Closes the entry checks' popups over the main menu, one after another, as a back press closes them,
    // until nothing has covered the menu for kQuietFrames frames; false when that takes over kMaxFrames.
    bool ClearTheMenu() {
        constexpr int kQuietFrames = 30;
        const engine::Ref<LayerManager> layers = LayerManager::Instance();
        int quiet = 0;
        for (int frame = 0; frame < kMaxFrames && layers; ++frame) {
            if (layers->IsShowing() || layers->HasPopupGroupOnTop()) {
                quiet = 0;
                if (!layers->IsShowing()) layers->CloseLastLayerGroup();
            } else if (++quiet >= kQuietFrames) {
                return true;
            }
            host_.Step();
        }
        return false;
    }

    bool Has(const std::string& milestone) const {
        return std::find(milestones.begin(), milestones.end(), milestone) != milestones.end();
    }

    bool Reached(const std::string& prefix) const {
        return std::any_of(milestones.begin(), milestones.end(),
                           [&](const std::string& milestone) { return milestone.rfind(prefix, 0) == 0; });
    }

    // Where a milestone stands among the others; -1 when it was not told.
    int IndexOf(const std::string& milestone) const {
        const auto found = std::find(milestones.begin(), milestones.end(), milestone);
        return found == milestones.end() ? -1 : static_cast<int>(found - milestones.begin());
    }

    // The progress values the loading bar showed, in order.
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
    std::optional<StartEnd> ended;
};

}  // namespace game::testing
