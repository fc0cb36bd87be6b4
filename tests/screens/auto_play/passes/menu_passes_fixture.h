#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/start_up_fixture.h"
#include "data/data_manager.h"
#include "engine/time.h"
#include "progression/progression_bar_service.h"
#include "screens/auto_play/passes/auto_play_menu_passes.h"
#include "screens/auto_play/passes/auto_play_pass.h"

namespace game::testing {

// The game as the main job starts it for a returning player, on its cleared main menu, with the passes'
// lines kept.
class MenuPassesTest : public StartUpTest {
protected:
    // A pass may take its whole budget; a few frames more for its last step.
    static constexpr int kPassFrames = static_cast<int>(AutoPlayPass::kBudgetSeconds * 60) + 120;

    // Starts the game to its menu, on a device save of a player with that many completed runs (the shop
    // opens after a few), online or not, and clears it.
    void StartToTheMenu(int completedRuns = 0, bool online = false) {
        std::optional<PlayerData> record = LocalDatabaseManager::CreateNewAcc();
        record->CompletedRunCount = completedRuns;
        Await(LocalDatabaseManager::SavePlayerData(*record));
        Start(online);
        ASSERT_TRUE(Has("main menu shown"));
        ASSERT_TRUE(ClearTheMenu());
    }

    AutoPlayPassOptions Options(bool ownFolder = false) {
        return {.ownFolder = ownFolder, .tell = [this](const std::string& line) { told_.push_back(line); }};
    }

    // Steps frames, the Update of the passes (or of one pass) after each, until the running pass ended; the
    // game time it took.
    template <typename Passes>
    float RunPass(Passes& passes) {
        float seconds = 0;
        for (int frame = 0; frame < kPassFrames; ++frame) {
            host_.Step();
            const float dt = engine::Time::unscaledDeltaTime();
            seconds += dt;
            if (!passes.Update(dt)) break;
        }
        return seconds;
    }

    // Starts the next pass of a visit and runs it to its end; the game time it took, -1 when none began.
    float Visit(AutoPlayMenuPasses& passes) {
        if (!passes.BeginVisit()) return -1;
        return RunPass(passes);
    }

    bool Told(const std::string& line) const {
        for (const std::string& told : told_)
            if (told == line) return true;
        return false;
    }
    bool ToldStarting(const std::string& prefix) const {
        for (const std::string& told : told_)
            if (told.rfind(prefix, 0) == 0) return true;
        return false;
    }
    std::string AllTold() const {
        std::string all;
        for (const std::string& told : told_) all += told + "\n";
        return all;
    }

    static int ShopOpeningRuns() { return ProgressionBarService::GetShopUnlockCompletedRuns(); }
    static PlayerData& Record() { return *DataManager::PlayerData; }
    static void Unlock(LayerType layerType) {
        PlayerData& record = Record();
        if (!record.UnlockedProgressionLayers) record.UnlockedProgressionLayers.emplace();
        record.UnlockedProgressionLayers->push_back(layerType);
    }

    std::vector<std::string> told_;
};

}  // namespace game::testing
