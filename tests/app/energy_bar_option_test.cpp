/*
 * Draws the main menu twice from one returning player's folder, before and after its save is
 * edited to unlock energy, and compares the texts on screen. Each drawing is a separate job whose
 * UI report is turned into a map from element path to text, then searched by path ending. The
 * locked drawing has to come first, because the edit overwrites the save that both jobs load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/progression_unlock/progression_bar_config.h"
#include "data/local_database_manager.h"
#include "data/records/player_data_codec.h"
#include "support/ostiv_job.h"
#include "support/returning_player_job.h"

namespace game::testing {
namespace {

// A player back from the first run, and the same player once its completed runs unlocked the shop, and so
// energy.
class EnergyBarOptionTest : public ReturningPlayerJobTest {
protected:
    // Changes the run count alone and keeps the rest of the decoded record. The count is set to
    // the threshold itself, so reaching it must be enough to unlock.
    void UnlockEnergyInSave() {
        const std::filesystem::path save = Player() / LocalDatabaseManager::kMainFileName;
        DecodeResult<PlayerData> decoded = DecodePlayerData(FileBytes(save));
        ASSERT_TRUE(decoded.Ok() && decoded.record);
        decoded.record->CompletedRunCount = ProgressionBarConfigSO::DefaultShopUnlockCompletedRuns;
        const std::vector<uint8_t> encoded = EncodePlayerData(*decoded.record);
        // The stream is a temporary, closed at the end of this statement, so the bytes are written
        // out before the next job reads the file.
        std::ofstream(save, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(encoded.data()),
                   static_cast<std::streamsize>(encoded.size()));
    }
    // The texts of the menu drawn at frame 120, by path.
    nlohmann::json MenuTexts() const {
        const std::filesystem::path shot = folder_ / "menu.png";
        const std::filesystem::path report = folder_ / "menu.json";
        const JobRun run =
            RunOstivJob(Offline(), Player().string(),
                        "--seed 7 --screenshot " + shot.string() + " --ui-report " + report.string(), 120);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_GT(FileBytes(shot).size(), 0u);
        nlohmann::json texts = nlohmann::json::object();
        std::ifstream in(report);
        // Parsing without exceptions turns a missing or broken report into a discarded value, and
        // the caller then gets an empty map.
        const nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
        if (!parsed.is_object()) return texts;
        for (const nlohmann::json& element : parsed["elements"]) {
            if (element.contains("text")) texts[element["path"].get<std::string>()] = element["text"];
        }
        return texts;
    }
    // Matches the end of the path, so callers need not know the parents above the bar.
    static std::string DrawnTextAt(const nlohmann::json& texts, const std::string& ending) {
        for (const auto& [path, text] : texts.items()) {
            if (path.ends_with(ending)) return text.get<std::string>();
        }
        // A visible marker keeps an absent element apart from one drawn with an empty text.
        return "(not drawn)";
    }
};

TEST_F(EnergyBarOptionTest, TheMenuDrawsTheEnergyBarOnceEnergyIsUnlocked) {
    const nlohmann::json locked = MenuTexts();
    EXPECT_EQ(DrawnTextAt(locked, "HeartBar/HeartText"), "(not drawn)") << locked.dump(1);
    EXPECT_EQ(DrawnTextAt(locked, "MultiplierNextButton/Arrow"), "(not drawn)") << "nor the selector";

    UnlockEnergyInSave();
    const nlohmann::json unlocked = MenuTexts();
    // Takes any pair of whole numbers such as 3/5, so the test does not depend on the amount of
    // energy.
    EXPECT_TRUE(std::regex_match(DrawnTextAt(unlocked, "HeartBar/HeartText"), std::regex("[0-9]+/[0-9]+")))
        << unlocked.dump(1);
    EXPECT_EQ(DrawnTextAt(unlocked, "HeartBar/AddHeartButton/Plate/PlusLabel"), "+");
}

}  // namespace
}  // namespace game::testing
