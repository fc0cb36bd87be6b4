#include <chrono>
#include <iostream>
#include <thread>

#include "app/command_line.h"
#include "core/scene/game_scenes.h"
#include "core/scene/scene_name.h"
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
    game::RegisterGameScenes();
    engine::SceneManager::LoadSceneAsync(game::SceneNameText(game::SCENE_NAME::S_Loading),
                                         engine::LoadSceneMode::Single);

    const int64_t stepped = RunFrames(host, options);
    host.Quit();
    const std::string scene = engine::SceneManager::GetActiveScene()->name();
    host.Shutdown();
    std::cout << "ostiv: stepped " << stepped << " frames, scene " << scene << ", data folder "
              << options.dataDir.string() << "\n";
    return 0;
}
