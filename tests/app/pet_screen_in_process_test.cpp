/*
 * Plays the pet screen inside the test's own process: the fixture starts the game on a prepared
 * save, controls are pressed by name through the UI driver, and frames are stepped until the
 * expected layer is on top. The test unlocks pet 1 with granted shards, equips it from its info
 * screen, then checks the equip state, the bonus lines and the arena. Each press needs the layer
 * that the one before it opened, so a step that fails ends the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/start_up_fixture.h"
#include "config/pet_database_so.h"
#include "data/save_test_support.h"
#include "engine/ui/ui_driver.h"
#include "pets/pet_bonus_resolver.h"
#include "pets/pet_system.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "screens/pets/ui_pet_infor_layer.h"
#include "screens/pets/ui_pet_layer.h"
#include "ui/layers/layer_manager.h"

namespace game::testing {
namespace {

// Frames any one step of the screen's road may take (shows, the popups' pop-in, the card's flights).
constexpr int kPetStepFrames = 600;

// The game as the main job starts it for a returning player with the pet screen open in the save.
class PetScreenInProcessTest : public StartUpTest {
protected:
    // The save has to be on the device before Start, because the start is that of a returning
    // player.
    void SetUp() override {
        StartUpTest::SetUp();
        GiveDeviceASave();
        Start(false);
    }

    // The condition is asked before each frame, so nothing is stepped when it already holds, and
    // once more after the loop, so a state reached by the very last frame still counts. It must
    // therefore be free of side effects.
    bool StepUntil(const std::function<bool()>& reached) {
        for (int frame = 0; frame < kPetStepFrames && !reached(); ++frame) host_.Step();
        return reached();
    }
    bool StepUntilOnTop(LayerType layerType) {
        return StepUntil([layerType] { return LayerManager::Instance()->IsTopLayer(layerType); });
    }
    // Pressed as a finger does, after the screen settled.
    engine::UiPress Press(const std::string& name) {
        host_.Step(30);
        return engine::UiDriver().Press(name);
    }
};

TEST_F(PetScreenInProcessTest, ShardsUnlockAndAnEquipFromTheInfoScreenShowTheBonusAndPlaceThePet) {
    ASSERT_TRUE(Has("main menu shown"));
    ASSERT_TRUE(ClearTheMenu());
    PlayerData& record = *DataManager::PlayerData;
    // The list is optional in the record; it is created only when absent, so layers that are
    // already unlocked stay.
    if (!record.UnlockedProgressionLayers) record.UnlockedProgressionLayers.emplace();
    record.UnlockedProgressionLayers->push_back(LayerType::PetLayer);
    // The amount comes from the pet database, so the grant still just covers the unlock when the
    // configured price changes.
    const Finished<PetCommandResult> granted =
        RunToEnd(host_, PetSystem::GrantAsync(0, 1, PetSystem::Database()->UnlockShards, std::nullopt));
    ASSERT_TRUE(granted.value && granted.value->Success());

    engine::UiPress pressed = Press("PetButton");
    ASSERT_TRUE(pressed) << pressed;
    ASSERT_TRUE(StepUntilOnTop(LayerType::PetLayer));
    pressed = Press("Pet_1");
    ASSERT_TRUE(pressed) << pressed;
    ASSERT_TRUE(StepUntilOnTop(LayerType::PetInforLayer));
    pressed = Press("UnlockButton");
    ASSERT_TRUE(pressed) << pressed;
    ASSERT_TRUE(StepUntilOnTop(LayerType::PopupRewardLayer));
    pressed = Press("ClaimButton");
    ASSERT_TRUE(pressed) << pressed;
    ASSERT_TRUE(StepUntilOnTop(LayerType::PetLayer)) << "the claim closed the info screen";
    ASSERT_TRUE(PetSystem::Find(1) && PetSystem::Find(1)->Owned);

    pressed = Press("Pet_1");
    ASSERT_TRUE(pressed) << pressed;
    ASSERT_TRUE(StepUntilOnTop(LayerType::PetInforLayer));
    pressed = Press("EquipButton");
    ASSERT_TRUE(pressed) << pressed;
    ASSERT_TRUE(StepUntilOnTop(LayerType::PetLayer));
    EXPECT_EQ(PetSystem::EquippedId(0), 1);

    UIPetLayer* screen = UIPetLayer::Active();
    ASSERT_NE(screen, nullptr);
    // A slot index of -1 means that no card is in flight; the bonus lines are read only after that
    // and a further 60 frames.
    ASSERT_TRUE(StepUntil([screen] { return screen->FlyingSlotIndex() == -1; })) << "the card landed";
    host_.Step(60);
    PetBonusResolver::Percentages percentages;
    ASSERT_TRUE(PetBonusResolver::TryGetEquippedPercentages(percentages));
    const StatsType stat = PetSystem::Database()->GetPet(1)->EquippedBonus->Stat;
    bool lineShown = false;
    // The expected text goes through the screen's own formatter, so only the value can differ. The
    // flag is needed because a loop that matches no line would otherwise pass without comparing
    // anything.
    for (const PetStatBonusView& line : screen->statBonuses) {
        if (line.stat != stat) continue;
        lineShown = true;
        EXPECT_EQ(line.statBonusValue->text(), PetStatBonusView::FormatValue(stat, percentages[stat]));
    }
    EXPECT_TRUE(lineShown) << "a bonus line of the pet's stat";
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    ASSERT_TRUE(gameplay && gameplay->environmentControl);
    EXPECT_NE(gameplay->environmentControl->GetPetActor(0), nullptr) << "the pet stands in the arena";
}

}  // namespace
}  // namespace game::testing
