#include "devtools/equipment/equipment_catalog_validator.h"

#include <array>
#include <map>
#include <set>

#include <fmt/format.h>

#include "config/equipment_database.h"
#include "config/equipment_progression_config_so.h"
#include "config/equipment_rarity_config_so.h"

namespace game {
namespace {

constexpr int kCatalogueSlotCount = 6;
constexpr std::array<EquipmentSetType, 3> kCatalogueSets = {
    EquipmentSetType::Undying, EquipmentSetType::BloodReaper, EquipmentSetType::Fortune};

std::string_view CatalogueSetName(EquipmentSetType set) {
    switch (set) {
        case EquipmentSetType::Undying:
            return "Undying";
        case EquipmentSetType::BloodReaper:
            return "BloodReaper";
        case EquipmentSetType::Fortune:
            return "Fortune";
        case EquipmentSetType::None:
            break;
    }
    return "None";
}

void ValidateRarities(const EquipmentRarityConfigSO* config, EquipmentCatalogValidator::Report& report) {
    if (config == nullptr) {
        report.errors.emplace_back("Equipment rarity configuration is missing.");
        return;
    }
    for (int value = static_cast<int>(RarityType::Common); value <= static_cast<int>(RarityType::Mythic);
         ++value) {
        const auto rarity = static_cast<RarityType>(value);
        EquipmentRarityDefinition definition;
        if (!config->TryGet(rarity, definition)) {
            report.errors.push_back(fmt::format("Rarity {} has no definition.", RarityTypeName(rarity)));
        } else if (!(definition == EquipmentRarityConfigSO::GetSddDefault(rarity))) {
            report.errors.push_back(
                fmt::format("Rarity {} differs from the default definition (+10% main stat "
                            "and one sub-stat more per rarity).",
                            RarityTypeName(rarity)));
        }
    }
}

void ValidateCatalogue(const EquipmentDatabaseSO* database, EquipmentCatalogValidator::Report& report) {
    if (database == nullptr) {
        report.errors.emplace_back("Equipment database is missing.");
        return;
    }
    std::set<int> ids;
    std::map<EquipmentSetType, std::array<int, kCatalogueSlotCount>> piecesBySet;
    for (const auto& config : database->EquipmentConfigs()) {
        if (!config) {
            report.errors.emplace_back("Equipment database holds an empty entry.");
            continue;
        }
        if (config->Id < 1) report.errors.push_back(fmt::format("Equipment id {} is below 1.", config->Id));
        if (!ids.insert(config->Id).second)
            report.errors.push_back(fmt::format("Equipment id {} is used twice.", config->Id));
        if (!config->HasCompleteStatConfiguration())
            report.errors.push_back(
                fmt::format("Equipment {} needs one main stat and exactly five sub-stats.", config->Id));
        if (config->SetType == EquipmentSetType::None) {
            report.warnings.push_back(fmt::format("Equipment {} belongs to no set.", config->Id));
            continue;
        }
        const auto slot = static_cast<int>(config->EquipmentType);
        if (slot < 0 || slot >= kCatalogueSlotCount) {
            report.errors.push_back(fmt::format("Equipment {} has no valid slot.", config->Id));
            continue;
        }
        ++piecesBySet[config->SetType][static_cast<size_t>(slot)];
    }
    for (EquipmentSetType set : kCatalogueSets) {
        const std::array<int, kCatalogueSlotCount> pieces = piecesBySet[set];
        for (int slot = 0; slot < kCatalogueSlotCount; ++slot) {
            const int count = pieces[static_cast<size_t>(slot)];
            if (count != 1)
                report.errors.push_back(fmt::format("Set {} has {} items for slot {}; it needs exactly one.",
                                                    CatalogueSetName(set), count, slot));
        }
    }
}

void ValidateProgression(const EquipmentProgressionConfigSO* config,
                         EquipmentCatalogValidator::Report& report) {
    if (config == nullptr) {
        report.errors.emplace_back("Equipment progression configuration is missing.");
        return;
    }
    if (config->SlotLevelGrowthPercent != EquipmentProgressionConfigSO::DefaultSlotLevelGrowthPercent)
        report.warnings.push_back(fmt::format("Slot level growth is {}% instead of {}%.",
                                              config->SlotLevelGrowthPercent,
                                              EquipmentProgressionConfigSO::DefaultSlotLevelGrowthPercent));
    if (config->MaxSlotLevel <= 1 || config->CostRounding == EquipmentCostRounding::Unset)
        report.errors.emplace_back(
            "Equipment progression is unresolved: GD must select Max Slot Level and cost rounding before "
            "Upgrade "
            "is enabled.");
}

}  // namespace

EquipmentCatalogValidator::Report EquipmentCatalogValidator::Validate(
    const EquipmentDatabaseSO* database, const EquipmentRarityConfigSO* rarityConfig,
    const EquipmentProgressionConfigSO* progressionConfig) {
    Report report;
    ValidateRarities(rarityConfig, report);
    ValidateCatalogue(database, report);
    ValidateProgression(progressionConfig, report);
    return report;
}

}  // namespace game
