/*
 * Checks that the two factories fill their own fields and leave the other kind at its neutral
 * value, and that the equipment test goes by the id.
 */
#include "offers/chest_open_result.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ChestOpenResultTest, OnlyAPositiveIdIsEquipment) {
    EXPECT_EQ(ChestOpenResult::ForEquipment(12, RarityType::Epic),
              (ChestOpenResult{12, RarityType::Epic, 0}));
    EXPECT_EQ(ChestOpenResult::ForRuby(50), (ChestOpenResult{0, RarityType::Common, 50}));
    // The last two rows pair an id of 0 with a rare rarity and -1 with 5 rubies, so neither field
    // can stand in for an id.
    const struct {
        ChestOpenResult result;
        bool equipment;
    } cases[] = {{ChestOpenResult::ForEquipment(12, RarityType::Epic), true},
                 {ChestOpenResult::ForEquipment(1, RarityType::Common), true},
                 {ChestOpenResult::ForRuby(50), false},
                 {ChestOpenResult{0, RarityType::Rare, 0}, false},
                 {ChestOpenResult{-1, RarityType::Epic, 5}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result.EquipmentId);
        EXPECT_EQ(c.result.IsEquipment(), c.equipment);
    }
}

}  // namespace
}  // namespace game
