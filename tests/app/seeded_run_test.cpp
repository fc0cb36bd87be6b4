#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "data/json/player_data_json.h"
#include "data/records/player_data_codec.h"
#include "engine/test_host.h"
#include "support/ostiv_job.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Masks what differs between two runs of the console output by design: the data folder, the device
// identity and the clock's readings.
std::string Masked(std::string text, const fs::path& dataDir, const std::string& deviceId) {
    auto replaceAll = [&text](const std::string& what, const std::string& with) {
        if (what.empty()) return;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
            text.replace(at, what.size(), with);
        }
    };
    replaceAll(dataDir.string(), "<data>");
    replaceAll(deviceId, "<device>");
    static const std::regex kDateTime(R"(\d{4}-\d\d-\d\d[ T]\d\d:\d\d:\d\d(\.\d+)?)");
    static const std::regex kTimeOfDay(R"(\d\d:\d\d:\d\d(\.\d+)?)");
    text = std::regex_replace(text, kDateTime, "<time>");
    return std::regex_replace(text, kTimeOfDay, "<time>");
}

// Members named as clock readings ("UpdatedAt", "CreateTimeString", "SessionStartTimestamp", ...), and the
// Lucky Spin's session ids, which hold their session's start.
void MaskClockReadings(nlohmann::json& value) {
    static const std::regex kClockName("Time|Date|UnixMs|At$|SessionId$");
    if (value.is_array()) {
        for (nlohmann::json& item : value) MaskClockReadings(item);
        return;
    }
    if (!value.is_object()) return;
    for (auto& [name, member] : value.items()) {
        if (std::regex_search(name, kClockName) && member.is_primitive()) {
            member = "<time>";
        } else {
            MaskClockReadings(member);
        }
    }
}

struct SeededRun {
    std::string output;
    std::string save;  // the decoded save in the game's JSON form, device identity and clock readings masked
};

// One run of the game with `seed` on a data folder of its own; empty output when it did not exit 0.
SeededRun RunSeeded(const fs::path& dataDir, uint64_t seed) {
    // Past the first level-up, whose offer the job takes.
    constexpr int kSeededRunFrames = 1500;
    const testing::JobRun job = testing::RunOstivJob({{"OSTIV_NETWORK", "offline"}}, dataDir.string(),
                                                     "--seed " + std::to_string(seed), kSeededRunFrames);
    if (job.exitCode != 0) {
        ADD_FAILURE() << "ostiv failed:\n" << job.output;
        return {};
    }
    const std::string deviceId = ReadFile(dataDir / "device_id");
    SeededRun run{Masked(job.output, dataDir, deviceId), {}};
    const std::string bytes = ReadFile(dataDir / "playerData_VQ.dat");
    DecodeResult<PlayerData> decoded =
        DecodePlayerData(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    if (!decoded.Ok() || !decoded.record) {
        ADD_FAILURE() << "the save of " << dataDir << " does not decode";
        return run;
    }
    EXPECT_EQ(decoded.record->DeviceId, deviceId);
    decoded.record->DeviceId.reset();
    nlohmann::json save = nlohmann::json::parse(PlayerDataToJson(*decoded.record));
    MaskClockReadings(save);
    run.save = save.dump(1);
    return run;
}

// A new player's first run past its first level-up, whose first card the job picks, printed and saved the
// same way on two fresh folders.
TEST(SeededRunTest, TwoRunsWithOneSeedPrintAndSaveTheSame) {
    engine::TestHost test;  // only for its temporary folder
    const SeededRun first = RunSeeded(test.dataFolder() / "first", 77);
    const SeededRun second = RunSeeded(test.dataFolder() / "second", 77);
    ASSERT_FALSE(first.output.empty());
    ASSERT_FALSE(first.save.empty());
    EXPECT_EQ(first.output, second.output);
    EXPECT_EQ(first.save, second.save);

    const size_t runStart = first.output.find("run: stage 1 wave 2 started");
    const size_t firstCard = first.output.find("card: level 2 shown at frame ");
    ASSERT_NE(runStart, std::string::npos) << first.output;
    ASSERT_NE(firstCard, std::string::npos) << "the first level-up's offer: " << first.output;
    EXPECT_GT(firstCard, runStart) << "offered among the waves";
    EXPECT_NE(first.output.find(", picked stat_", firstCard), std::string::npos);
}

}  // namespace
}  // namespace game
