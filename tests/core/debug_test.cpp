/*
 * Checks the debug logging wrapper in both compile-time forms against one table of calls. Compiled
 * in, each call must reach the engine logger as a single line with the listed level and text;
 * compiled out, the same calls must write nothing. The fixture saves and restores the engine's log
 * level, because that level is shared by all tests in the process.
 */
#include "core/debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

struct Call {
    const char* name;
    engine::LogLevel level;
    const char* text;
    std::function<void()> run;
};

// Every logging form, with what the engine logger should receive when it is compiled in.
template <bool Compiled>
std::vector<Call> Calls() {
    using D = BasicDebug<Compiled>;
    // Static storage lets the captureless lambdas below name it.
    static const engine::Object* const context = nullptr;
    // In the format rows, {0:00} pads 7 to 07, and a placeholder without a matching argument, such
    // as {1} with one argument, stays in the text as written.
    return {
        {"Log", engine::LogLevel::Info, "plain", [] { D::Log("plain"); }},
        {"LogWarning with context", engine::LogLevel::Warning, "careful",
         [] { D::LogWarning("careful", context); }},
        {"LogError", engine::LogLevel::Error, "bad", [] { D::LogError("bad"); }},
        {"LogFormat", engine::LogLevel::Info, "3 of five", [] { D::LogFormat("{0} of {1}", 3, "five"); }},
        {"LogWarningFormat with context", engine::LogLevel::Warning, "07%",
         [] { D::LogWarningFormat(context, "{0:00}%", 7); }},
        {"LogErrorFormat beyond its arguments", engine::LogLevel::Error, "{1} only one",
         [] { D::LogErrorFormat("{1} only one", 1); }},
        {"LogException", engine::LogLevel::Error, "it broke",
         [] { D::LogException(std::runtime_error("it broke")); }},
    };
}

class DebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        level_ = engine::Log::Level();
        // Lets the Info rows through, whatever level was set before the test.
        engine::Log::SetLevel(engine::LogLevel::Debug);
    }
    void TearDown() override { engine::Log::SetLevel(level_); }

private:
    engine::LogLevel level_ = engine::LogLevel::Info;
};

TEST_F(DebugTest, CompiledInForwardsTheTextAtItsLevel) {
    for (const Call& call : Calls<true>()) {
        SCOPED_TRACE(call.name);
        // A new capture for each call, so the single expected line can only come from that call.
        engine::LogCapture capture;
        call.run();
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, call.level);
        EXPECT_EQ(capture.Lines()[0].text, call.text);
    }
}

TEST_F(DebugTest, CompiledOutAndAssertsWriteNothing) {
    engine::LogCapture capture;
    for (const Call& call : Calls<false>()) call.run();
    // Asserts stay silent even in the compiled-in form and with a false condition.
    BasicDebug<true>::Assert(false, "never checked");
    BasicDebug<true>::AssertFormat(false, "{0}", 1);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(DebugTest, LogEnabledFollowsTheEngineLogger) {
    EXPECT_TRUE(Debug::logEnabled());
    // The answer changes without any call on Debug itself, so it must be read from the engine
    // logger each time; TearDown undoes the change.
    engine::Log::SetLevel(engine::LogLevel::Off);
    EXPECT_FALSE(Debug::logEnabled());
}

}  // namespace
}  // namespace game
