#include "config/equipment_database.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

TEST(EquipmentDatabaseSOTest, LookupsWorkBeforeAnyInitializeAndTakeTheFirstMatchingIcon) {
    EquipmentDatabaseSO database;
    database.equipmentConfigs = {
        std::make_shared<EquipmentConfigSO>(EquipmentConfigSO{7, EquipmentType::Ring, "ring"}), nullptr};
    database.randomEquipmentIcons = {{RarityType::Rare, "random/rare"}, {RarityType::Rare, "random/other"}};
    database.equipmentTypeIcons = {{EquipmentType::Boots, RarityType::Epic, "boots/epic"},
                                   {EquipmentType::Ring, RarityType::Epic, "ring/epic"}};

    const EquipmentConfigSO* ring = database.GetEquipment(7);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->Icon, "ring");
    EXPECT_TRUE(database.IsInitialized());
    EXPECT_EQ(database.GetEquipment(8), nullptr);

    EXPECT_EQ(database.GetRandomEquipmentIcon(RarityType::Rare), "random/rare");
    EXPECT_EQ(database.GetRandomEquipmentIcon(RarityType::Mythic), "");
    EXPECT_EQ(database.GetEquipmentTypeIcon(EquipmentType::Ring, RarityType::Epic), "ring/epic");
    EXPECT_EQ(database.GetEquipmentTypeIcon(EquipmentType::Ring, RarityType::Rare), "");
}

}  // namespace
}  // namespace game
