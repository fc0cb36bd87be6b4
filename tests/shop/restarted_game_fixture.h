#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "data/data_manager.h"
#include "data/save_file_writer.h"
#include "engine/host.h"
#include "engine/platform/device_info.h"
#include "engine/platform/scratch_folder.h"
#include "engine/services/sandbox_store.h"

namespace game::testing {

// The game started again and again over one data folder, as on a player's device; the sandbox store keeps
// its orders in that folder, as the platform's store outlives the game's process. Saves are written on
// the writer's thread and the store answers on its own, so waits are bounded in wall time.
class RestartedGameTest : public ::testing::Test {
protected:
    RestartedGameTest() { engine::DeviceInfo::SetReachabilityOverride(true); }
    ~RestartedGameTest() override {
        host_.reset();
        SaveFileWriter::Shared().Drain();
        DataManager::PlayerData.reset();
        engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
    }

    // Stops the running game where it stands and starts a new host on the folder, with a new sandbox store.
    void RestartHost() {
        host_.reset();
        engine::HostOptions options;
        options.dataFolder = folder_.Path();
        options.seed = 1;
        host_ = std::make_unique<engine::Host>(std::move(options));
        sandbox_ = std::make_shared<engine::SandboxStore>();
    }

    void Step() { host_->Step(1.0f / 60.0f); }
    // Steps frames until done holds, every save written on the way; false after 20 s of wall time.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            SaveFileWriter::Shared().Drain();
            Step();
        }
        return true;
    }
    // Steps until the store has nothing more to tell and every save is written.
    void Settle() {
        for (int frame = 0; frame < 12; ++frame) {
            SaveFileWriter::Shared().Drain();
            Step();
        }
    }

    engine::testing::ScratchFolder folder_;
    std::unique_ptr<engine::Host> host_;
    std::shared_ptr<engine::SandboxStore> sandbox_;
};

}  // namespace game::testing
