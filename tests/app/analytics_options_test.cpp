// The analytics sandbox's development options, parsed and run as the game's main job.
#include "app/analytics_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <optional>
#include <string>

#include "engine/test_host.h"
#include "support/ostiv_job.h"

namespace app {
namespace {

using game::testing::JobRun;
using game::testing::RunOstivJob;

// One run of a fresh player, the analytics at debug level. A locale outside the consent regions unless
// --region says otherwise.
JobRun DebugRun(const std::filesystem::path& dataDir, const std::string& arguments = "") {
    // POSIX treats an empty LC_ALL as unset, so a value inherited from the machine running the
    // tests cannot override LANG and move the player into a consent region.
    return RunOstivJob({{"OSTIV_NETWORK", "offline"}, {"LANG", "en_US.UTF-8"}, {"LC_ALL", ""}},
                       dataDir.string(), "--autoplay --runs 1 --log-level debug " + arguments, std::nullopt);
}

// A file that cannot be opened reads as an empty string, so a caller that needs content has to
// check for it.
std::string TextOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AnalyticsOptionsTest, RegionCodesAreTheUnknownTheWorldOrTwoLetters) {
    struct Case {
        const char* text;
        // No value means the text is refused; an empty string is a valid result, the unknown
        // region.
        std::optional<std::string> code;
    };
    // Lower case is raised, and 001 is the one number accepted. In UTF-8 "é" takes two bytes, so a
    // check of the length alone would let it through as two letters.
    const Case cases[] = {{"FR", "FR"},          {"fr", "FR"},          {"", ""},
                          {"001", "001"},        {"FRA", std::nullopt}, {"F1", std::nullopt},
                          {"002", std::nullopt}, {"é", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseRegionOption(c.text), c.code) << c.text;
}

TEST(AnalyticsOptionsTest, ConsentIsAppliesThenPurposes) {
    using Values = engine::MemoryPreferenceStore::Values;
    // The flag is stored as an integer and the purposes as a string; without a purposes part, that
    // key is left out altogether.
    EXPECT_EQ(ParseConsentOption("0"), (Values{{"IABTCF_gdprApplies", 0}}));
    EXPECT_EQ(ParseConsentOption("1:1011"),
              (Values{{"IABTCF_gdprApplies", 1}, {"IABTCF_PurposeConsents", std::string("1011")}}));
    // After the colon there must be at least one digit, all of them 0 or 1, and no second colon.
    for (const char* bad : {"", "2", "1:", "1:10a", "yes", "1:1:1"})
        EXPECT_FALSE(ParseConsentOption(bad)) << bad;
}

TEST(AnalyticsDebugRunTest, EveryEventIsToldAndFiledWithoutTheDeviceId) {
    engine::TestHost test;  // only for its temporary folder
    const std::filesystem::path dataDir = test.dataFolder() / "granted";
    const JobRun run = DebugRun(dataDir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("analytics: consent granted")) << run.output;
    for (const char* line : {"analytics: login {", "analytics: game_start {\"", "analytics: game_end {\""})
        EXPECT_TRUE(run.Told(line)) << line;
    EXPECT_FALSE(run.Told("(anonymous)"));
    const std::string filed = TextOf(dataDir / "analytics_sandbox.jsonl");
    for (const char* event : {"\"event\":\"login\"", "\"event\":\"game_start\"", "\"event\":\"game_end\""})
        EXPECT_NE(filed.find(event), std::string::npos) << event;
    EXPECT_EQ(filed.find("\"anonymous\":true"), std::string::npos);
    const std::string deviceId = TextOf(dataDir / "device_id");
    // Guards the two searches below: they mean something only with the real id this run wrote to
    // its folder.
    ASSERT_FALSE(deviceId.empty());
    EXPECT_EQ(run.output.find(deviceId), std::string::npos);
    EXPECT_EQ(filed.find(deviceId), std::string::npos);
}

TEST(AnalyticsDebugRunTest, InAConsentRegionWithoutConsentValuesEveryEventIsAnonymous) {
    engine::TestHost test;
    const std::filesystem::path dataDir = test.dataFolder() / "denied";
    const JobRun run = DebugRun(dataDir, "--region FR");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Having no consent values counts as a refusal here, not as an open question.
    EXPECT_TRUE(run.Told("analytics: consent denied, ")) << run.output;
    EXPECT_TRUE(run.Told("held events dropped, later ones anonymous"));
    EXPECT_TRUE(run.Told("} (anonymous)"));
    // Covers the events from before the decision too: they are dropped, so none may have been
    // filed under the player's identity.
    EXPECT_EQ(TextOf(dataDir / "analytics_sandbox.jsonl").find("\"anonymous\":false"), std::string::npos);
}

TEST(AnalyticsDebugRunTest, ConsentValuesGrantAnalyticsInAConsentRegion) {
    engine::TestHost test;
    // Same region as the denied run, so the consent values alone make the difference. In the TCF
    // string the position is the purpose number: 1011 grants purposes 1, 3 and 4 and withholds 2.
    const JobRun run = DebugRun(test.dataFolder() / "tcf", "--region FR --consent 1:1011");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("analytics: consent granted")) << run.output;
    EXPECT_FALSE(run.Told("(anonymous)"));
}

TEST(AnalyticsDebugRunTest, ABadValueExitsWithCodeTwo) {
    engine::TestHost test;
    // The last value begins like a valid one, so the parser has to check the text to its end.
    for (const char* arguments : {"--region FRA", "--consent 2", "--consent 1:1x"}) {
        const JobRun run =
            RunOstivJob({{"OSTIV_NETWORK", "offline"}}, test.dataFolder().string(), arguments, 10);
        EXPECT_EQ(run.exitCode, 2) << arguments << "\n" << run.output;
    }
}

}  // namespace
}  // namespace app
