/*
 * Checks the text a player gets for a screen that is still locked, and that an open screen gives
 * none. The fixture sets up a shop run count, a list of milestones, a fresh save and a small
 * English term table; ProgressionBarService::TryGetLayerLockedMessage() reads all of them through
 * static access. The first test walks one table of cases whose changes to configuration and save
 * add up, so its rows depend on their order. The second breaks two translations and checks that
 * the next message in line is used and the error logged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/pet_database_so.h"
#include "config/progression_unlock/layer_progression_unlock_config.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "progression/progression_bar_service.h"

namespace game {
namespace {

// Builds a milestone whose unlock target is a screen. The stage is counted from 0 while the
// message counts from 1, so stage 2 is shown as "stage 3".
std::shared_ptr<ProgressionMilestoneConfig> ScreenMilestone(LayerType layer, int stage,
                                                            std::string description,
                                                            std::string featureName) {
    auto target = std::make_shared<LayerProgressionUnlockConfig>();
    target->TargetLayerType = layer;
    auto milestone = std::make_shared<ProgressionMilestoneConfig>();
    milestone->TargetStageId = stage;
    milestone->Description = std::move(description);
    milestone->FeatureName = std::move(featureName);
    milestone->unlockTarget = std::move(target);
    return milestone;
}

// The term table is process-wide and the save is static, so both are filled in the constructor and
// emptied in the destructor.
class LayerLockedMessageTest : public ::testing::Test {
protected:
    LayerLockedMessageTest() {
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->PetDatabase = std::make_shared<PetDatabaseSO>();
        holder->ProgressionBarConfigSO = std::make_shared<ProgressionBarConfigSO>();
        holder->ProgressionBarConfigSO->ShopUnlockCompletedRuns = 3;
        // The null entry has to be skipped by the search. Equipment appears twice, at stages 2 and
        // 9, to show that the first match wins. The pet milestone sits at index 3, which a later
        // case relies on.
        holder->ProgressionBarConfigSO->Milestones = std::vector<std::shared_ptr<ProgressionMilestoneConfig>>{
            nullptr,
            ScreenMilestone(LayerType::HeroEquipmentLayer, 2, "desc_equipment", "feat_equipment"),
            ScreenMilestone(LayerType::ChallengeLayer, 4, "  ", "feat_challenge"),
            ScreenMilestone(LayerType::PetLayer, 0, "desc_pets", ""),
            ScreenMilestone(LayerType::HeroEquipmentLayer, 9, "desc_later", ""),
        };
        DataManager::PlayerData.emplace();
        engine::Localization& terms = engine::Localization::Main();
        terms.Clear();
        terms.SetLanguage("en");
        // The placeholders stand in reverse order, so the arguments must be filled by index: {0}
        // is the screen's name and {1} the run count.
        terms.SetTerm("en", "feature_unlock_condition_runs", "Finish {1} runs to open the {0}");
        terms.SetTerm("en", "nav_shop", "Shop");
        terms.SetTerm("en", "feature_unlock_condition_stage", "{0} opens at stage {1}");
        terms.SetTerm("en", "desc_equipment", "Equipment");
        terms.SetTerm("en", "feat_challenge", "Challenges");
        terms.SetTerm("en", "desc_pets", "Pets");
        terms.SetTerm("en", "soon", "Coming soon");
    }
    ~LayerLockedMessageTest() override {
        engine::Localization::Main().Clear();
        DataManager::PlayerData.reset();
    }

    engine::TestHost host;
    ConfigHolder* holder = nullptr;
};

TEST_F(LayerLockedMessageTest, EachLockedScreenSaysWhatOpensIt) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        LayerType layer;
        // A term key, not the text itself: "soon" is looked up and gives "Coming soon".
        const char* fallback;
        bool locked;
        std::string message;
    };
    const Case cases[] = {
        {"shop by runs", [] {}, LayerType::ShopLayer, "", true, "Finish 3 runs to open the Shop"},
        {"shop opened by runs", [] { DataManager::PlayerData->CompletedRunCount = 3; }, LayerType::ShopLayer,
         "", false, ""},
        {"first milestone of the screen, over the fallback", [] {}, LayerType::HeroEquipmentLayer, "soon",
         true, "Equipment opens at stage 3"},
        {"blank description: the feature name", [] {}, LayerType::ChallengeLayer, "", true,
         "Challenges opens at stage 5"},
        {"no milestone: the fallback", [] {}, LayerType::HeroLayer, "soon", true, "Coming soon"},
        {"no milestone, no fallback, no generic text", [] {}, LayerType::HeroLayer, "", true,
         "This feature is locked!"},
        {"the generic text",
         [] { engine::Localization::Main().SetTerm("en", "feature_locked_generic", "Locked"); },
         LayerType::HeroLayer, "", true, "Locked"},
        {"recorded screen",
         [] { DataManager::PlayerData->UnlockedProgressionLayers->push_back(LayerType::HeroLayer); },
         LayerType::HeroLayer, "soon", false, ""},
        {"pets behind their milestone", [] {}, LayerType::PetLayer, "", true, "Pets opens at stage 1"},
        {"pets recorded",
         [] { DataManager::PlayerData->UnlockedProgressionLayers->push_back(LayerType::PetLayer); },
         LayerType::PetLayer, "", false, ""},
        {"pets neither recorded nor behind a milestone",
         [this] {
             // Removes the pet record added by the row before, and the erase below drops the
             // milestone at index 3, the pets' one. With both gone, only the pet database keeps
             // the screen open, as the last row shows.
             DataManager::PlayerData->UnlockedProgressionLayers->clear();
             holder->ProgressionBarConfigSO->Milestones->erase(
                 holder->ProgressionBarConfigSO->Milestones->begin() + 3);
         },
         LayerType::PetLayer, "", false, ""},
        {"pets without their database", [this] { holder->PetDatabase.reset(); }, LayerType::PetLayer, "",
         true, "Locked"},
    };
    for (const Case& c : cases) {  // each case builds on the ones before
        c.arrange();
        // A leftover text shows that the call also empties the message when the screen is open.
        std::string message = "stale";
        EXPECT_EQ(ProgressionBarService::TryGetLayerLockedMessage(c.layer, message, c.fallback), c.locked)
            << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
}

TEST_F(LayerLockedMessageTest, AMalformedTranslationIsLoggedAndTheNextMessageIsUsed) {
    engine::Localization& terms = engine::Localization::Main();
    // One pattern has an unclosed brace; the other asks for argument {2} where only {0} and {1}
    // are supplied. Both must fail in formatting without stopping the caller.
    terms.SetTerm("en", "feature_unlock_condition_runs", "Finish {1 runs");
    terms.SetTerm("en", "feature_unlock_condition_stage", "{0} opens at stage {2}");
    // Has to exist before the calls whose errors it records.
    engine::LogCapture log;
    std::string message;
    EXPECT_TRUE(
        ProgressionBarService::TryGetLayerLockedMessage(LayerType::HeroEquipmentLayer, message, "soon"));
    // The milestone text cannot be built, so the fallback term is used.
    EXPECT_EQ(message, "Coming soon");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "feature_unlock_condition_stage"));
    // No fallback is passed and the generic term is not set in this test, so the built-in English
    // text is the last resort.
    EXPECT_TRUE(ProgressionBarService::TryGetLayerLockedMessage(LayerType::ShopLayer, message));
    EXPECT_EQ(message, "This feature is locked!");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "feature_unlock_condition_runs"));
}

}  // namespace
}  // namespace game
