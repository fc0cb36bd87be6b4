#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "engine/test_host.h"
#include "support/ostiv_job.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The first run of stage 1 on a fresh data folder to its end, its output with the clock's readings and the
// folder masked; empty when it did not exit 0.
std::string RunStageOne(const fs::path& dataDir, const std::string& arguments) {
    const testing::JobRun job = testing::RunOstivJob({{"OSTIV_NETWORK", "offline"}}, dataDir.string(),
                                                     "--seed 7 --stage 1 " + arguments, std::nullopt);
    if (job.exitCode != 0) {
        ADD_FAILURE() << "ostiv failed:\n" << job.output;
        return {};
    }
    std::string text = job.output;
    for (size_t at = text.find(dataDir.string()); at != std::string::npos; at = text.find(dataDir.string()))
        text.replace(at, dataDir.string().size(), "<data>");
    static const std::regex kTimeOfDay(R"(\d\d:\d\d:\d\d(\.\d+)?)");
    return std::regex_replace(text, kTimeOfDay, "<time>");
}

std::string LineOf(const std::string& output, const std::string& start) {
    const size_t at = output.find(start);
    return at == std::string::npos ? std::string{} : output.substr(at, output.find('\n', at) - at);
}

// A worn item and a pet: more hero damage, the pets' damage before the outcome, another outcome; the same
// output when repeated.
TEST(PetRunTest, APetAndAnItemChangeTheRunAndRepeatTheSame) {
    engine::TestHost test;  // only for its temporary folder
    const std::string plain = RunStageOne(test.dataFolder() / "plain", "");
    const std::string dressed = "--give Equipment:1003:1:4 --equip 1003 --pet 1";
    const std::string withPet = RunStageOne(test.dataFolder() / "pet", dressed);
    const std::string again = RunStageOne(test.dataFolder() / "again", dressed);
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(withPet.empty());
    EXPECT_EQ(withPet, again);

    const std::regex damage(R"(run: hero damage ([0-9.]+),)");
    std::smatch plainDamage;
    std::smatch petDamage;
    ASSERT_TRUE(std::regex_search(plain, plainDamage, damage)) << plain;
    ASSERT_TRUE(std::regex_search(withPet, petDamage, damage)) << withPet;
    EXPECT_GT(std::stod(petDamage[1]), std::stod(plainDamage[1]));

    EXPECT_NE(withPet.find("pets: 1 equipped in slot 0"), std::string::npos) << withPet;
    EXPECT_EQ(withPet.find("not equipped"), std::string::npos) << "equipped once, not refused a second time";
    EXPECT_EQ(plain.find("run: pets dealt"), std::string::npos);
    const size_t pets = withPet.find("run: pets dealt ");
    const size_t outcome = withPet.find("run: won stage 1");
    ASSERT_NE(pets, std::string::npos) << withPet;
    ASSERT_NE(outcome, std::string::npos) << withPet;
    EXPECT_LT(pets, outcome) << "before the outcome line";
    EXPECT_TRUE(std::regex_search(LineOf(withPet, "run: pets dealt "),
                                  std::regex(R"(dealt \d+ damage in \d+ hits)")));
    EXPECT_NE(LineOf(withPet, "run: won stage 1"), LineOf(plain, "run: won stage 1"));
}

}  // namespace
}  // namespace game
