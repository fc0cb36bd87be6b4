/*
 * Composes a shell command for the game binary and runs it, keeping output and exit code.
 * RunOstivJob builds the text and RunShell starts it and reads the pipe to its end.
 */
#include "support/ostiv_job.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace game::testing {

JobRun RunOstivJob(const JobEnvironment& environment, const std::string& dataDir,
                   const std::string& extraArguments, std::optional<int> frames) {
    std::string command =
        "env -u OSTIV_GAME_SERVER_URL -u OSTIV_GAME_SERVER_API_KEY -u OSTIV_TALLYBIN_ENDPOINT -u "
        "OSTIV_TALLYBIN_API_KEY";
    // env removes variables before it assigns, so a dropped variable named here is set again.
    for (const auto& [name, value] : environment) command += " " + name + "='" + value + "'";
    command += " timeout 240 '" OSTIV_BINARY "' --headless --fixed-step";
    if (frames) command += " --frames " + std::to_string(*frames);
    command += " --data-dir '" + dataDir + "' " + extraArguments;
    return RunShell(command);
}

JobRun RunShell(const std::string& command) {
    JobRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), read);
    // A signal gives -1; a job cut off by `timeout` exits normally with 124.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace game::testing
