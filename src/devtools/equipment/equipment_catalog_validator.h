#pragma once

#include <string>
#include <vector>

namespace game {

class EquipmentDatabaseSO;
class EquipmentProgressionConfigSO;
class EquipmentRarityConfigSO;

// The development tool's check of the equipment configuration: it changes nothing and tells what a
// complete configuration lacks. Errors must be mended before the content ships; warnings are advice.
class EquipmentCatalogValidator {
public:
    struct Report {
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
        bool Ok() const { return errors.empty(); }
    };

    EquipmentCatalogValidator() = delete;

    // Each may be missing, which is itself an error.
    static Report Validate(const EquipmentDatabaseSO* database, const EquipmentRarityConfigSO* rarityConfig,
                           const EquipmentProgressionConfigSO* progressionConfig);
};

}  // namespace game
