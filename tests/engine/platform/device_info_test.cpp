/*
 * Checks the device identifier, the network answer, the memory figure and the choice of data
 * folder. Each test puts a source it controls in place of the machine's own: a scratch data root,
 * an override, a probe, a fake clock or an environment variable. What is set through static calls
 * outlives a test body, so those tests clear it as their last steps, while scratch roots and
 * environment variables come back through destructors.
 */
#include "engine/platform/device_info.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/data_folder.h"
#include "engine/platform/guid.h"
#include "engine/platform/scratch_folder.h"
#include "engine/tasks/wall_clock_wait.h"

namespace engine {
namespace {

TEST(DeviceInfoTest, IdentifierIsMadeOnceAndKeptInTheDataFolder) {
    testing::ScratchDataRoot root;
    std::string id = DeviceInfo::UniqueIdentifier();
    ASSERT_TRUE(Guid::Parse(id).has_value());
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);
    // The stored text equals the returned identifier exactly, with no newline or padding around
    // it.
    EXPECT_EQ(PersistentFiles::ReadText("device_id"), id);

    {
        testing::ScratchDataRoot other;
        // An inner root hides the outer one until its block ends. Spaces, capitals and a trailing
        // newline in a stored identifier are tolerated and normalised on reading.
        PersistentFiles::WriteText("device_id", "  0F8FAD5B-D9CB-469F-A165-70867728950E\n");
        EXPECT_EQ(DeviceInfo::UniqueIdentifier(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    }
    {
        testing::ScratchDataRoot damaged;
        PersistentFiles::WriteText("device_id", "not an id");
        // Stored text that does not parse is replaced, and the replacement is written back, or
        // each call would yield another identifier.
        std::string fresh = DeviceInfo::UniqueIdentifier();
        EXPECT_TRUE(Guid::Parse(fresh).has_value());
        EXPECT_EQ(PersistentFiles::ReadText("device_id"), fresh);
    }
    // With both inner roots gone the first identifier returns, so the answer follows the current
    // root and is not fixed once per process.
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);
}

TEST(DeviceInfoTest, ReachabilityOverrideWinsUntilCleared) {
    for (bool value : {true, false}) {
        DeviceInfo::SetReachabilityOverride(value);
        EXPECT_EQ(DeviceInfo::IsNetworkReachable(), value);
    }
    DeviceInfo::SetReachabilityOverride(std::nullopt);
    // Without an override the answer depends on the machine, so the call is made but its result is
    // not checked.
    DeviceInfo::IsNetworkReachable();
}

// The system is asked once a second of wall-clock time at most, and at once after a change notice.
TEST(DeviceInfoTest, TheSystemIsAskedAboutTheNetworkOnceASecondOrAfterAChangeNotice) {
    WallClock::Clock::time_point now{};
    // The clock and the probe capture locals by reference, so the loop moves time by assigning to
    // now, and a step changes the network by assigning to system.
    WallClock::SetNowSource([&now] { return now; });
    int asked = 0;
    bool system = true;
    DeviceInfo::SetNetworkProbe([&] {
        ++asked;
        return system;
    });
    struct Step {
        // Counted from the start of the test, not from the previous step. The count and the
        // network state carry over between rows, so their order matters.
        double atSeconds;
        std::function<void()> change;  // before the question
        int askedAfter;
        bool reachable;
    };
    // Clearing the override at 1.6 s asks again although the last question was only 0.6 s earlier.
    // That restarts the second: 2.5 s still gives the old answer and 2.6 s asks anew.
    const Step steps[] = {
        {0.0, nullptr, 1, true},
        {0.5, [&] { system = false; }, 1, true},  // the last answer holds within the second
        {0.999, nullptr, 1, true},
        {1.0, nullptr, 2, false},
        {1.5, [&] { DeviceInfo::SetReachabilityOverride(true); }, 2, true},  // no question while forced
        {1.6, [&] { DeviceInfo::SetReachabilityOverride(std::nullopt); }, 3, false},  // a change notice
        {1.7, [&] { system = true; }, 3, false},
        {2.5, nullptr, 3, false},
        {2.6, nullptr, 4, true},
    };
    for (const Step& step : steps) {
        now = WallClock::Clock::time_point{} +
              std::chrono::duration_cast<WallClock::Clock::duration>(WallClock::Seconds(step.atSeconds));
        if (step.change) step.change();
        EXPECT_EQ(DeviceInfo::IsNetworkReachable(), step.reachable) << "at " << step.atSeconds << " s";
        EXPECT_EQ(asked, step.askedAfter) << "at " << step.atSeconds << " s";
    }
    // Both callbacks refer to locals of this test and must be removed before those go out of
    // scope.
    DeviceInfo::SetNetworkProbe(nullptr);
    WallClock::SetNowSource(nullptr);
}

TEST(DeviceInfoTest, SystemMemoryIsTheMachinesUntilOverridden) {
    const int32_t machine = DeviceInfo::SystemMemorySize();
    EXPECT_GT(machine, 0) << "the build machine reports its memory";
    // Zero is a real override value; only nullopt means that there is none.
    DeviceInfo::SetSystemMemoryOverride(0);
    EXPECT_EQ(DeviceInfo::SystemMemorySize(), 0);
    DeviceInfo::SetSystemMemoryOverride(std::nullopt);
    EXPECT_EQ(DeviceInfo::SystemMemorySize(), machine);
}

// Sets or clears environment variables for one test and puts them back.
class EnvironmentOverride {
public:
    void Set(const char* name, const char* value) {
        // Only the first Set of a name saves the old value, so a second one cannot replace it with
        // the test's own.
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name);
            // The text is copied because a later setenv may invalidate the pointer from getenv.
            // nullopt records that the variable was unset, which differs from empty.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvironmentOverride() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DataFolderTest, PrefersAnAbsoluteXdgDataHome) {
    struct Case {
        // Null unsets the variable; an empty string sets it to nothing. Both fall back to the
        // folder under HOME, as a relative path does.
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/ostiv"},
        {"relative/xdg", "/home/tester/.local/share/ostiv"},
        {"", "/home/tester/.local/share/ostiv"},
        {nullptr, "/home/tester/.local/share/ostiv"},
    };
    for (const auto& c : cases) {
        EnvironmentOverride environment;
        environment.Set("HOME", "/home/tester");
        environment.Set("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataFolder::Default(), std::filesystem::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace engine
