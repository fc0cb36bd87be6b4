// Index: the report; the names the messages print; the five checks in the order Validate runs them (the
// equipment database, the rarity table, the progression table, the set table, the visual table).
#include "devtools/equipment/equipment_catalog_validator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "config/equipment_database.h"
#include "config/equipment_progression_config_so.h"
#include "config/equipment_rarity_config_so.h"
#include "config/equipment_set_config_so.h"
#include "config/equipment_visual_config_so.h"
#include "engine/platform/math.h"

namespace game {

// Counts afresh on each call, so IsValid reflects every finding added so far. With two warnings
// and one error it returns 1.
int EquipmentCatalogValidationReport::ErrorCount() const {
    return static_cast<int>(std::ranges::count_if(issues_, [](const EquipmentCatalogValidationIssue& issue) {
        return issue.Severity() == EquipmentCatalogValidationSeverity::Error;
    }));
}

// Appending may move the vector's storage, so a span taken from Issues() before this call must not
// be used after it.
void EquipmentCatalogValidationReport::Add(EquipmentCatalogValidationSeverity severity, std::string message) {
    issues_.emplace_back(severity, std::move(message));
}

namespace {

using Severity = EquipmentCatalogValidationSeverity;

// The sets that must exist in both the database and the set table. None is left out because it
// marks equipment without a set. A new set has to be added here as well as in SetName,
// ExpectedEffect and HasConfiguredEffectValue, or its absence goes unreported.
constexpr std::array<EquipmentSetType, 3> kCheckedSets = {
    EquipmentSetType::Undying, EquipmentSetType::BloodReaper, EquipmentSetType::Fortune};
// Each checked set needs a definition for every slot listed here. ExpectedPartCount has its own
// switch over the same slots.
constexpr std::array<EquipmentType, 6> kCheckedSlots = {EquipmentType::HeadArmor, EquipmentType::BodyArmor,
                                                        EquipmentType::HandArmor, EquipmentType::Boots,
                                                        EquipmentType::Ring,      EquipmentType::Amulet};
// The message in CheckSets spells this 4 out as text, so both have to change together.
constexpr int kSetPieces = 4;
constexpr int kSetLevels = 6;

// Members by name; a value outside the enumeration by its number.
std::string SetName(EquipmentSetType set) {
    // The switch has no default, so a compiler can warn about an enumerator without a case. Values
    // read from content that match no enumerator fall through to the number below.
    switch (set) {
        case EquipmentSetType::None:
            return "None";
        case EquipmentSetType::Undying:
            return "Undying";
        case EquipmentSetType::BloodReaper:
            return "BloodReaper";
        case EquipmentSetType::Fortune:
            return "Fortune";
    }
    return std::to_string(static_cast<int32_t>(set));
}

std::string SlotName(EquipmentType slot) {
    const std::string_view name = EquipmentTypeName(slot);
    // EquipmentTypeName's "Unknown" would hide which value the content holds, so the number is
    // printed in its place.
    return name == "Unknown" ? std::to_string(static_cast<int32_t>(slot)) : std::string(name);
}

std::string EffectName(EquipmentSetEffectType effect) {
    switch (effect) {
        case EquipmentSetEffectType::None:
            return "None";
        case EquipmentSetEffectType::ReviveOnLethalDamage:
            return "ReviveOnLethalDamage";
        case EquipmentSetEffectType::HealFromCriticalDamage:
            return "HealFromCriticalDamage";
        case EquipmentSetEffectType::DoubleRewardResources:
            return "DoubleRewardResources";
    }
    return std::to_string(static_cast<int32_t>(effect));
}

// Works in two passes: the first checks each definition by itself and collects the set and slot
// pairs it finds, the second looks for gaps in those pairs. The gaps can only be judged once the
// whole list has been read.
void CheckDatabase(EquipmentDatabaseSO* database, EquipmentCatalogValidationReport& report) {
    if (database == nullptr) {
        report.Add(Severity::Error, "EquipmentDatabase is not assigned.");
        return;
    }
    database->Initialize();
    std::set<int> ids;
    std::set<std::pair<EquipmentSetType, EquipmentType>> pieces;
    for (const std::shared_ptr<EquipmentConfigSO>& definition : database->EquipmentConfigs()) {
        if (!definition) {
            report.Add(Severity::Error, "EquipmentDatabase contains a null definition.");
            continue;
        }
        const std::string& name = definition->name;
        // The range test comes first, so an ID below 1 is reported without entering the set of
        // seen IDs. Of two definitions with ID 7, the first is inserted quietly and the second is
        // reported. The later checks still run, so one definition can give several findings.
        if (definition->Id < 1 || !ids.insert(definition->Id).second)
            report.Add(Severity::Error, fmt::format("Equipment '{}' has a missing or duplicate ID ({}).",
                                                    name, definition->Id));
        if (!definition->HasCompleteStatConfiguration())
            report.Add(Severity::Error,
                       "Equipment '" + name + "' must define one Main Stat and exactly five Sub Stats.");
        // Equipment outside a set is allowed, hence only a warning. It must not reach the pieces
        // below, where two such items for one slot would count as a duplicate.
        if (definition->SetType == EquipmentSetType::None) {
            report.Add(Severity::Warning,
                       "Equipment '" + name + "' has no SetType and cannot contribute to a set bonus.");
            continue;
        }
        // The pair is the key, so a slot may recur across sets but not within one. The second
        // Boots of Undying is reported, while Boots of Fortune is accepted.
        if (!pieces.emplace(definition->SetType, definition->EquipmentType).second)
            report.Add(Severity::Error,
                       fmt::format("Set {} has more than one definition for slot {}.",
                                   SetName(definition->SetType), SlotName(definition->EquipmentType)));
    }
    for (EquipmentSetType set : kCheckedSets) {
        const bool anyPiece =
            std::ranges::any_of(pieces, [set](const auto& piece) { return piece.first == set; });
        // A set without pieces gets this one error instead of six, one for each missing slot.
        if (!anyPiece) {
            report.Add(Severity::Error, fmt::format("Set {} has no equipment definitions.", SetName(set)));
            continue;
        }
        // A set that holds just HeadArmor and Boots gives four errors here: BodyArmor, HandArmor,
        // Ring and Amulet.
        for (EquipmentType slot : kCheckedSlots) {
            if (!pieces.contains({set, slot}))
                report.Add(Severity::Error,
                           fmt::format("Set {} is missing the {} definition.", SetName(set), SlotName(slot)));
        }
    }
}

// Compares each rarity's row with the defaults from GetSddDefault, so an intended change of a
// rarity's values must be made there as well as in the content.
void CheckRarities(EquipmentRarityConfigSO* config, EquipmentCatalogValidationReport& report) {
    if (config == nullptr) {
        report.Add(Severity::Error, "EquipmentRarityConfig is not assigned.");
        return;
    }
    // Has to run before the TryGet calls, which would otherwise answer from lookups that may not
    // match the lists.
    config->Initialize();
    // Walks the underlying numbers from Common to Mythic, both included. This relies on the
    // rarities being numbered without gaps, since each number between them is cast and looked up.
    for (int value = static_cast<int>(RarityType::Common); value <= static_cast<int>(RarityType::Mythic);
         ++value) {
        const auto rarity = static_cast<RarityType>(value);
        EquipmentRarityDefinition definition;
        if (!config->TryGet(rarity, definition)) {
            report.Add(Severity::Error, fmt::format("Rarity config is missing {}.", RarityTypeName(rarity)));
            continue;
        }
        const EquipmentRarityDefinition expected = EquipmentRarityConfigSO::GetSddDefault(rarity);
        // The bonus is a floating-point value and is compared with a tolerance, the unlocked count
        // exactly. A mismatch in either gives one message that states both expected values.
        if (!engine::Mathf::Approximately(definition.MainStatBonusPercent, expected.MainStatBonusPercent) ||
            definition.UnlockedSubStatCount != expected.UnlockedSubStatCount)
            report.Add(Severity::Error,
                       fmt::format("Rarity {} must be +{}% Main Stat and unlock ", RarityTypeName(rarity),
                                   expected.MainStatBonusPercent) +
                           fmt::format("{} Sub Stat(s) per SDD.", expected.UnlockedSubStatCount));
    }
}

void CheckProgression(const EquipmentProgressionConfigSO* config, EquipmentCatalogValidationReport& report) {
    if (config == nullptr) {
        report.Add(Severity::Error, "EquipmentProgressionConfig is not assigned.");
        return;
    }
    // The two checks are independent: an unconfigured progression is an error and makes the report
    // invalid, while an unusual growth value is only a warning. Both can appear for the same
    // object.
    if (!config->IsConfigured())
        report.Add(
            Severity::Error,
            "Equipment progression is unresolved: GD must select Max Slot Level and cost rounding before "
            "Upgrade is enabled.");
    // The 5% in the message is fixed text and does not follow the constant it is compared with.
    if (!engine::Mathf::Approximately(config->SlotLevelGrowthPercent,
                                      EquipmentProgressionConfigSO::DefaultSlotLevelGrowthPercent))
        report.Add(Severity::Warning,
                   fmt::format("Slot-level growth is {}%, not the current SDD default of 5%.",
                               config->SlotLevelGrowthPercent));
}

// The one place that ties a set to its effect type. None, and values outside the enumeration,
// expect no effect.
EquipmentSetEffectType ExpectedEffect(EquipmentSetType set) {
    switch (set) {
        case EquipmentSetType::Undying:
            return EquipmentSetEffectType::ReviveOnLethalDamage;
        case EquipmentSetType::BloodReaper:
            return EquipmentSetEffectType::HealFromCriticalDamage;
        case EquipmentSetType::Fortune:
            return EquipmentSetEffectType::DoubleRewardResources;
        case EquipmentSetType::None:
            break;
    }
    return EquipmentSetEffectType::None;
}

// Whether the row holds the values its set's effect reads.
bool HasConfiguredEffectValue(EquipmentSetType set, const EquipmentSetLevelEffect& row) {
    switch (set) {
        case EquipmentSetType::Fortune:
            return row.FortuneDoubleChancePercent > 0;
        case EquipmentSetType::BloodReaper:
            return row.CriticalDamageHealPercent > 0;
        case EquipmentSetType::Undying:
            // A revive needs both numbers: 50 percent health with 0 revives per run still counts
            // as unresolved.
            return row.ReviveHealthPercent > 0 && row.MaxRevivesPerRun > 0;
        case EquipmentSetType::None:
            break;
    }
    return false;
}

bool IsBlank(const std::string& text) {
    // An empty text has no character that fails the test, so it counts as blank too. The unsigned
    // char parameter matters because std::isspace is undefined for negative values, which bytes of
    // non-ASCII text can be where char is signed.
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

// Each checked set is looked up and judged on title, piece count, effect type and level rows.
// These findings don't stop one another; only a set without a definition is skipped after its
// error.
void CheckSets(EquipmentSetConfigSO* config, EquipmentCatalogValidationReport& report) {
    if (config == nullptr) {
        report.Add(Severity::Error, "EquipmentSetConfig is not assigned.");
        return;
    }
    config->Initialize();
    for (EquipmentSetType set : kCheckedSets) {
        const EquipmentSetDefinition* definition = nullptr;
        if (!config->TryGet(set, definition)) {
            report.Add(Severity::Error, fmt::format("Set config is missing {}.", SetName(set)));
            continue;
        }
        if (IsBlank(definition->NameKey))
            report.Add(Severity::Error,
                       fmt::format("Set {} is missing its inventory title I2 key.", SetName(set)));
        if (definition->RequiredPieces != kSetPieces)
            report.Add(Severity::Error,
                       fmt::format("Set {} must require exactly 4 pieces per SDD.", SetName(set)));
        if (definition->EffectType != ExpectedEffect(set))
            report.Add(Severity::Error, fmt::format("Set {} has incorrect effect type {}.", SetName(set),
                                                    EffectName(definition->EffectType)));
        // Levels count from 1 to 6, both included. The row is declared inside the loop, so no
        // value carries over from the level before. A missing row and a row without usable values
        // are told apart, and a level gives at most one of the two errors.
        for (int level = 1; level <= kSetLevels; ++level) {
            EquipmentSetLevelEffect row;
            if (!definition->TryGetLevelEffect(level, row)) {
                report.Add(Severity::Error,
                           fmt::format("Set {} is missing a level {} effect row.", SetName(set), level));
            } else if (!HasConfiguredEffectValue(set, row)) {
                report.Add(Severity::Error, fmt::format("Set {} level {} has unresolved GD effect values.",
                                                        SetName(set), level));
            }
        }
    }
}

// The renderer parts a slot's look needs; none for the slots whose part count is free.
std::optional<size_t> ExpectedPartCount(EquipmentType slot) {
    switch (slot) {
        case EquipmentType::HeadArmor:
        case EquipmentType::BodyArmor:
            return 1;
        case EquipmentType::HandArmor:
        case EquipmentType::Boots:
            return 2;
        case EquipmentType::Ring:
        case EquipmentType::Amulet:
            // Leaving the switch returns no count, which makes CheckSlotVisual skip the comparison
            // for rings and amulets.
            break;
    }
    return std::nullopt;
}

// Everything found here is a warning, so incomplete looks never make the report invalid. An entry
// without parts ends early, which keeps the count warning from repeating the same problem.
void CheckSlotVisual(EquipmentSetType set, const EquipmentTypeVisual& visual,
                     EquipmentCatalogValidationReport& report) {
    const std::string where = SetName(set) + "/" + SlotName(visual.EquipmentType);
    if (visual.RendererParts.empty()) {
        report.Add(Severity::Warning, "EquipmentVisualConfig " + where + " has no mesh/material parts.");
        return;
    }
    const std::optional<size_t> expected = ExpectedPartCount(visual.EquipmentType);
    if (expected && visual.RendererParts.size() != *expected)
        report.Add(Severity::Warning, fmt::format("EquipmentVisualConfig {} needs {} part(s) for "
                                                  "EnvironmentHeroEquipment.",
                                                  where, *expected));
    // Runs even when the count was wrong: Boots with a single part that lacks its material give
    // two warnings, one for the count and one for the part.
    for (const std::shared_ptr<EquipmentMeshMaterial>& part : visual.RendererParts) {
        if (!part || !part->Mesh || !part->Material)
            report.Add(Severity::Warning,
                       "EquipmentVisualConfig " + where + " has an incomplete mesh/material part.");
    }
}

// Unlike the other four tables, a missing visual table is only a warning, and it is treated the
// same as one without sets.
void CheckVisuals(const EquipmentVisualConfigSO* config, EquipmentCatalogValidationReport& report) {
    if (config == nullptr || config->Sets().empty()) {
        report.Add(Severity::Warning, "EquipmentVisualConfig has no sets.");
        return;
    }
    std::set<EquipmentSetType> seenSets;
    for (const std::shared_ptr<EquipmentSetVisual>& setVisual : config->Sets()) {
        if (!setVisual) {
            report.Add(Severity::Error, "EquipmentVisualConfig contains a null set.");
            continue;
        }
        const EquipmentSetType set = setVisual->SetType;
        // A repeated set is reported but still examined, so problems in its entries show up in the
        // same run.
        if (!seenSets.insert(set).second)
            report.Add(Severity::Error,
                       fmt::format("EquipmentVisualConfig contains duplicate set {}.", SetName(set)));
        if (set == EquipmentSetType::None)
            report.Add(Severity::Error, "EquipmentVisualConfig contains a set with SetType None.");
        if (setVisual->Equipment.empty()) {
            report.Add(Severity::Warning,
                       fmt::format("EquipmentVisualConfig set {} has no equipment entries.", SetName(set)));
            continue;
        }
        // Starts empty for each set entry, so a slot counts as repeated only within one entry's
        // list, not across two entries of the same set.
        std::set<EquipmentType> seenSlots;
        for (const std::shared_ptr<EquipmentTypeVisual>& visual : setVisual->Equipment) {
            if (!visual) {
                report.Add(Severity::Error,
                           fmt::format("EquipmentVisualConfig set {} contains a null equipment "
                                       "entry.",
                                       SetName(set)));
                continue;
            }
            if (!seenSlots.insert(visual->EquipmentType).second)
                report.Add(Severity::Error, fmt::format("EquipmentVisualConfig set {} repeats {}.",
                                                        SetName(set), SlotName(visual->EquipmentType)));
            CheckSlotVisual(set, *visual, report);
        }
    }
}

}  // namespace

// All five checks run whatever the earlier ones found, and their order is the order of the
// findings. With five null arguments the report holds four errors and one warning, so ErrorCount
// gives 4.
EquipmentCatalogValidationReport EquipmentCatalogValidator::Validate(
    EquipmentDatabaseSO* database, EquipmentRarityConfigSO* rarityConfig,
    const EquipmentProgressionConfigSO* progressionConfig, EquipmentSetConfigSO* setConfig,
    const EquipmentVisualConfigSO* visualConfig) {
    EquipmentCatalogValidationReport report;
    CheckDatabase(database, report);
    CheckRarities(rarityConfig, report);
    CheckProgression(progressionConfig, report);
    CheckSets(setConfig, report);
    CheckVisuals(visualConfig, report);
    return report;
}

}  // namespace game
