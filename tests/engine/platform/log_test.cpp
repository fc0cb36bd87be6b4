/*
 * Checks level names, filtering by level, and captures of logged lines. The level is shared by the
 * whole process, so the fixture saves it before each test and restores it afterwards. A LogCapture
 * collects lines while it lives.
 */
#include "engine/platform/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    void TearDown() override { Log::SetLevel(saved_); }
    // The initialiser runs when the fixture is built, before the test body can change the level.
    LogLevel saved_ = Log::Level();
};

TEST_F(LogTest, LevelNamesParseAndUnknownNamesLeaveTheLevel) {
    struct Case {
        const char* name;
        std::optional<LogLevel> level;
    };
    const Case cases[] = {
        {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
        {"error", LogLevel::Error}, {"off", LogLevel::Off},   {"warn", std::nullopt},
        {"INFO", std::nullopt},     {"", std::nullopt},       {"trace", std::nullopt},
    };
    for (const auto& c : cases) {
        // Starting each row from Error shows that a rejected name leaves the level alone. Names
        // must match exactly, so "warn" and "INFO" fail.
        Log::SetLevel(LogLevel::Error);
        EXPECT_EQ(Log::SetLevel(c.name), c.level.has_value()) << c.name;
        EXPECT_EQ(Log::Level(), c.level.value_or(LogLevel::Error)) << c.name;
    }
}

TEST_F(LogTest, CaptureKeepsLinesAtOrAboveTheLevel) {
    LogCapture capture;
    Log::SetLevel("warning");
    Log::Debug("d");
    Log::Info("i {}", 1);
    Log::Warning("w {} {}", 2, "x");
    // Without arguments the text is not treated as a format, so its braces survive.
    Log::Error("plain {text} stays");
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text, "w 2 x");
    EXPECT_EQ(lines[1].level, LogLevel::Error);
    EXPECT_EQ(lines[1].text, "plain {text} stays");
    EXPECT_TRUE(capture.Contains("{text}"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "plain"));
    // The level must match exactly: an Error line is not found when asking for Warning.
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, "plain"));

    Log::SetLevel("off");
    Log::Error("silent");
    EXPECT_FALSE(capture.Contains("silent"));
}

TEST_F(LogTest, CaptureStopsWhenDestroyed) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Error("both");
    }
    // The end of the inner capture must not detach the outer one.
    Log::Error("outer only");
    EXPECT_TRUE(outer.Contains("both"));
    EXPECT_TRUE(outer.Contains("outer only"));
}

}  // namespace
}  // namespace engine
