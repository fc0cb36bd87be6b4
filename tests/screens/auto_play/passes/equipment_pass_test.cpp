#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "app/equipment_options.h"
#include "engine/scene/game_object.h"
#include "screens/auto_play/passes/auto_play_pass_steps.h"
#include "screens/auto_play/passes/menu_passes_fixture.h"

namespace game::testing {
namespace {

// A player who wears item 1001 and owns four unworn copies of the head item 1003.
class EquipmentPassTest : public MenuPassesTest {
protected:
    void SetUp() override {
        MenuPassesTest::SetUp();
        StartSequence::BeforeStep = [this](std::string_view step) {
            if (step != "LoadMap") return;
            app::ClaimGivenRewards({RewardItem{RewardType::Equipment, 1001, 1, RarityType::Common},
                                    RewardItem{RewardType::Equipment, 1003, 4, RarityType::Common}},
                                   given_);
            app::WearNewestEquipment(1001, given_);
        };
        StartToTheMenu();
    }

    // The item worn in the head slot; 0 when it is empty.
    static int32_t WornOnTheHead() {
        for (const auto& slot : *Record().EquippedEquipmentSlotList) {
            if (!slot || slot->EquipmentType != EquipmentType::HeadArmor || slot->OwnerId < 1) continue;
            for (const auto& item : *Record().EquipmentOwnedList)
                if (item && item->OwnerId == slot->OwnerId) return item->ItemId;
        }
        return 0;
    }

    std::ostringstream given_;
};

TEST_F(EquipmentPassTest, PutsTheItemOfTheEmptySlotOnThenQuickMergesTheThreeLeftAndEndsOnTheMenu) {
    ASSERT_EQ(WornOnTheHead(), 0) << given_.str();
    AutoPlayMenuPasses passes(Options());
    const float seconds = Visit(passes);
    EXPECT_TRUE(Told("autoplay: pass equipment: equip, quick merge")) << AllTold();
    EXPECT_TRUE(ToldStarting("autoplay: pass equipment done in ")) << AllTold();
    EXPECT_GT(seconds, 0.0f);
    EXPECT_LT(seconds, AutoPlayPass::kBudgetSeconds);
    EXPECT_EQ(WornOnTheHead(), 1003);
    EXPECT_EQ(Record().EquipmentMergeCount, 1);
    EXPECT_TRUE(MenuIsSettled());
    EXPECT_EQ(passes.UsedCounts().at("equipment"), 1);
}

// The pass whose screen does not answer (its tab taken away) gives up at its budget, says where and
// leaves the menu as it was; the next visit goes on with the rotation.
TEST_F(EquipmentPassTest, APassWhoseScreenDoesNotAnswerIsAbandonedAtItsBudgetWithItsLine) {
    engine::GameObject* tab = engine::GameObject::Find("EquipmentButton");
    ASSERT_NE(tab, nullptr);
    tab->SetActive(false);
    AutoPlayMenuPasses passes(Options());
    const float seconds = Visit(passes);
    EXPECT_TRUE(Told("autoplay: pass equipment abandoned at press EquipmentButton")) << AllTold();
    EXPECT_GE(seconds, AutoPlayPass::kBudgetSeconds);
    EXPECT_LT(seconds, AutoPlayPass::kBudgetSeconds + 0.1f);
    EXPECT_EQ(WornOnTheHead(), 0);
    host_.Step(10);
    EXPECT_TRUE(MenuIsSettled());

    told_.clear();
    Visit(passes);
    EXPECT_FALSE(ToldStarting("autoplay: pass equipment")) << "the rotation moved on; told:\n" << AllTold();
}

}  // namespace
}  // namespace game::testing
