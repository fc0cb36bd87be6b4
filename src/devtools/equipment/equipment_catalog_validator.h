#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace game {

class EquipmentDatabaseSO;
class EquipmentProgressionConfigSO;
class EquipmentRarityConfigSO;
class EquipmentSetConfigSO;
class EquipmentVisualConfigSO;

enum class EquipmentCatalogValidationSeverity : int32_t { Warning = 0, Error = 1 };

// One finding of the check; fixed once made.
class EquipmentCatalogValidationIssue {
public:
    EquipmentCatalogValidationIssue(EquipmentCatalogValidationSeverity severity, std::string message)
        : severity_(severity), message_(std::move(message)) {}

    EquipmentCatalogValidationSeverity Severity() const { return severity_; }
    const std::string& Message() const { return message_; }

private:
    EquipmentCatalogValidationSeverity severity_;
    std::string message_;
};

// The findings in the order they were found. Errors must be mended before the content ships; warnings are
// advice and leave the report valid.
class EquipmentCatalogValidationReport {
public:
    std::span<const EquipmentCatalogValidationIssue> Issues() const { return issues_; }
    bool IsValid() const { return ErrorCount() == 0; }
    int ErrorCount() const;
    void Add(EquipmentCatalogValidationSeverity severity, std::string message);

private:
    std::vector<EquipmentCatalogValidationIssue> issues_;
};

// The content authors' check of the five equipment configuration objects against the design rules: ids and
// stat lines, one piece per slot of each set, the rarity defaults, a resolved progression, the sets'
// titles, pieces, effects and level rows, and the worn looks. It never throws for bad content and changes
// nothing but the objects' lookups, which it rebuilds so that it reads what the lists hold. A missing
// object is itself a finding and ends only its own part of the check. Main thread only.
class EquipmentCatalogValidator {
public:
    EquipmentCatalogValidator() = delete;

    static EquipmentCatalogValidationReport Validate(EquipmentDatabaseSO* database,
                                                     EquipmentRarityConfigSO* rarityConfig,
                                                     const EquipmentProgressionConfigSO* progressionConfig,
                                                     EquipmentSetConfigSO* setConfig,
                                                     const EquipmentVisualConfigSO* visualConfig);
};

}  // namespace game
