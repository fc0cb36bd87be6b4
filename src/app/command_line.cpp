/*
 * Turns the program's arguments into one set of options, or into an exit code when the job should
 * not start. ParseCommandLine registers the options, lets CLI11 parse them, converts the values
 * taken as text, checks the options against each other and last derives the data folder and the
 * bot's defaults. Later checks read what earlier steps stored, so the order matters. Help goes to
 * standard output with code 0; a bad command line is told on standard error with code 2, and only
 * the first problem found is named.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string_view>
#include <system_error>

#include "app/autoplay_report.h"
#include "app/equipment_options.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/log.h"
#include "frontend/safe_area_presets.h"
#include "screens/end_game/end_screen_choice.h"

namespace app {
namespace {

// A hundred years of 365 days. Counted from the end of 2100, the latest year --clock takes, this
// lands near the end of 2200, before the system clock's limit in 2262.
constexpr int32_t kMaxClockDays = 36500;

// Digits only (no sign, no spaces) and within 0..max; anything else is refused.
template <class T>
std::optional<T> ParseWholeNumber(std::string_view text, T max) {
    // std::from_chars would take a leading minus for a signed type, so the characters are checked
    // first; "-5", "+5" and " 5" are refused, while "007" reads as 7.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    T value{};
    // A number too large for T comes back as an error instead of wrapping: for an int32_t,
    // 2147483648 is refused and 2147483647 is taken.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
    return value;
}

// Reads a whole-number option given as text; prints the error and answers false when it is not one.
template <class T>
bool ReadWholeNumber(const CLI::Option* option, const std::string& text, std::optional<T>& target) {
    // An option that was not given is no error; the target keeps its empty state, which later
    // checks read as not given.
    if (!*option) return true;
    constexpr T kMax = std::numeric_limits<T>::max();
    target = ParseWholeNumber<T>(text, kMax);
    if (target) return true;
    std::cerr << "ostiv: " << option->get_name() << " must be a whole number from 0 to " << kMax << " (got '"
              << text << "')\nRun with --help for the options.\n";
    return false;
}

}  // namespace

ParseResult ParseCommandLine(int argc, char** argv) {
    CLI::App cli{"ostiv: the game's main job, stepped frame by frame"};
    // Some options are bound straight to this struct, the others to the local texts around it.
    // CLI11 keeps references to both and fills them in during cli.parse, so they must live until
    // then.
    CommandLine options;
    std::string dataDir;
    // Whole numbers are taken as text, so ReadWholeNumber decides what counts as a number and
    // words the error.
    std::string frames;
    std::string seed;
    std::string stage;
    std::string runs;
    std::string hero;
    std::vector<std::string> gives;
    std::string equip;
    std::string screenshot;
    std::string glyphBoxes;
    std::string uiReport;
    std::string windowPicture;
    cli.add_option("--data-dir", dataDir, "Persistent data folder (default $XDG_DATA_HOME/ostiv)");
    // The pointer is kept for options whose presence matters later: an empty text alone cannot
    // tell "not given" from "given empty".
    auto* framesOption = cli.add_option("--frames", frames, "Quit after N frames");
    cli.add_flag("--fixed-step", options.fixedStep, "Step 1/60 s frames as fast as possible");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the shared random generator");
    cli.add_flag("--headless", options.headless, "Run without a window");
    auto* stageOption =
        cli.add_option("--stage", stage, "Development: play stage N (sets the save's stage, presses start)");
    auto* runsOption = cli.add_option("--runs", runs,
                                      "With --autoplay: the bot plays N runs (1 or more) from the main menu");
    cli.add_flag("--autoplay", options.autoplay,
                 "The auto-play bot plays --runs N runs (headless and fixed step unless --window; without "
                 "--data-dir in the folder \"autoplay\" inside the data folder)");
    std::string statsOut;
    auto* statsOutOption =
        cli.add_option("--stats-out", statsOut, "With --autoplay: write the runs' statistics to FILE (JSON)");
    std::string endScreen;
    auto* endScreenOption = cli.add_option(
        "--end-screen", endScreen,
        "Development: end every run on the stand-alone screen NAME (win, lose), or open NAME above the "
        "end panel (keep-playing, pre-lose, victory-panel, lose-panel)");
    // A check answers with an empty text to accept the value and with a message to refuse it. It
    // runs inside cli.parse, where the message becomes a ParseError.
    endScreenOption->check([](const std::string& name) {
        return game::EndScreenChoice::IsKnownName(name) ? std::string() : "unknown end screen '" + name + "'";
    });
    auto* heroOption =
        cli.add_option("--hero", hero, "Development: the save owns and selects hero ID before the start");
    cli.add_option("--give", gives,
                   "Development: claim TYPE:ID:QTY[:RARITY] on the save before the start (repeatable)");
    auto* equipOption = cli.add_option(
        "--equip", equip, "Development: wear the newest owned copy of equipment ID before the start");
    std::string pet;
    auto* petOption = cli.add_option(
        "--pet", pet, "Development: open the pet screen, unlock pet ID and equip it before the start");
    // The delimiter splits one argument into several names: "A,B" gives two presses, kept in their
    // order.
    cli.add_option(
           "--press", options.press,
           "Development: once the main menu shows, press the controls NAME,... in order, one every 30 "
           "frames")
        ->delimiter(',');
    cli.add_option(
        "--buy", options.buy,
        "Development: once the start has ended, buy PRODUCT_ID from the store and tell the outcome");
    cli.add_flag("--restore", options.restore,
                 "Development: once the start has ended, restore the store's purchases and tell the outcome");
    cli.add_flag(
        "--store-lose-confirm", options.storeLoseConfirm,
        "Development: the sandbox store loses every confirmation, as in a crash right after the save");
#ifdef OSTIV_DEVELOPMENT_TOOL
    // Registered only in builds with the development tool; elsewhere --dev-tool is an unknown
    // option and ends the job with code 2.
    cli.add_option(
        "--dev-tool", options.devTool,
        "Development: once the main menu shows (with --stage: at the run's first Loop frame), open "
        "the development tool on tab TAB; --press then presses the tool's buttons");
#endif
    std::string validateFolder;
    // Zero or one value: the option may stand alone, so its count tells whether the check was
    // asked for, and the text only whether a folder was named.
    auto* validateOption =
        cli.add_option(
               "--validate-content", validateFolder,
               "Development: check the content (of folder DIR when given), print every finding and quit")
            ->expected(0, 1);
    cli.add_flag("--skills", options.skills,
                 "Development: attach the hero's own skills when a run first loops");
    cli.add_flag("--window", options.window,
                 "Show the game in a window (540 x 960, resizable; needs a display)");
    auto* screenshotOption = cli.add_option("--screenshot", screenshot,
                                            "Write a PNG of frame N (with --frames N); needs no display");
    auto* glyphBoxesOption = cli.add_option(
        "--glyph-boxes", glyphBoxes,
        "Development, with --screenshot: list the picture's glyph boxes, one 'x y width height' line each");
    auto* uiReportOption = cli.add_option(
        "--ui-report", uiReport,
        "Development, with --screenshot: write the frame's UI report (JSON) for tools/ui_check");
    auto* windowPictureOption =
        cli.add_option("--window-picture", windowPicture,
                       "With --window: write a PNG of the window's last frame at the end");
    cli.add_flag("--click-start", options.clickStart,
                 "Development, with --window: close the main menu's popups with Escape, then click start");
    cli.add_flag("--mute", options.mute, "No sound in the window");
    cli.add_flag("--sdk-state", options.sdkState,
                 "Development: print the event SDK's state in the data folder (read only), then quit");
    std::string presets;
    // The names are joined once for both the help text and the error message, so a new preset
    // shows up in both.
    for (const frontend::SafeAreaPreset& preset : frontend::SafeAreaPresets()) {
        if (!presets.empty()) presets.append(", ");
        presets.append(preset.name);
    }
    cli.add_option("--safe-area", options.safeArea, "Simulate a phone's display shape: " + presets)
        ->check([presets](const std::string& name) {
            return frontend::FindSafeAreaPreset(name) != nullptr
                       ? std::string()
                       : "unknown safe area '" + name + "' (known: " + presets + ")";
        });
    std::string account;
    std::string accountId;
    auto* accountOption = cli.add_option(
        "--account", account,
        "Development: once the start has ended, link, unlink or take the test sign-in's account");
    accountOption->check(CLI::IsMember({"link", "unlink", "take"}));
    auto* accountIdOption =
        cli.add_option("--account-id", accountId, "Development, with --account: the test account's id");
    std::string region;
    auto* regionOption = cli.add_option(
        "--region", region,
        "Development: the device region the analytics sandbox sees (\"\", 001 or two letters)");
    // The check only tests that the text parses; the value itself is parsed again after cli.parse,
    // once the whole command line has been read.
    regionOption->check([](const std::string& code) {
        return ParseRegionOption(code) ? std::string() : "not a region code '" + code + "'";
    });
    std::string consent;
    auto* consentOption = cli.add_option(
        "--consent", consent,
        "Development: the consent platform's values APPLIES[:PURPOSES] (0 or 1, then a text of 0s and 1s)");
    consentOption->check([](const std::string& text) {
        return ParseConsentOption(text) ? std::string() : "not APPLIES[:PURPOSES] '" + text + "'";
    });
    cli.add_option("--show-interstitial", options.showInterstitial,
                   "Development: once the main menu shows, ask for an interstitial of PLACEMENT");
    cli.add_flag("--no-ads", options.noAds, "Run without ads (nothing shows, every request is refused)");
    cli.add_flag("--offline", options.offline, "Development: the device reports no network from the start");
    std::string spin;
    auto* spinOption = cli.add_option(
        "--spin", spin,
        "Development: once the start has ended, spin the Lucky Spin wheel N times (lucky:N); once the main "
        "menu shows, the running Fortune wheel (fortune:N)");
    std::string challenge;
    auto* challengeOption = cli.add_option(
        "--challenge", challenge,
        "Development: once the main menu shows, play and claim rung D of a challenge (energy:D, equipment:D, "
        "pet:D)");
    std::string blitz;
    auto* blitzOption = cli.add_option("--blitz", blitz,
                                       "Development: once the main menu shows, blitz rung D of a challenge");
    std::string clockDays;
    auto* clockDaysOption = cli.add_option("--clock-days", clockDays,
                                           "Development: the device clock runs N days ahead of the real one");
    std::string clock;
    auto* clockOption = cli.add_option(
        "--clock", clock,
        "Development: the device clock starts at TIME (2027-01-05T07:59:00Z, or with an offset such as "
        "+07:00 for the local zone) and moves with the frames");
    cli.add_option("--log-level", options.logLevel, "debug, info, warning, error or off")
        ->check([](const std::string& level) {
            return engine::ParseLogLevel(level) ? std::string() : "unknown log level '" + level + "'";
        });
    try {
        // CallForHelp is itself a ParseError, so it has to be caught first; otherwise --help would
        // be reported as an error with code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& error) {
        std::cerr << "ostiv: " << error.what() << "\nRun with --help for the options.\n";
        return {std::nullopt, 2};
    }
    // The chain stops at the first bad number, which ReadWholeNumber has then already reported.
    // Ranges, such as at least one run, are checked further down.
    if (!ReadWholeNumber(framesOption, frames, options.frames) ||
        !ReadWholeNumber(seedOption, seed, options.seed) ||
        !ReadWholeNumber(stageOption, stage, options.stage) ||
        !ReadWholeNumber(runsOption, runs, options.runs) ||
        !ReadWholeNumber(heroOption, hero, options.hero) ||
        !ReadWholeNumber(equipOption, equip, options.equip) ||
        !ReadWholeNumber(petOption, pet, options.pet) ||
        !ReadWholeNumber(clockDaysOption, clockDays, options.clockDays)) {
        return {std::nullopt, 2};
    }
    if (endScreenOption->count() > 0) options.endScreen = endScreen;
    if (*clockOption) {
        options.clock = ParseClockOption(clock);
        if (!options.clock) {
            std::cerr
                << "ostiv: --clock takes a time such as 2027-01-05T07:59:00Z or 2027-01-05T07:59:00+07:00 "
                   "(got '"
                << clock << "')\nRun with --help for the options.\n";
            return {std::nullopt, 2};
        }
    }
    if (*spinOption) {
        // rfind with position 0 looks at the start of the text only, so it tests for the prefix.
        // "lucky:3" leaves "3" and "fortune:12" leaves "12"; with neither prefix the count is
        // empty and refused below.
        const bool lucky = spin.rfind("lucky:", 0) == 0;
        const bool fortune = spin.rfind("fortune:", 0) == 0;
        std::string count = lucky ? spin.substr(6) : fortune ? spin.substr(8) : std::string();
        // Six digits at most, so 999999 is the largest count and std::stoi cannot overflow.
        const bool digits =
            !count.empty() && count.size() <= 6 && count.find_first_not_of("0123456789") == std::string::npos;
        // std::stoi throws on an empty text or one without digits, so digits is tested first;
        // "lucky:0" passes that test and fails on the value.
        if (!digits || std::stoi(count) < 1) {
            std::cerr << "ostiv: --spin takes lucky:N or fortune:N with N of 1 or more (got '" << spin
                      << "')\nRun with --help for the options.\n";
            return {std::nullopt, 2};
        }
        (lucky ? options.luckySpins : options.fortuneSpins) = std::stoi(count);
    }
    if (*challengeOption || *blitzOption) {
        // With both options given this picks the --challenge text for the message, and the test
        // below refuses the pair.
        const bool isBlitz = !*challengeOption;
        const std::string& text = isBlitz ? blitz : challenge;
        options.challenge = ParseChallengeOption(text, isBlitz);
        if (!options.challenge || (*challengeOption && *blitzOption)) {
            std::cerr << "ostiv: --challenge and --blitz take one TYPE:D (energy, equipment or pet, D of 1 "
                         "or more; got '"
                      << text << "')\nRun with --help for the options.\n";
            return {std::nullopt, 2};
        }
    }
    // Rewards are kept in the order given, and one malformed entry refuses the whole command line.
    for (const std::string& give : gives) {
        std::optional<game::RewardItem> reward = ParseGive(give);
        if (!reward) {
            std::cerr << "ostiv: --give takes TYPE:ID:QTY[:RARITY] with a quantity of 1 or more (got '"
                      << give << "')\nRun with --help for the options.\n";
            return {std::nullopt, 2};
        }
        options.give.push_back(*reward);
    }
    // The system clock's range ends some 290 years out.
    if (options.clockDays && *options.clockDays > kMaxClockDays) {
        std::cerr << "ostiv: --clock-days takes at most " << kMaxClockDays
                  << " days\nRun with --help for the options.\n";
        return {std::nullopt, 2};
    }
    // Zero is a whole number to ReadWholeNumber, so --runs 0 has to be refused here.
    if (options.runs && *options.runs < 1) {
        std::cerr << "ostiv: --runs needs 1 or more runs\nRun with --help for the options.\n";
        return {std::nullopt, 2};
    }
    // --runs and --autoplay need each other: this refuses the runs without the bot, and a check
    // further down the bot without a number of runs. Past both, an autoplay job has 1 or more
    // runs.
    if (options.runs && !options.autoplay) {
        std::cerr << "ostiv: --runs needs --autoplay: the bot plays the runs\nRun with --help for the "
                     "options.\n";
        return {std::nullopt, 2};
    }
    if (*statsOutOption && !options.autoplay) {
        std::cerr << "ostiv: --stats-out needs --autoplay\nRun with --help for the options.\n";
        return {std::nullopt, 2};
    }
    if (*statsOutOption) {
        // An empty name still counts as given, so it needs a test of its own.
        if (statsOut.empty()) {
            std::cerr << "ostiv: --stats-out needs a file name\nRun with --help for the options.\n";
            return {std::nullopt, 2};
        }
        options.statsOut = std::filesystem::path(statsOut);
    }
    if (options.autoplay && !options.runs) {
        std::cerr << "ostiv: --autoplay needs --runs N\nRun with --help for the options.\n";
        return {std::nullopt, 2};
    }
    // This compares what was typed. The bot's own headless default is set only afterwards, and not
    // with --window, so --autoplay --window passes.
    if (options.window && options.headless) {
        std::cerr << "ostiv: --window and --headless exclude each other\nRun with --help for the options.\n";
        return {std::nullopt, 2};
    }
    // The id only goes along with an account action, so it is refused alone, and an empty one is
    // refused even with --account.
    if (*accountIdOption && (!*accountOption || accountId.empty())) {
        std::cerr
            << "ostiv: --account-id needs --account and a non-empty id\nRun with --help for the options.\n";
        return {std::nullopt, 2};
    }
    // Presence is tested, not the text, because an empty region is a value one may ask for. The
    // checks have already run, so both texts parse here.
    if (*regionOption) options.analyticsSandbox.region = ParseRegionOption(region);
    if (*consentOption) options.analyticsSandbox.consent = ParseConsentOption(consent);
    if (*accountOption) options.account = account;
    if (*accountIdOption) options.accountId = accountId;
    if (*screenshotOption) {
        // The picture is of frame N, the one --frames names, so without that count there is none
        // to take.
        if (!options.frames || screenshot.empty()) {
            std::cerr << "ostiv: --screenshot needs a file name and --frames N (the frame it shows)\n"
                         "Run with --help for the options.\n";
            return {std::nullopt, 2};
        }
        options.screenshot = std::filesystem::path(screenshot);
    }
    if (*glyphBoxesOption) {
        // Tests the stored path, not the option, so the --screenshot block has to come first. The
        // UI report below depends on it in the same way.
        if (!options.screenshot || glyphBoxes.empty()) {
            std::cerr << "ostiv: --glyph-boxes needs a file name and --screenshot\n"
                         "Run with --help for the options.\n";
            return {std::nullopt, 2};
        }
        options.glyphBoxes = std::filesystem::path(glyphBoxes);
    }
    if (*uiReportOption) {
        if (!options.screenshot || uiReport.empty()) {
            std::cerr << "ostiv: --ui-report needs a file name and --screenshot\n"
                         "Run with --help for the options.\n";
            return {std::nullopt, 2};
        }
        options.uiReport = std::filesystem::path(uiReport);
    }
    if ((*windowPictureOption || options.clickStart) && !options.window) {
        std::cerr << "ostiv: --window-picture and --click-start need --window\n"
                     "Run with --help for the options.\n";
        return {std::nullopt, 2};
    }
    if (*windowPictureOption) {
        if (windowPicture.empty()) {
            std::cerr << "ostiv: --window-picture needs a file name\nRun with --help for the options.\n";
            return {std::nullopt, 2};
        }
        options.windowPicture = std::filesystem::path(windowPicture);
    }
    options.validateContent = validateOption->count() > 0;
    // Naming no folder leaves validateContentFolder unset while validateContent is still on.
    if (!validateFolder.empty()) {
        std::error_code error;
        // The error_code form does not throw; a missing path, a plain file or a path that cannot
        // be examined all come out as false and are refused.
        if (!std::filesystem::is_directory(validateFolder, error)) {
            std::cerr << "ostiv: --validate-content: no content folder '" << validateFolder
                      << "'\nRun with --help for the options.\n";
            return {std::nullopt, 2};
        }
        options.validateContentFolder = std::filesystem::path(validateFolder);
    }
    // An empty --data-dir counts as not given, here and for the bot's folder below.
    options.dataDir = dataDir.empty() ? engine::DataFolder::Default() : std::filesystem::path(dataDir);
    if (options.autoplay) {
        // A bot without a window runs headless at a fixed step, whether or not those flags were
        // given; with --window, --fixed-step stays as typed.
        if (!options.window) {
            options.headless = true;
            options.fixedStep = true;
        }
        // Never in the player's own save.
        options.autoplayOwnFolder = dataDir.empty();
        // Appended to the default folder chosen above: with default D the job uses D/autoplay,
        // while --data-dir X keeps X itself and leaves autoplayOwnFolder false.
        if (options.autoplayOwnFolder) options.dataDir /= AutoPlayReport::kOwnFolderName;
    }
    return {options, 0};
}

}  // namespace app
