#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct CommandLine {
    std::filesystem::path dataDir;
    std::optional<int64_t> frames;
    bool fixedStep = false;
    std::optional<uint64_t> seed;
    bool headless = false;
    // Development: the save's stage before the start, and the start button pressed once it has ended.
    std::optional<int32_t> stage;
    std::string logLevel = "info";
};

// Parses the arguments. On --help, or on unknown or malformed arguments, it prints to the console and
// returns the exit code (0 for help, 2 for errors) in place of the options.
struct ParseResult {
    std::optional<CommandLine> options;
    int exitCode = 0;
};

ParseResult ParseCommandLine(int argc, char** argv);

}  // namespace app
