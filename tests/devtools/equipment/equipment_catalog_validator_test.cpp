#include "devtools/equipment/equipment_catalog_validator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/equipment_content_loading.h"
#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "config/equipment_progression_config_so.h"
#include "config/equipment_rarity_config_so.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "equipment/stats_type.h"

namespace game {
namespace {

bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(EquipmentCatalogValidatorTest, TheBuiltInContentPasses) {
    engine::TestHost host;
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    LoadEquipmentContent(*holder, OSTIV_CONTENT_DIR);
    ASSERT_NE(holder->EquipmentDatabase, nullptr);
    const auto report = EquipmentCatalogValidator::Validate(holder->EquipmentDatabase.get(),
                                                            holder->EquipmentRarityConfig.get(),
                                                            holder->EquipmentProgressionConfig.get());
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_TRUE(report.warnings.empty());
    const EquipmentConfigSO* headArmour = holder->EquipmentDatabase->GetEquipment(1003);
    ASSERT_NE(headArmour, nullptr);
    EXPECT_EQ(headArmour->EquipmentType, EquipmentType::HeadArmor);
    EXPECT_EQ(headArmour->SetType, EquipmentSetType::Undying);
    EXPECT_EQ(headArmour->MainStat()->StatsType, StatsType::DamagePunch);
    EXPECT_EQ(holder->EquipmentDatabase->GetEquipment(1001)->EquipmentType, EquipmentType::BodyArmor);
}

TEST(EquipmentCatalogValidatorTest, EachBrokenRuleIsReported) {
    const EquipmentStatBonus line{.StatsType = StatsType::Health, .BonusValue = 1};
    const std::vector<std::optional<EquipmentStatBonus>> complete(6, line);
    EquipmentDatabaseSO database;
    for (int slot = 0; slot < 6; ++slot) {
        for (EquipmentSetType set :
             {EquipmentSetType::Undying, EquipmentSetType::BloodReaper, EquipmentSetType::Fortune}) {
            const int id = 100 * static_cast<int>(set) + slot;
            database.equipmentConfigs.push_back(std::make_shared<EquipmentConfigSO>(
                EquipmentConfigSO{.Id = id,
                                  .EquipmentType = static_cast<EquipmentType>(slot),
                                  .SetType = set,
                                  .StatBonuses = complete}));
        }
    }
    database.equipmentConfigs[0]->StatBonuses.pop_back();
    // The BloodReaper head armour moves to Undying under the Undying head armour's id.
    database.equipmentConfigs[1]->Id = 100;
    database.equipmentConfigs[1]->SetType = EquipmentSetType::Undying;
    database.equipmentConfigs.push_back(std::make_shared<EquipmentConfigSO>(
        EquipmentConfigSO{.Id = 900, .EquipmentType = EquipmentType::Ring, .StatBonuses = complete}));
    EquipmentRarityConfigSO rarity;
    for (int value = 0; value < 6; ++value)
        rarity.rarityDefinitions.push_back(
            EquipmentRarityConfigSO::GetSddDefault(static_cast<RarityType>(value)));
    rarity.rarityDefinitions[3].UnlockedSubStatCount = 4;
    EquipmentProgressionConfigSO progression;
    progression.SlotLevelGrowthPercent = 6;

    const auto report = EquipmentCatalogValidator::Validate(&database, &rarity, &progression);
    EXPECT_FALSE(report.Ok());
    EXPECT_TRUE(Mentions(report.errors, "Rarity Epic differs"));
    EXPECT_TRUE(Mentions(report.errors, "Equipment 100 needs one main stat and exactly five sub-stats."));
    EXPECT_TRUE(Mentions(report.errors, "Equipment id 100 is used twice."));
    EXPECT_TRUE(Mentions(report.errors, "Set BloodReaper has 0 items for slot 0"));
    EXPECT_TRUE(Mentions(report.errors, "Set Undying has 2 items for slot 0"));
    EXPECT_NE(
        std::find(report.errors.begin(), report.errors.end(),
                  "Equipment progression is unresolved: GD must select Max Slot Level and cost rounding "
                  "before Upgrade is enabled."),
        report.errors.end());
    EXPECT_TRUE(Mentions(report.warnings, "Equipment 900 belongs to no set."));
    EXPECT_TRUE(Mentions(report.warnings, "Slot level growth is 6%"));
    EXPECT_EQ(database.equipmentConfigs[0]->StatBonuses.size(), 5u) << "the check changes nothing";

    const auto missing = EquipmentCatalogValidator::Validate(nullptr, nullptr, nullptr);
    EXPECT_EQ(missing.errors.size(), 3u);
}

}  // namespace
}  // namespace game
