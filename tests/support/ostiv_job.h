#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game::testing {

// What one run of the game's main job printed (stdout and stderr together) and how it exited.
struct JobRun {
    int exitCode = -1;  // -1 when the job did not exit normally or could not start
    std::string output;

    bool Told(const std::string& line) const { return output.find(line) != std::string::npos; }
};

using JobEnvironment = std::vector<std::pair<std::string, std::string>>;

// Runs the built `ostiv` headless in fixed steps for `frames` frames on `dataDir` (without a frame limit when
// none), with the extra arguments after the usual ones. The game server variables of the caller's shell are
// dropped; `environment` is added last. `timeout` only guards against a hung binary.
JobRun RunOstivJob(const JobEnvironment& environment, const std::string& dataDir,
                   const std::string& extraArguments = "", std::optional<int> frames = 300);

// Runs a command through the shell, its output (stdout and stderr together) and exit code kept.
JobRun RunShell(const std::string& command);

}  // namespace game::testing
