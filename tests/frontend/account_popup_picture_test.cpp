// The account popup as the software renderer draws it in-process: the save choice with both cards, on its
// shipped template through the layer manager.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "account/account_link_result.h"
#include "engine/platform/scratch_folder.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"
#include "frontend/pixel_image.h"
#include "frontend/screenshot.h"
#include "support/screen_rules.h"
#include "support/shipped_layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Fills in just the two values the cards are checked for; the level appears on a card as "Stage 3"
// or "Stage 12".
std::shared_ptr<const RemotePlayerSummary> Summary(int level, int gem) {
    auto summary = std::make_shared<RemotePlayerSummary>();
    summary->Level = level;
    summary->Gem = gem;
    return summary;
}

// A file that cannot be opened gives an empty string, so the text searches that follow fail
// instead of passing unnoticed.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AccountPopupPictureTest, TheSaveChoiceDrawsBothCardsAndKeepsTheScreenRules) {
    engine::TestHost host;
    engine::Screen::SetResolution(1080, 1920);
    // The main text table is shared, so it is emptied to keep entries from elsewhere out of the
    // drawn words.
    engine::Localization::Main().Clear();
    engine::GameObject* object = engine::GameObject::Create("layers");
    object->AddComponent<engine::CanvasGroup>();
    LayerManager* layers = object->AddComponent<LayerManager>();
    layers->hasLayerRoot = false;
    layers->layerReferenceSO = std::make_shared<testing::ShippedLayerCatalogue>(
        std::initializer_list<LayerType>{LayerType::AccountSync});
    // The four numbers all differ, so each "Stage" or "Gem" text found later can come from just
    // one of the two summaries.
    layers->ShowAccountSyncLayer(
        {.Mode = AccountSyncMode::Overwritten,
         .Title = "Choose your save",
         .Description = "The cloud save of your Google Play Games account was updated from another device. "
                        "Which data do you want to use?",
         .Local = Summary(3, 7),
         .Server = Summary(12, 40),
         .ServerText = "Use cloud data",
         .LocalText = "Keep this device's data"});
    // The layer is checked and drawn ten frames after the request, not in the same frame.
    host.Step(10);
    ASSERT_TRUE(layers->IsTopLayer(LayerType::AccountSync));

    engine::testing::ScratchFolder folder;
    const std::filesystem::path shot = folder.Path() / "account.png";
    const std::filesystem::path report = folder.Path() / "account.json";
    frontend::ScreenshotExtras extras;
    // Asks for a report beside the picture. The words are looked up in that report, since they
    // cannot be read back from pixels.
    extras.uiReport = report;
    ASSERT_TRUE(frontend::WriteScreenshot(shot, OSTIV_CONTENT_DIR, extras));
    const std::string drawn = FileText(report);
    for (const char* text : {"Choose your save", "This device (Local)", "Cloud (Server)", "Stage 3", "Gem: 7",
                             "Stage 12", "Gem: 40", "Use cloud data", "Keep this device's data"})
        EXPECT_NE(drawn.find(text), std::string::npos) << text << " is drawn";
    // The checker returns the broken rules as text, so an empty string means none, and a failure
    // prints what broke.
    EXPECT_EQ(testing::BrokenScreenRules(report, shot), "");
    const std::optional<frontend::PixelImage> picture = frontend::ReadPng(shot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, frontend::kScreenshotWidth);
}

}  // namespace
}  // namespace game
