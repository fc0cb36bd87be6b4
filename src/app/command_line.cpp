#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/platform/data_folder.h"
#include "engine/platform/log.h"

namespace app {

ParseResult ParseCommandLine(int argc, char** argv) {
    CLI::App cli{"ostiv: the game's main job, stepped frame by frame"};
    CommandLine options;
    std::string dataDir;
    int64_t frames = 0;
    uint64_t seed = 0;
    cli.add_option("--data-dir", dataDir, "Persistent data folder (default $XDG_DATA_HOME/ostiv)");
    auto* framesOption = cli.add_option("--frames", frames, "Quit after N frames");
    cli.add_flag("--fixed-step", options.fixedStep, "Step 1/60 s frames as fast as possible");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the shared random generator");
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--log-level", options.logLevel, "debug, info, warning, error or off")
        ->check([](const std::string& level) {
            return engine::ParseLogLevel(level) ? std::string() : "unknown log level '" + level + "'";
        });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& error) {
        std::cerr << "ostiv: " << error.what() << "\nRun with --help for the options.\n";
        return {std::nullopt, 2};
    }
    if (*framesOption && frames < 0) {
        std::cerr << "ostiv: --frames must not be negative (got " << frames
                  << ")\nRun with --help for the options.\n";
        return {std::nullopt, 2};
    }
    options.dataDir = dataDir.empty() ? engine::DataFolder::Default() : std::filesystem::path(dataDir);
    if (*framesOption) options.frames = frames;
    if (*seedOption) options.seed = seed;
    return {options, 0};
}

}  // namespace app
