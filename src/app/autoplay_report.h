#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// The `--autoplay` job: the bot (`AutoPlayRunner`) plays from the menu until the runs asked for have
// ended. The job writes the bot's settings into the data folder's preferences, tells each run as it ends
// ("autoplay: run 3 stage 2 won 84.2 s kills 153 picks 6") and, at the end, a summary ("autoplay: 5 runs,
// 4 won, 1 lost, stage 5"), the attempts, deaths and wins of each stage and the player passes used, also
// as JSON with --stats-out. It watches for a stall: no change of the run's state, the screens on top or the
// kills for kStallSeconds of game time ends the job, naming the screen. Main thread only.
class AutoPlayReport {
public:
    static constexpr double kStallSeconds = 300;
    // The bot's own folder inside the data folder, used without --data-dir.
    static constexpr const char* kOwnFolderName = "autoplay";

    struct RunLine {
        int run = 0;
        int stage = 0;
        bool won = false;
        double seconds = 0;
        int kills = 0;
        int picks = 0;
    };

    struct Options {
        int runs = 1;
        // The bot plays in its own folder (sandbox purchases, the save choice answered).
        bool ownFolder = false;
        std::optional<std::filesystem::path> statsOut;
    };

    AutoPlayReport(std::ostream& out, Options options);

    // The bot's settings, on, into the preferences of the host's data folder (saved at once), and the
    // runner's options. Before the start.
    void Prepare();
    // Once per stepped frame, after the step.
    void Update(float unscaledDt);
    // The bot's switch off (stored), once the job's runs are over: it neither starts another run nor plays
    // by itself at the folder's next start.
    void StopBot();
    // The runs asked for have ended.
    bool RunsEnded() const { return static_cast<int>(runs_.size()) >= options_.runs; }
    bool Stalled() const { return !stalledScreen_.empty(); }
    const std::string& StalledScreen() const { return stalledScreen_; }
    // The summary lines, and the JSON file with --stats-out; false when the file could not be written.
    bool Finish();

    const std::vector<RunLine>& Runs() const { return runs_; }

private:
    // What the stall watch compares from frame to frame, and the screen it names.
    std::string Situation(std::string& screen) const;

    std::ostream& out_;
    Options options_;
    std::vector<RunLine> runs_;
    bool inRun_ = false;
    int picksAtStart_ = 0;
    std::string lastSituation_;
    double unchangedSeconds_ = 0;
    std::string stalledScreen_;
};

}  // namespace app
