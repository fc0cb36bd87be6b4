#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "config/config_holder.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "data/save_file_writer.h"
#include "data/save_test_support.h"
#include "development_tool/development_tool_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"

namespace game::testing {

// A new account saved on disk, a configuration holder, and the editor open on a tab.
class DevelopmentToolTabTest : public ::testing::Test {
protected:
    explicit DevelopmentToolTabTest(engine::TestHostOptions options = {}) : host(options) {
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        RunToEnd(host, DataManager::SavePlayerData());
    }
    ~DevelopmentToolTabTest() override {
        SaveFileWriter::Shared().Drain();  // the saves end before the data folder goes
        DataManager::PlayerData.reset();
    }

    DevelopmentToolController* Open(const std::string& tab) {
        DevelopmentToolController::OpenEditor();
        tool = DevelopmentToolController::Instance();
        tool->SelectTab(tab);
        return tool;
    }
    // The control of that label inside the named block of the content; none when there is none.
    const DevelopmentToolControl* InBlock(std::string_view block, std::string_view label) const {
        for (const DevelopmentToolControl& control : tool->Controls()) {
            if (control.label != label || !control.object) continue;
            for (engine::Transform* at = control.object->transform(); at != nullptr; at = at->parent())
                if (at->gameObject()->name() == block) return &control;
        }
        return nullptr;
    }
    // Presses the button of that label inside the named block; false when there is none.
    bool PressIn(std::string_view block, std::string_view label) {
        const DevelopmentToolControl* control = InBlock(block, label);
        if (control == nullptr || control->kind != DevelopmentToolControlKind::Button) return false;
        control->object->GetComponent<engine::Button>()->Press();
        return true;
    }
    // The record on disk once it satisfies `holds`, as a restarted game reads it; saves are written on the
    // writer's thread, so the wait is bounded in wall time.
    PlayerData SavedOnce(const std::function<bool(const PlayerData&)>& holds) {
        std::optional<PlayerData> saved;
        const bool reached = StepUntilInWallTime(host, [&] {
            SaveFileWriter::Shared().Drain();
            saved = RecordInFile(LocalDatabaseManager::kMainFileName);
            return saved && holds(*saved);
        });
        EXPECT_TRUE(reached) << "the change never reached the save on disk";
        return saved.value_or(PlayerData{});
    }

    engine::TestHost host;
    ConfigHolder* holder = nullptr;
    DevelopmentToolController* tool = nullptr;
};

}  // namespace game::testing
