#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/analytics_options.h"
#include "app/challenge_script.h"
#include "app/clock_option.h"
#include "core/reward_item.h"

namespace app {

struct CommandLine {
    std::filesystem::path dataDir;
    std::optional<int64_t> frames;
    bool fixedStep = false;
    std::optional<uint64_t> seed;
    bool headless = false;
    // Development: the save's stage before the start, and the start button pressed once it has ended.
    std::optional<int32_t> stage;
    // With --autoplay: the bot plays this many runs from the main menu (a new player's first run starts by
    // itself and counts as one).
    std::optional<int32_t> runs;
    // The auto-play bot plays the runs (--autoplay --runs N), headless and in fixed steps unless in the
    // window; without --data-dir in its own folder inside the data folder (ownFolder), never in the
    // player's save; --stats-out writes its statistics as JSON.
    bool autoplay = false;
    bool autoplayOwnFolder = false;
    std::optional<std::filesystem::path> statsOut;
    // Development: the stand-alone end screen ("win") every run's end opens in place of the HUD's panel, or
    // the screen ("keep-playing") opened above that panel.
    std::optional<std::string> endScreen;
    // Development: the save owns and selects this hero before the start.
    std::optional<int32_t> hero;
    // Development: rewards claimed on the save before the start (--give TYPE:ID:QTY[:RARITY]), then the
    // newest owned copy of this catalogue item worn.
    std::vector<game::RewardItem> give;
    std::optional<int32_t> equip;
    // Development: before the start the save opens the pet screen and owns and equips this pet.
    std::optional<int32_t> pet;
    // Development: once the main menu shows, the controls of these names are pressed in order, one every
    // 30 frames (--press NAME,...).
    std::vector<std::string> press;
    // Development: once the start has ended, this product is bought (--buy), purchases are restored
    // (--restore); the sandbox store loses every confirmation (--store-lose-confirm).
    std::optional<std::string> buy;
    bool restore = false;
    bool storeLoseConfirm = false;
    // Development builds: once the main menu shows (with --stage: at the run's first Loop frame), the
    // development tool opens on this tab (--dev-tool TAB) and --press names its buttons.
    std::optional<std::string> devTool;
    // Development: check the content and quit (exit 0 when it passes, 1 otherwise); the content of
    // validateContentFolder in place of the shipped one when given (--validate-content DIR).
    bool validateContent = false;
    std::optional<std::filesystem::path> validateContentFolder;
    // Development: the hero's own skills are attached when a run first loops.
    bool skills = false;
    // Shows the game in a desktop window (needs a display).
    bool window = false;
    // With the window: where a PNG of its last frame, read back from the window, goes.
    std::optional<std::filesystem::path> windowPicture;
    // Development, with the window: Escape clears the main menu's popups, then a click starts a run.
    bool clickStart = false;
    // The window's sound off (headless there is none).
    bool mute = false;
    // A phone's display shape simulated: a name of the front end's safe-area presets.
    std::string safeArea = "none";
    std::string logLevel = "info";
    // Development: print the SDK state the data folder holds and quit, without starting the game.
    bool sdkState = false;
    // Development: once the start has ended, "link", "unlink" or "take" the account of the desktop's test
    // sign-in, whose account id accountId fixes.
    std::optional<std::string> account;
    std::optional<std::string> accountId;
    // Development: the analytics sandbox's device region (--region CODE) and consent-platform values
    // (--consent APPLIES[:PURPOSES]).
    AnalyticsSandboxValues analyticsSandbox;
    // Development: once the main menu shows and an interstitial is ready, one is asked for this placement.
    std::optional<std::string> showInterstitial;
    // The ad manager that shows nothing.
    bool noAds = false;
    // Development: the device reports no network from the start.
    bool offline = false;
    // Development: once the start has ended, one Lucky Spin batch of this many spins (--spin lucky:N).
    std::optional<int32_t> luckySpins;
    // Development: once the main menu shows, one batch of this many spins of the running Fortune wheel
    // (--spin fortune:N).
    std::optional<int32_t> fortuneSpins;
    // Development: once the main menu shows, a played run (--challenge TYPE:D) or a blitz (--blitz TYPE:D)
    // of the challenge's rung through its view logic.
    std::optional<ChallengeOption> challenge;
    // Development: the device clock runs this many days ahead of the real one (--clock-days N).
    std::optional<int32_t> clockDays;
    // Development: the device clock starts at this time in this zone and moves with the frames (--clock).
    std::optional<ClockOption> clock;
    // Where a PNG of the last frame stepped goes (needs frames).
    std::optional<std::filesystem::path> screenshot;
    // Development, with the screenshot: where the output pixels of each glyph in it are listed.
    std::optional<std::filesystem::path> glyphBoxes;
    // Development, with the screenshot: where the UI report of its frame goes (for tools/ui_check).
    std::optional<std::filesystem::path> uiReport;
};

// Parses the arguments. On --help, or on unknown or malformed arguments, it prints to the console and
// returns the exit code (0 for help, 2 for errors) in place of the options.
struct ParseResult {
    std::optional<CommandLine> options;
    int exitCode = 0;
};

ParseResult ParseCommandLine(int argc, char** argv);

}  // namespace app
