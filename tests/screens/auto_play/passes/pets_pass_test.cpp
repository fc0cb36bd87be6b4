#include <gtest/gtest.h>

#include "pets/pet_system.h"
#include "screens/auto_play/passes/auto_play_pass_steps.h"
#include "screens/auto_play/passes/menu_passes_fixture.h"
#include "screens/pets/ui_pet_summon_layer.h"

namespace game::testing {
namespace {

class PetsPassTest : public MenuPassesTest {};

// With the pet screen and the shop open, the eggs of one summon and pet 1 owned but not worn, the pass
// claims the week's and the month's free food, summons once with eggs and puts pet 1 on.
TEST_F(PetsPassTest, ClaimsTheFreeFoodSummonsWithEggsAndPutsTheOwnedPetOn) {
    StartToTheMenu(ShopOpeningRuns());
    Unlock(LayerType::PetLayer);
    DataManager::ChangeResource(ResourceTypes::Egg, UIPetSummonLayer::EggUnitCost(), ActiveEvent::Yes,
                                IsSave::No);
    PetSystem::GetOrCreate(1).Owned = true;
    PetSystem::NotifyChanged();
    const int food = DataManager::GetResourceAmount(ResourceTypes::Food);

    AutoPlayMenuPasses passes(Options());
    const float seconds = Visit(passes);
    EXPECT_TRUE(Told("autoplay: pass pets: free food, summon, equip")) << AllTold();
    EXPECT_TRUE(ToldStarting("autoplay: pass pets done in ")) << AllTold();
    EXPECT_LT(seconds, AutoPlayPass::kBudgetSeconds);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Food), food + 60 + 150) << "offers 4 and 7";
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Egg), 0) << "the summon paid with the eggs";
    EXPECT_GE(PetSystem::EquippedSlot(1), 0);
    EXPECT_TRUE(MenuIsSettled());
}

}  // namespace
}  // namespace game::testing
