#include <gtest/gtest.h>

#include <map>
#include <string>

#include "screens/auto_play/passes/equipment_pass.h"
#include "screens/auto_play/passes/events_pass.h"
#include "screens/auto_play/passes/menu_passes_fixture.h"
#include "screens/auto_play/passes/pets_pass.h"
#include "screens/auto_play/passes/shop_pass.h"

namespace game::testing {
namespace {

class AutoPlayMenuPassesTest : public MenuPassesTest {};

// A new player owns no equipment and has the pet screen locked: the rotation passes over both kinds and
// begins with the first that has something to do, then goes on from there.
TEST_F(AutoPlayMenuPassesTest, TheRotationSkipsTheKindsWithNothingToDo) {
    StartToTheMenu(ShopOpeningRuns());
    ASSERT_TRUE(EquipmentPass().PlannedActions(Options()).empty());
    ASSERT_TRUE(PetsPass().PlannedActions(Options()).empty());
    ASSERT_FALSE(ShopPass().PlannedActions(Options()).empty());

    AutoPlayMenuPasses passes(Options());
    ASSERT_GE(Visit(passes), 0.0f);
    EXPECT_EQ(passes.UsedCounts(), (std::map<std::string, int>{{"shop", 1}})) << AllTold();
    if (!EventsPass().PlannedActions(Options()).empty()) {
        ASSERT_GE(Visit(passes), 0.0f);
        EXPECT_EQ(passes.UsedCounts(), (std::map<std::string, int>{{"events", 1}, {"shop", 1}})) << AllTold();
    }
}

}  // namespace
}  // namespace game::testing
