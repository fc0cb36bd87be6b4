// The support packs' card templates: the shipped ones, and the fall-backs for a bad file or a missing
// template.
#include "screens/shop/support_pack_config_so.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/screen_templates.h"
#include "engine/content/template_library.h"
#include "engine/platform/scratch_folder.h"
#include "engine/test_host.h"
#include "screens/shop/ui_support_pack_layer.h"

namespace game {
namespace {

class SupportPackConfigSOTest : public ::testing::Test {
protected:
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // Load reads it.
    void Write(const std::string& text) const { std::ofstream(folder / "SupportPackConfigSO.json") << text; }

    engine::TestHost host;
    std::shared_ptr<engine::TemplateLibrary> screens =
        ScreenTemplates::Load(std::filesystem::path(OSTIV_CONTENT_DIR) / "ScreenTemplates");
    // Members are initialised in the order they are declared, so the scratch folder has to come
    // before the path taken from it.
    engine::testing::ScratchFolder scratch;
    const std::filesystem::path folder = scratch.Path();
};

TEST_F(SupportPackConfigSOTest, TheShippedCardsSellTheStarterThenTheHelperPackInTheCarouselsLayout) {
    const auto config = SupportPackConfigSO::Load(OSTIV_CONTENT_DIR, screens.get());
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->GetAllSupportPacks().size(), 2u);
    // Each lookup must return a card that carries the category it was asked for, with the links a
    // row needs in order to be drawn and bought.
    for (IAPCategory category : {IAPCategory::StarterPack, IAPCategory::HelperPack}) {
        const SupportPackBase* card = config->GetSupportPack(category);
        ASSERT_NE(card, nullptr) << static_cast<int>(category);
        EXPECT_EQ(card->category, category);
        EXPECT_TRUE(card->canvasGroup && card->nameTxt && card->priceTxt && card->purchaseButton);
    }
    EXPECT_FALSE(config->GetSupportPack(IAPCategory::StarterPack)->productRequired.empty())
        << "a bought starter pack drops out";

    // The parent is inactive, so the layer made under it isn't active in the scene either; the
    // test inspects its links without showing it.
    engine::GameObject* holder = engine::GameObject::Create("holder");
    holder->SetActive(false);
    engine::GameObject* made =
        ScreenTemplates::InstantiateLayer(*screens, LayerType::SupportPackLayer, holder->transform());
    ASSERT_NE(made, nullptr);
    const auto* layer = made->GetComponent<UISupportPackLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->supportPackContainer && layer->tabContainer && layer->tabElement && layer->scrollRect);
    EXPECT_FALSE(layer->tabElement->gameObject()->activeSelf()) << "the tab template stays hidden";
    // The rectangle that scrolls has to be the one the cards are put into, or a page turn would
    // move something other than the cards.
    EXPECT_EQ(layer->scrollRect->content(),
              layer->supportPackContainer->gameObject()->GetComponent<engine::RectTransform>());
    // One page step is a card's width plus the gap. The carousel's page positions are multiples of
    // this 740, such as 740 / 1460 for the second of two cards.
    EXPECT_FLOAT_EQ(layer->itemWidth + layer->spacing, 740.0f);
}

// Load hands back a config in each case, even without a readable file; what fails is the lookup of
// a category, which gives null. A row that can't be used doesn't spoil the rows after it: the
// missing template in the first row still leaves the helper card of the second.
TEST_F(SupportPackConfigSOTest, ABadFileOffersNothingAndAMissingTemplateLeavesItsRowOutTheFirstRowWinning) {
    struct Case {
        const char* name;
        std::string text;
        bool hasStarter;
        bool hasHelper;
    };
    for (
        const Case& c :
        {Case{"no file", "", false, false}, Case{"not JSON", "{", false, false},
         Case{"a wrong type", R"({"supportPacks": [{"Category": "starter"}]})", false, false},
         Case{
             "a missing template",
             R"({"supportPacks": [{"Category": 301, "Prefab": "NoSuchCard"}, {"Category": 302, "Prefab": "SupportPackHelperCard"}]})",
             false, true},
         Case{"a template without a card",
              R"({"supportPacks": [{"Category": 301, "Prefab": "PopupPreLose"}]})", false, false},
         Case{
             "two rows of a category",
             R"({"supportPacks": [{"Category": 302, "Prefab": "SupportPackHelperCard"}, {"Category": 302, "Prefab": "SupportPackStarterCard"}]})",
             false, true}}) {
        SCOPED_TRACE(c.name);
        // Removes what the case before wrote. An empty text then means that no file exists at all,
        // which differs from a file with bad content.
        std::filesystem::remove(folder / "SupportPackConfigSO.json");
        if (!c.text.empty()) Write(c.text);
        const auto config = SupportPackConfigSO::Load(folder, screens.get());
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->GetSupportPack(IAPCategory::StarterPack) != nullptr, c.hasStarter);
        EXPECT_EQ(config->GetSupportPack(IAPCategory::HelperPack) != nullptr, c.hasHelper);
        if (c.hasHelper) {
            // With two rows of one category the lookup has to give the card of the first.
            EXPECT_EQ(config->GetSupportPack(IAPCategory::HelperPack)->category, IAPCategory::HelperPack);
        }
    }
}

}  // namespace
}  // namespace game
