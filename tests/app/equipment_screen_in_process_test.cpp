/*
 * Drives the equipment screen inside the test's own process, with frames stepped by hand and
 * buttons pressed by name. The fixture starts the game with two items already owned, one of them
 * worn. The test then goes from the main menu to the screen, from a card to its popup, and by the
 * popup's equip back to the screen. Every move waits until the wanted layer is on top, because a
 * press needs its button to be there. What the slot and the stats show at the end is compared with
 * the config and with the state before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "app/equipment_options.h"
#include "app/start_up_fixture.h"
#include "config/config_holder.h"
#include "config/equipment_config_so.h"
#include "config/equipment_database.h"
#include "engine/delegate.h"
#include "engine/ui/ui_driver.h"
#include "equipment/equipment_mutation_dispatcher.h"
#include "screens/equipment/current_equipment_view.h"
#include "screens/equipment/hero_equipment_stats_view.h"
#include "screens/equipment/ui_hero_equipment_layer.h"
#include "ui/layers/layer_manager.h"

namespace game::testing {
namespace {

// Frames any one step of the screen's road may take (shows, the popup's pop-in, the card's flight).
constexpr int kStepFrames = 600;

// The game as the main job starts it for a returning player who owns items 1001 and 1003 and wears 1001.
class EquipmentScreenInProcessTest : public StartUpTest {
protected:
    void SetUp() override {
        StartUpTest::SetUp();
        GiveDeviceASave();
        // The hook has to be in place before Start, which runs the steps. The items are claimed
        // first and worn after, since only an owned copy can be put on, and 1003 is left unworn
        // for the test to equip.
        StartSequence::BeforeStep = [this](std::string_view step) {
            if (step != "LoadMap") return;
            app::ClaimGivenRewards({RewardItem{RewardType::Equipment, 1001, 1, RarityType::Common},
                                    RewardItem{RewardType::Equipment, 1003, 1, RarityType::Common}},
                                   told_);
            app::WearNewestEquipment(1001, told_);
        };
        Start(false);
    }

    bool StepUntil(const std::function<bool()>& reached) {
        // The condition is tested before each step, so one that already holds costs no frame.
        // After 600 frames the loop gives up, and the last check makes the answer false instead of
        // letting the test hang.
        for (int frame = 0; frame < kStepFrames && !reached(); ++frame) host_.Step();
        return reached();
    }
    // The layer queue is idle with that layer's group on top.
    bool StepUntilOnTop(LayerType layerType) {
        return StepUntil([layerType] { return LayerManager::Instance()->IsTopLayer(layerType); });
    }
    // Pressed as a finger does, then the frame that dispatches it.
    static engine::UiPress Press(const std::string& name) { return engine::UiDriver().Press(name); }

    // Gives the first copy in the list and skips empty entries; 0 means none is owned. The
    // player's record and its equipment list must exist when this is called.
    static int64_t OwnerOf(int itemId) {
        for (const auto& item : *DataManager::PlayerData->EquipmentOwnedList)
            if (item && item->ItemId == itemId) return item->OwnerId;
        return 0;
    }

    std::ostringstream told_;
};

TEST_F(EquipmentScreenInProcessTest, ACardsPressOpensItsPopupWhoseEquipLandsInTheSlotBackOnTheScreen) {
    ASSERT_TRUE(Has("main menu shown")) << told_.str();
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    ASSERT_TRUE(layers);
    ASSERT_TRUE(ClearTheMenu());
    engine::UiPress pressed = Press("EquipmentButton");
    ASSERT_TRUE(pressed) << pressed;
    ASSERT_TRUE(StepUntilOnTop(LayerType::HeroEquipmentLayer));
    auto* screen = dynamic_cast<UIHeroEquipmentLayer*>(layers->GetLayerBase(LayerType::HeroEquipmentLayer));
    ASSERT_NE(screen, nullptr);
    const HeroEquipmentStatsView* stats = screen->heroEquipmentStatsView.Get();
    ASSERT_TRUE(stats && stats->damageText);
    // Kept as a string from before the equip, to be compared with the same text at the end.
    const std::string damageBefore = stats->damageText->text();
    const CurrentEquipmentView* head = nullptr;
    // The head slot is found by its equipment type, so the order of the slots in the layout does
    // not matter.
    for (const CurrentEquipmentView* slot :
         screen->gameObject()->GetComponentsInChildren<CurrentEquipmentView>())
        if (slot->equipmentType == EquipmentType::HeadArmor) head = slot;
    ASSERT_NE(head, nullptr);
    EXPECT_FALSE(head->slotLevelText->gameObject()->activeSelf()) << "the head slot is empty";

    int committed = 0;
    // The delegate is kept in a variable because UnRegister must be given the same one. It counts
    // into a local, so it is taken off again once the flight has landed.
    const auto countCommits = engine::Delegate<const EquipmentMutationResult&>::Closure(
        [&committed](const EquipmentMutationResult& /*result*/) { ++committed; });
    // Registered after the start, so the claims and the wearing done there are not counted.
    EquipmentMutationDispatcher::Committed.Register(countCommits);
    const int64_t ownerId = OwnerOf(1003);
    ASSERT_GT(ownerId, 0);
    host_.Step(30);
    // The card's name carries both the item and the owner id, which tells two copies of one item
    // apart: owner 2 would make Equipment_1003_2.
    pressed = Press("Equipment_1003_" + std::to_string(ownerId));
    ASSERT_TRUE(pressed) << pressed;
    ASSERT_TRUE(StepUntilOnTop(LayerType::PopupEquipmentInfor)) << "the card opened its info popup";
    host_.Step(30);
    pressed = Press("EquipButton");
    ASSERT_TRUE(pressed) << pressed;
    ASSERT_TRUE(StepUntilOnTop(LayerType::HeroEquipmentLayer)) << "the equip closed the popup";
    // Until the card's flight lands the slot hides its item, so the icon and the level are checked
    // only after this.
    ASSERT_TRUE(StepUntil([head] { return !head->hideItemForAnimation(); })) << "the flight landed";
    EquipmentMutationDispatcher::Committed.UnRegister(countCommits);

    // One press of the equip button must commit exactly one change.
    EXPECT_EQ(committed, 1);
    const EquipmentConfigSO* config = ConfigHolder::Instance()->EquipmentDatabase->GetEquipment(1003);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(head->equipmentIcon->sprite(), config->Icon);
    EXPECT_EQ(head->slotLevelText->text(), "Lv. 1");
    EXPECT_NE(stats->damageText->text(), damageBefore) << "the head item's damage is added";
}

}  // namespace
}  // namespace game::testing
