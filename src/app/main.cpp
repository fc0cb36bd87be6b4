#include <chrono>
#include <iostream>
#include <thread>

#include "app/command_line.h"
#include "config/startup/game_setup.h"
#include "config/startup/start_sequence.h"
#include "core/scene/scene_name.h"
#include "data/data_manager.h"
#include "engine/host.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/time.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// Steps frames until the frame limit or a quit request; in real time unless fixed-step.
int64_t RunFrames(engine::Host& host, const app::CommandLine& options) {
    using Clock = std::chrono::steady_clock;
    auto nextFrame = Clock::now();
    int64_t stepped = 0;
    while (!host.QuitRequested() && (!options.frames || stepped < *options.frames)) {
        if (!options.fixedStep) {
            std::this_thread::sleep_until(nextFrame);
            nextFrame +=
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrameSeconds));
        }
        host.Step(kFrameSeconds);
        ++stepped;
    }
    return stepped;
}

// Writes the save on quit, stepping frames until the write sequence has finished.
void SaveOnQuit(engine::Host& host) {
    if (!game::DataManager::PlayerData) return;
    engine::Task<void> save = game::DataManager::SavePlayerData();
    constexpr int kMaxFrames = 600;
    for (int i = 0; i < kMaxFrames && !save.IsCompleted(); ++i) host.Step(kFrameSeconds);
    if (!save.IsCompleted()) engine::Log::Error("The save did not finish within {} frames", kMaxFrames);
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const app::CommandLine& options = *parsed.options;
    engine::Log::SetLevel(options.logLevel);

    engine::HostOptions hostOptions;
    hostOptions.dataFolder = options.dataDir;
    hostOptions.seed = options.seed;
    engine::Host host(std::move(hostOptions));
    game::StartSequence::OnMilestone = [](const std::string& milestone) {
        std::cout << "start-up: " << milestone << std::endl;
    };
    game::SetUpGame(OSTIV_CONTENT_DIR);
    engine::SceneManager::LoadSceneAsync(game::SceneNameText(game::SCENE_NAME::S_Loading),
                                         engine::LoadSceneMode::Single);

    const int64_t stepped = RunFrames(host, options);
    SaveOnQuit(host);
    host.Quit();
    const std::string scene = engine::SceneManager::GetActiveScene()->name();
    host.Shutdown();
    std::cout << "ostiv: stepped " << stepped << " frames, scene " << scene << ", data folder "
              << options.dataDir.string() << "\n";
    return 0;
}
