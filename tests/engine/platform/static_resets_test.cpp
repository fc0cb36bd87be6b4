/*
 * Checks a static registry of named reset callbacks: registration order is run order, a taken name
 * or a null callback is refused, and a callback that throws is logged without stopping those after
 * it. Running does not use the callbacks up.
 */
#include "engine/platform/static_resets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/platform/log.h"

namespace engine {
namespace {

int registeredAtStart = 0;
// Registers during static initialisation, before any test body runs.
const StaticResetRegistration kRegisteredAtStart{"StaticResetsTest.AtStart", [] { ++registeredAtStart; }};

TEST(StaticResetsTest, RunsInRegistrationOrderOncePerName) {
    // The registry still holds the callbacks after a run, so they share ownership of the string
    // instead of referring to a local.
    auto order = std::make_shared<std::string>();
    EXPECT_TRUE(StaticResets::Register("StaticResetsTest.First", [order] { *order += "1"; }));
    EXPECT_TRUE(StaticResets::Register("StaticResetsTest.Throws", [] { throw std::runtime_error("boom"); }));
    EXPECT_TRUE(StaticResets::Register("StaticResetsTest.Second", [order] { *order += "2"; }));
    EXPECT_FALSE(StaticResets::Register("StaticResetsTest.First", [order] { *order += "X"; }));
    EXPECT_FALSE(StaticResets::Register("StaticResetsTest.Empty", nullptr));

    LogCapture capture;
    // Compared as a difference, because an earlier run in this process may already have raised the
    // counter.
    int before = registeredAtStart;
    StaticResets::RunAll();
    EXPECT_EQ(*order, "12");
    EXPECT_EQ(registeredAtStart, before + 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "StaticResetsTest.Throws"));

    StaticResets::RunAll();
    EXPECT_EQ(*order, "1212");

    auto names = StaticResets::Names();
    auto first = std::find(names.begin(), names.end(), "StaticResetsTest.First");
    auto second = std::find(names.begin(), names.end(), "StaticResetsTest.Second");
    EXPECT_LT(first, second);
    EXPECT_EQ(std::count(names.begin(), names.end(), "StaticResetsTest.First"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "StaticResetsTest.Empty"), 0);
}

}  // namespace
}  // namespace engine
