// Only src/engine/platform/ reads the system's clocks; everything else asks the installed device clock, so
// a test or development clock moves every reading of the game at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(OSTIV_CONTENT_DIR).parent_path() / "src";

// The sources that read the system's monotonic clock through RealDeviceClock::SystemMonotonicNow, whatever
// clock is installed, because a bound in real time is their point. A stepped clock moves with the frames:
// a bound on it would end early under a fast fixed step and late under a slow one.
const std::map<std::string, std::string> kRealTimeBounds = {
    {"engine/tasks/wall_clock_wait.cpp", "WallClock: waits on servers, files and worker threads"},
    {"engine/frame_pacer.cpp", "paces the real-time loop that steps the clock"},
    {"analytics_sdk/event_pipeline_worker.cpp", "the upload worker's schedule, slept on a real deadline"},
    {"analytics_sdk/sdk_runtime_state.cpp", "the bound on the SDK's worker threads at teardown"},
    {"analytics_sdk/tallybin_tracker.cpp", "the bound on a replaced SDK's worker threads"},
    {"analytics_sdk/tallybin_manager.cpp", "the bound on the SDK's worker threads at quit"},
};

std::string ReadWithoutLineComments(const fs::path& path) {
    std::ifstream in(path);
    std::string text, line;
    while (std::getline(in, line)) {
        const size_t comment = line.find("//");
        text += line.substr(0, comment) + "\n";
    }
    return text;
}

struct Sources {
    std::map<std::string, std::string> byPath;  // relative to src/, without line comments
};

Sources ReadSources() {
    Sources sources;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSourceRoot)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        sources.byPath[entry.path().lexically_relative(kSourceRoot).generic_string()] =
            ReadWithoutLineComments(entry.path());
    }
    return sources;
}

bool IsPlatform(const std::string& path) {
    return path.rfind("engine/platform/", 0) == 0;
}

TEST(ClockReadsTest, OnlyThePlatformFolderReadsTheSystemsClocks) {
    const std::regex reads(
        R"(\b\w*[Cc]lock::now\s*\(|\b(std::)?time\s*\(\s*(nullptr|NULL|0|&)|\bgettimeofday\s*\(|)"
        R"(\bclock_gettime\s*\(|\btimespec_get\s*\(|\bstd::clock\s*\(|\bcurrent_zone\s*\()");
    for (const char* read : {"std::chrono::system_clock::now()", "Clock::now()", "std::time(nullptr)",
                             "time(&t)", "clock_gettime(CLOCK_MONOTONIC, &ts)", "gettimeofday(&tv, nullptr)"})
        EXPECT_TRUE(std::regex_search(read, reads)) << read;
    EXPECT_FALSE(std::regex_search(std::string("engine::Time::time()"), reads));
    const Sources sources = ReadSources();
    ASSERT_GT(sources.byPath.size(), 500u) << kSourceRoot;
    std::vector<std::string> found;
    for (const auto& [path, text] : sources.byPath) {
        if (IsPlatform(path)) continue;
        for (std::sregex_iterator at(text.begin(), text.end(), reads), end; at != end; ++at)
            found.push_back(path + ": " + at->str());
    }
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

TEST(ClockReadsTest, RealTimeBoundsStandOnlyWhereListed) {
    const Sources sources = ReadSources();
    std::set<std::string> users;
    for (const auto& [path, text] : sources.byPath) {
        if (!IsPlatform(path) && text.find("SystemMonotonicNow") != std::string::npos) users.insert(path);
    }
    for (const std::string& path : users)
        EXPECT_TRUE(kRealTimeBounds.contains(path)) << path << " is not listed";
    for (const auto& [path, why] : kRealTimeBounds) EXPECT_TRUE(users.contains(path)) << path << ": " << why;
}

}  // namespace
}  // namespace engine
