/*
 * Checks the main menu's strip of upcoming levels by reading back each element's number, icon and
 * difficulty look. The fixture supplies three configured levels and three hand-built elements.
 * Tests then either set the account's level and fire the menu's init event, which makes the strip
 * fill its elements, or call an element directly. The account and the event are static, so the
 * account must be set before the event fires.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/config_holder.h"
#include "config/level_config.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/main_menu/ui_campaign_manager.h"
#include "ui/layers/main_menu_layer_events.h"

namespace game {
namespace {

// Levels 1 Normal, 2 Hard, 3 Extreme with icons "icon1".."icon3"; three strip elements, each with a
// text, an icon and an image state that records its code as the image's sprite.
class UICampaignStripTest : public ::testing::Test {
protected:
    // The strip component is created before its list is filled, so it has to look up its elements
    // when the event arrives and not when it is created.
    UICampaignStripTest() {
        engine::Localization::Main().SetTerm("en", "level", "Level {0}");
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->LevelConfigSO = std::make_shared<LevelConfigSO>();
        holder->LevelConfigSO->LevelConfigDataList = {{1, 0, "icon1", LevelType::Normal},
                                                      {2, 0, "icon2", LevelType::Hard},
                                                      {3, 0, "icon3", LevelType::Extreme}};
        strip = engine::GameObject::Create("strip")->AddComponent<UICampaignManager>();
        for (int index = 0; index < 3; ++index) strip->uiCampaignElement.emplace_back() = AddElement();
    }
    // Clears the static account so it does not outlive the test that made it.
    ~UICampaignStripTest() override { DataManager::PlayerData.reset(); }

    // Each element sits on an object of its own and is not parented to the strip, so it survives
    // when the strip's object is destroyed.
    UICampaignElement* AddElement() {
        engine::GameObject* object = engine::GameObject::Create("element");
        auto* element = object->AddComponent<UICampaignElement>();
        element->levelTxt = object->AddComponent<engine::Text>();
        element->iconImg = object->AddComponent<engine::Image>();
        engine::GameObject* frame = engine::GameObject::Create("frame");
        auto* state = frame->AddComponent<ImageStateHandle>();
        state->image = frame->AddComponent<engine::Image>();
        // In the expected values the tens digit follows the difficulty (1 Normal, 2 Hard, 3
        // Extreme) and a final 1 marks the first level shown. So 21 is a Hard level in first place
        // and 20 a Hard level further along.
        for (int code : {10, 11, 20, 21, 30, 31})
            state->imageStateDataList.push_back({true, code, std::to_string(code), engine::Vector4(1.0f)});
        element->imageStates.emplace_back() = state;
        return element;
    }
    // Reading the front is enough because AddElement gives every element exactly one image state.
    static std::string StateOf(const UICampaignElement& element) {
        return element.imageStates.front()->image->sprite();
    }

    engine::TestHost host;
    UICampaignManager* strip = nullptr;
};

TEST_F(UICampaignStripTest, AMainMenuInitShowsTheNextStagesWithTheirIconsAndDifficultyLooks) {
    struct Case {
        int display;
        int progress;
        const char* texts[3];
        const char* icons[3];
        const char* states[3];
    };
    // In the second case the third element stands for level 4, but only three levels exist. Its
    // text keeps the number 4, while icon and look come from level 1: "icon1" and "10", Normal and
    // not first.
    const Case cases[] = {
        {1, 1, {"Level 1", "Level 2", "Level 3"}, {"icon1", "icon2", "icon3"}, {"11", "20", "30"}},
        // Past the last level the strip shows the level the game loads for it: level 4 plays level 1.
        {2, 2, {"Level 2", "Level 3", "Level 4"}, {"icon2", "icon3", "icon1"}, {"21", "30", "10"}},
    };
    for (const Case& c : cases) {
        DataManager::PlayerData->LevelDisplay = c.display;
        DataManager::PlayerData->LevelProgress = c.progress;
        // Both cases run on the same strip, so the second also shows that a new init overwrites
        // the texts, icons and looks left by the first.
        MainMenuLayerEvents::OnLayerInit.Invoke();
        for (size_t index = 0; index < 3; ++index) {
            const UICampaignElement& element = *strip->uiCampaignElement[index].Get();
            EXPECT_EQ(element.CurrentLevel(), c.display + static_cast<int>(index));
            EXPECT_EQ(element.levelTxt->text(), c.texts[index]) << c.display << " " << index;
            EXPECT_EQ(element.iconImg->sprite(), c.icons[index]) << c.display << " " << index;
            EXPECT_EQ(StateOf(element), c.states[index]) << c.display << " " << index;
        }
    }
}

TEST_F(UICampaignStripTest, AMissingLevelEntryKeepsTheLookAndALanguageChangeRewritesTheNumber) {
    UICampaignElement& element = *strip->uiCampaignElement.front().Get();
    // The first argument is the number shown, the second picks the config entry. Entry 0 does not
    // exist, so the next call changes the number to 9 but leaves the icon and look of level 2.
    element.SetLevel(2, 2);
    element.SetLevel(9, 0);
    EXPECT_EQ(element.iconImg->sprite(), "icon2");
    EXPECT_EQ(StateOf(element), "20");
    engine::Localization::Main().SetTerm("en", "level", "Stage {0}");
    // The element rebuilds its text from the number it stored, so the new wording appears with 9
    // and no further SetLevel.
    element.OnLanguageChanged("en");
    EXPECT_EQ(element.levelTxt->text(), "Stage 9");
}

TEST_F(UICampaignStripTest, ADestroyedStripNoLongerListensToTheMenu) {
    // Fetched before the strip is destroyed, since its list cannot be used afterwards.
    UICampaignElement* first = strip->uiCampaignElement.front().Get();
    // Destroys at once instead of at a later frame, so the strip must already have unsubscribed
    // when the event fires below.
    engine::DestroyImmediate(strip->gameObject());
    DataManager::PlayerData->LevelDisplay = 2;
    MainMenuLayerEvents::OnLayerInit.Invoke();
    // Zero is the value of an element that was never given a level; a strip still listening would
    // have set it to 2.
    EXPECT_EQ(first->CurrentLevel(), 0);
}

}  // namespace
}  // namespace game
