// The --autoplay job's options: headless fixed steps unless in the window, its own folder without
// --data-dir, and the options it needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/autoplay_report.h"
#include "app/command_line.h"

namespace app {
namespace {

// Feeds argument lists straight to ParseCommandLine and checks the options, or the refusal, that
// comes back; no job is run. Parse takes its list by value because it puts a program name in front
// and passes mutable pointers into the strings. One test walks a table of accepted lists, the
// other expects refused lists to give no options and exit code 2.
ParseResult Parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "ostiv");
    // The pointers are collected only after the insert, since inserting may move the strings and
    // leave earlier pointers dangling.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(AutoPlayOptionsTest, TheBotPlaysHeadlessInFixedStepsAndInItsOwnFolderWithoutADataFolder) {
    const struct {
        std::vector<std::string> arguments;
        bool headlessFixedStep;
        bool ownFolder;
    } cases[] = {
        {{"--autoplay", "--runs", "3"}, true, true},
        {{"--autoplay", "--runs", "3", "--data-dir", "/tmp/chosen"}, true, false},
        {{"--autoplay", "--runs", "3", "--window", "--data-dir", "/tmp/chosen"}, false, false},
    };
    for (const auto& [arguments, headlessFixedStep, ownFolder] : cases) {
        SCOPED_TRACE(arguments.back());
        const ParseResult parsed = Parse(arguments);
        // Stops the test here, as the checks below dereference the options.
        ASSERT_TRUE(parsed.options);
        EXPECT_TRUE(parsed.options->autoplay);
        EXPECT_EQ(parsed.options->headless, headlessFixedStep);
        EXPECT_EQ(parsed.options->fixedStep, headlessFixedStep);
        EXPECT_EQ(parsed.options->autoplayOwnFolder, ownFolder);
        // Compares two booleans, so it fails both when the own folder is missing and when it
        // replaces a folder given with --data-dir.
        EXPECT_EQ(parsed.options->dataDir.filename() == AutoPlayReport::kOwnFolderName, ownFolder)
            << parsed.options->dataDir;
    }
}

TEST(AutoPlayOptionsTest, TheBotNeedsItsRunsAndTheStatisticsNeedTheBot) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--autoplay"},
                                               {"--stats-out", "stats.json"},
                                               {"--autoplay", "--runs", "2", "--stats-out", ""}}) {
        const ParseResult refused = Parse(arguments);
        EXPECT_FALSE(refused.options) << arguments.front();
        EXPECT_EQ(refused.exitCode, 2) << arguments.front();
    }
    const ParseResult stats = Parse({"--autoplay", "--runs", "2", "--stats-out", "stats.json"});
    ASSERT_TRUE(stats.options);
    EXPECT_EQ(stats.options->statsOut, std::filesystem::path("stats.json"));
}

}  // namespace
}  // namespace app
