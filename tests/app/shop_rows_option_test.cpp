/*
 * Runs the game three times on the returning player's folder: the shop is drawn, a starter pack is
 * bought, and the shop is drawn again. Each drawing run leaves a UI report, which is reduced to a
 * map from element path to text, and the checks look up prices and pack rows in that map. The
 * order matters, because the last look depends on the purchase before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ostiv_job.h"
#include "support/returning_player_job.h"

namespace game::testing {
namespace {

// A player back from the first run opens the shop with the sandbox store connected.
class ShopRowsOptionTest : public ReturningPlayerJobTest {
protected:
    // The sandbox store connects only with a network; nothing else here leaves the machine.
    JobRun Run(const std::string& arguments) const {
        return RunOstivJob(
            {{"OSTIV_NETWORK", "online"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_ / "none").string()}},
            Player().string(), arguments, 400);
    }
    // The shop pressed open and drawn at frame 400; the texts its UI report lists, by path.
    nlohmann::json ShopTexts(const std::string& name) const {
        // The name keeps the files of the two looks apart, as in shop-before.json and
        // shop-after.json.
        const std::filesystem::path shot = folder_ / (name + ".png");
        const std::filesystem::path report = folder_ / (name + ".json");
        const JobRun run = Run("--seed 7 --press ShopButton --screenshot " + shot.string() + " --ui-report " +
                               report.string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(run.Told("press: ShopButton at frame")) << run.output;
        nlohmann::json texts = nlohmann::json::object();
        std::ifstream in(report);
        // With exceptions off, a missing or malformed report parses to a discarded value, which is
        // not an object. The caller then gets an empty map and its price checks fail, instead of
        // the test ending in an exception.
        const nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
        if (!parsed.is_object()) return texts;
        for (const nlohmann::json& element : parsed["elements"]) {
            // Elements without text are left out, so AnyPathHas can find a row only through a
            // descendant or element that shows text. If two elements share a path, the later one's
            // text stays.
            if (element.contains("text")) texts[element["path"].get<std::string>()] = element["text"];
        }
        return texts;
    }
    static bool AnyPathHas(const nlohmann::json& texts, const std::string& part) {
        for (const auto& [path, text] : texts.items()) {
            if (path.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // Matching the end of the path leaves the shop's parents in the screen tree out of the tests.
    // The first match in key order wins, so the ending must be long enough to be unique.
    static std::string TextAt(const nlohmann::json& texts, const std::string& ending) {
        for (const auto& [path, text] : texts.items()) {
            if (path.ends_with(ending)) return text.get<std::string>();
        }
        return "(not drawn)";
    }
};

TEST_F(ShopRowsOptionTest, TheShopDrawsTheStorePricesAndAStarterPackPurchaseIsTrackedOnce) {
    const nlohmann::json before = ShopTexts("shop-before");
    EXPECT_EQ(TextAt(before, "ProductRows/GoldPacks/Gold300/Gold300Buy/Price"), "$0.99") << before.dump(1);
    EXPECT_EQ(TextAt(before, "ProductRows/GemPacks/Gem80/Gem80Buy/Price"), "$0.99");
    EXPECT_EQ(TextAt(before, "ProductRows/GemPacks/Gem80/GemValue"), "80");
    EXPECT_FALSE(AnyPathHas(before, "ProductRows/Packs/")) << "the pack rows wait for the first interstitial "
                                                              "and the starter pack's offer";

    const JobRun bought = Run("--buy com.brackwell.ostiv.starter.1 --log-level debug");
    ASSERT_EQ(bought.exitCode, 0) << bought.output;
    EXPECT_TRUE(bought.Told("purchase: com.brackwell.ostiv.starter.1 granted, confirmed")) << bought.output;
    const std::string event = "analytics: iap_purchase {";
    const size_t first = bought.output.find(event);
    ASSERT_NE(first, std::string::npos) << bought.output;
    // Searching again from one character past the first hit finds any second event, so npos here
    // means exactly one.
    EXPECT_EQ(bought.output.find(event, first + 1), std::string::npos) << "tracked once";

    const nlohmann::json after = ShopTexts("shop-after");
    EXPECT_FALSE(AnyPathHas(after, "ProductRows/Packs/StarterPack/")) << after.dump(1);
    // An empty map would also pass the absence check above; this price proves that the shop was
    // drawn and its report read.
    EXPECT_EQ(TextAt(after, "ProductRows/GoldPacks/Gold300/Gold300Buy/Price"), "$0.99");
}

}  // namespace
}  // namespace game::testing
