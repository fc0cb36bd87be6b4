/*
 * Runs EquipmentCatalogValidator on equipment data and compares its findings, text and order, with
 * expected lists. Catalogue builds five config objects in memory that give no findings; the table
 * test damages a fresh Catalogue per case, validates it and turns the report into strings with
 * Findings. Two more tests cover five null pointers and the content loaded from disk through a
 * ConfigHolder. Since whole lists are compared, an extra finding, a reworded message or a changed
 * order of checks fails a test.
 */
#include "devtools/equipment/equipment_catalog_validator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/equipment_content_loading.h"
#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "config/equipment_progression_config_so.h"
#include "config/equipment_rarity_config_so.h"
#include "config/equipment_set_config_so.h"
#include "config/equipment_visual_config_so.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "equipment/stats_type.h"

namespace game {
namespace {

using Severity = EquipmentCatalogValidationSeverity;

// Runs in step with kEffects: entries at the same index belong together, so Undying at 0 goes with
// ReviveOnLethalDamage. Reordering one array alone gives the complete catalogue wrong effect
// types. The index also sets the ids, with Fortune at 2 holding 13 to 18.
constexpr EquipmentSetType kSets[] = {EquipmentSetType::Undying, EquipmentSetType::BloodReaper,
                                      EquipmentSetType::Fortune};
constexpr EquipmentSetEffectType kEffects[] = {EquipmentSetEffectType::ReviveOnLethalDamage,
                                               EquipmentSetEffectType::HealFromCriticalDamage,
                                               EquipmentSetEffectType::DoubleRewardResources};

// A finding as the tests spell it: "E: message" or "W: message".
std::vector<std::string> Findings(const EquipmentCatalogValidationReport& report) {
    // Lines keep the order of the report and nothing is merged, so a finding given twice shows as
    // two equal lines.
    std::vector<std::string> lines;
    for (const EquipmentCatalogValidationIssue& issue : report.Issues())
        lines.push_back((issue.Severity() == Severity::Error ? "E: " : "W: ") + issue.Message());
    return lines;
}

// The five objects of a catalogue that breaks no rule: the three sets of six pieces (ids 1 to 18, named
// "Set_Slot"), the design's rarity rows, a resolved progression, the sets' rows and their looks.
struct Catalogue {
    // Fields that are not written here keep their defaults, and those have to pass as well:
    // RequiredPieces and SlotLevelGrowthPercent are left alone, yet the complete catalogue must
    // give no findings.
    Catalogue() {
        const EquipmentStatBonus line{.StatsType = StatsType::Health, .BonusValue = 1};
        for (int set = 0; set < 3; ++set) {
            auto definition = std::make_shared<EquipmentSetDefinition>();
            definition->SetType = kSets[set];
            definition->NameKey = "set_name_" + std::to_string(set);
            definition->EffectType = kEffects[set];
            for (int level = 1; level <= 6; ++level)
                definition->LevelEffects.push_back({.SetLevel = level,
                                                    .ReviveHealthPercent = 20,
                                                    .CriticalDamageHealPercent = 5,
                                                    .FortuneDoubleChancePercent = 10,
                                                    .MaxRevivesPerRun = 1});
            sets.setDefinitions.push_back(definition);
            auto look = std::make_shared<EquipmentSetVisual>();
            look->SetType = kSets[set];
            for (int slot = 0; slot < 6; ++slot) {
                const auto type = static_cast<EquipmentType>(slot);
                // Pieces are appended set by set and slot by slot, so a piece stands at 6 * set +
                // slot and its id is one higher. The Ring of set 2 has slot value 4: index 16, id
                // 17. Piece() and the cases that erase or resize by index count on this layout.
                database.equipmentConfigs.push_back(std::make_shared<EquipmentConfigSO>(EquipmentConfigSO{
                    .name = "Set" + std::to_string(set) + "_" + std::string(EquipmentTypeName(type)),
                    .Id = 6 * set + slot + 1,
                    .EquipmentType = type,
                    .SetType = kSets[set],
                    .StatBonuses = std::vector<std::optional<EquipmentStatBonus>>(6, line)}));
                auto visual = std::make_shared<EquipmentTypeVisual>();
                visual->EquipmentType = type;
                // HandArmor and Boots need two parts; with one they would draw the warning that
                // the case with boots of one part expects.
                const int parts = type == EquipmentType::HandArmor || type == EquipmentType::Boots ? 2 : 1;
                for (int part = 0; part < parts; ++part) visual->RendererParts.push_back(Part());
                look->Equipment.push_back(visual);
            }
            visuals.sets.push_back(look);
        }
        // Each row lands at the index of its RarityType value, and the cases pick rows by that
        // number: 2 is Rare, 3 is Epic and the last one, 5, is Mythic.
        for (int value = 0; value < 6; ++value)
            rarity.rarityDefinitions.push_back(
                EquipmentRarityConfigSO::GetSddDefault(static_cast<RarityType>(value)));
        progression.MaxSlotLevel = 30;
        progression.BaseUpgradeCost = 100;
        progression.CostRounding = EquipmentCostRounding::Ceiling;
    }

    // Builds a new mesh and material on each call, so a case that resets one part's mesh leaves
    // the other parts intact.
    static std::shared_ptr<EquipmentMeshMaterial> Part() {
        return std::make_shared<EquipmentMeshMaterial>(EquipmentMeshMaterial{
            std::make_shared<engine::Mesh>("mesh", std::vector<std::string>{}, engine::Bounds{}),
            std::make_shared<engine::Material>("material", "")});
    }
    // The piece of set 0 to 2 for the slot.
    EquipmentConfigSO& Piece(int set, EquipmentType slot) {
        // Looks the piece up by position, not by its type or id, so it keeps working after a case
        // has changed those. After an erase, later pieces would be found one place off.
        return *database.equipmentConfigs[static_cast<size_t>(6 * set + static_cast<int>(slot))];
    }
    EquipmentTypeVisual& Look(int set, EquipmentType slot) {
        return *visuals.sets[static_cast<size_t>(set)]->Equipment[static_cast<size_t>(slot)];
    }

    EquipmentCatalogValidationReport Validate() {
        return EquipmentCatalogValidator::Validate(&database, &rarity, &progression, &sets, &visuals);
    }

    EquipmentDatabaseSO database;
    EquipmentRarityConfigSO rarity;
    EquipmentProgressionConfigSO progression;
    EquipmentSetConfigSO sets;
    EquipmentVisualConfigSO visuals;
};

// A null object is reported without stopping the run, so five nulls give five findings in
// parameter order. A null visual config gets the same text as one whose list of sets is empty.
TEST(EquipmentCatalogValidatorTest, EveryMissingObjectIsReportedAndOnlyTheLookIsAWarning) {
    const EquipmentCatalogValidationReport report =
        EquipmentCatalogValidator::Validate(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Findings(report),
              (std::vector<std::string>{
                  "E: EquipmentDatabase is not assigned.", "E: EquipmentRarityConfig is not assigned.",
                  "E: EquipmentProgressionConfig is not assigned.", "E: EquipmentSetConfig is not assigned.",
                  "W: EquipmentVisualConfig has no sets."}));
    EXPECT_FALSE(report.IsValid());
    EXPECT_EQ(report.ErrorCount(), 4);
}

TEST(EquipmentCatalogValidatorTest, EachBrokenRuleGivesItsFindings) {
    struct Case {
        const char* what;
        std::function<void(Catalogue&)> breakIt;
        std::vector<std::string> findings;
    };
    // Some changes set off more than one check, or fewer than expected. A piece without a set is a
    // warning, but its former set then lacks a slot, which is an error. Turning a HeadArmor into a
    // Ring gives one error for the doubled slot and one for the empty one. Cutting the list to 12
    // pieces leaves set 2 with none and gives a single error, not six missing slots. The rarity
    // percentage has a tolerance: 19.99999 passes as 20, and 21 does not.
    const Case cases[] = {
        {"a complete catalogue", [](Catalogue&) {}, {}},
        {"a repeated id, the second holder named",
         [](Catalogue& c) { c.Piece(0, EquipmentType::BodyArmor).Id = 1; },
         {"E: Equipment 'Set0_BodyArmor' has a missing or duplicate ID (1)."}},
        {"an id below 1",
         [](Catalogue& c) { c.Piece(2, EquipmentType::Ring).Id = 0; },
         {"E: Equipment 'Set2_Ring' has a missing or duplicate ID (0)."}},
        {"five stat lines",
         [](Catalogue& c) { c.Piece(1, EquipmentType::Boots).StatBonuses.pop_back(); },
         {"E: Equipment 'Set1_Boots' must define one Main Stat and exactly five Sub Stats."}},
        {"an empty stat line",
         [](Catalogue& c) { c.Piece(1, EquipmentType::Boots).StatBonuses[3].reset(); },
         {"E: Equipment 'Set1_Boots' must define one Main Stat and exactly five Sub Stats."}},
        {"an empty entry",
         [](Catalogue& c) { c.database.equipmentConfigs.push_back(nullptr); },
         {"E: EquipmentDatabase contains a null definition."}},
        {"a piece of no set",
         [](Catalogue& c) { c.Piece(0, EquipmentType::Amulet).SetType = EquipmentSetType::None; },
         {"W: Equipment 'Set0_Amulet' has no SetType and cannot contribute to a set bonus.",
          "E: Set Undying is missing the Amulet definition."}},
        {"a set of five slots",
         [](Catalogue& c) { c.database.equipmentConfigs.erase(c.database.equipmentConfigs.begin() + 16); },
         {"E: Set Fortune is missing the Ring definition."}},
        {"two pieces for one slot",
         [](Catalogue& c) { c.Piece(1, EquipmentType::HeadArmor).EquipmentType = EquipmentType::Ring; },
         {"E: Set BloodReaper has more than one definition for slot Ring.",
          "E: Set BloodReaper is missing the HeadArmor definition."}},
        {"a set without pieces",
         [](Catalogue& c) { c.database.equipmentConfigs.resize(12); },
         {"E: Set Fortune has no equipment definitions."}},
        {"19.99999 % taken for 20 %",
         [](Catalogue& c) { c.rarity.rarityDefinitions[2].MainStatBonusPercent = 19.99999f; },
         {}},
        {"21 % for 20 %",
         [](Catalogue& c) { c.rarity.rarityDefinitions[2].MainStatBonusPercent = 21; },
         {"E: Rarity Rare must be +20% Main Stat and unlock 2 Sub Stat(s) per SDD."}},
        {"a sub-stat too many",
         [](Catalogue& c) { c.rarity.rarityDefinitions[3].UnlockedSubStatCount = 4; },
         {"E: Rarity Epic must be +30% Main Stat and unlock 3 Sub Stat(s) per SDD."}},
        {"a rarity without a row",
         [](Catalogue& c) { c.rarity.rarityDefinitions.pop_back(); },
         {"E: Rarity config is missing Mythic."}},
        {"no cost rounding",
         [](Catalogue& c) { c.progression.CostRounding = EquipmentCostRounding::Unset; },
         {"E: Equipment progression is unresolved: GD must select Max Slot Level and cost rounding before "
          "Upgrade is enabled."}},
        {"a free first upgrade",
         [](Catalogue& c) { c.progression.BaseUpgradeCost = 0; },
         {"E: Equipment progression is unresolved: GD must select Max Slot Level and cost rounding before "
          "Upgrade is enabled."}},
        {"another growth",
         [](Catalogue& c) { c.progression.SlotLevelGrowthPercent = 6.5f; },
         {"W: Slot-level growth is 6.5%, not the current SDD default of 5%."}},
        {"a set without its row",
         [](Catalogue& c) { c.sets.setDefinitions.erase(c.sets.setDefinitions.begin()); },
         {"E: Set config is missing Undying."}},
        {"a blank title",
         [](Catalogue& c) { c.sets.setDefinitions[1]->NameKey = "  "; },
         {"E: Set BloodReaper is missing its inventory title I2 key."}},
        {"five pieces required",
         [](Catalogue& c) { c.sets.setDefinitions[2]->RequiredPieces = 5; },
         {"E: Set Fortune must require exactly 4 pieces per SDD."}},
        {"another set's effect",
         [](Catalogue& c) {
             // The effect is a valid one but belongs to Undying, so the check is on the pairing.
             // The message names the effect found, not the one expected.
             c.sets.setDefinitions[1]->EffectType = EquipmentSetEffectType::ReviveOnLethalDamage;
         },
         {"E: Set BloodReaper has incorrect effect type ReviveOnLethalDamage."}},
        {"no level 6 row",
         [](Catalogue& c) { c.sets.setDefinitions[2]->LevelEffects.pop_back(); },
         {"E: Set Fortune is missing a level 6 effect row."}},
        {"a row without revives",
         [](Catalogue& c) { c.sets.setDefinitions[0]->LevelEffects[2].MaxRevivesPerRun = 0; },
         {"E: Set Undying level 3 has unresolved GD effect values."}},
        {"no looks", [](Catalogue& c) { c.visuals.sets.clear(); }, {"W: EquipmentVisualConfig has no sets."}},
        {"boots of one part",
         [](Catalogue& c) { c.Look(0, EquipmentType::Boots).RendererParts.pop_back(); },
         {"W: EquipmentVisualConfig Undying/Boots needs 2 part(s) for EnvironmentHeroEquipment."}},
        {"a ring of three parts",
         [](Catalogue& c) {
             // The Ring starts with one part and ends with three. The required number is a
             // minimum, so surplus parts bring no finding.
             c.Look(0, EquipmentType::Ring).RendererParts.push_back(Catalogue::Part());
             c.Look(0, EquipmentType::Ring).RendererParts.push_back(Catalogue::Part());
         },
         {}},
        {"a part without mesh and a missing part",
         [](Catalogue& c) {
             // Part 0 loses its mesh and part 1 becomes null, and both give the same text. The
             // null part still counts towards the two that HandArmor needs, so there is no warning
             // about the number of parts.
             c.Look(1, EquipmentType::HandArmor).RendererParts[0]->Mesh.reset();
             c.Look(1, EquipmentType::HandArmor).RendererParts[1].reset();
         },
         {"W: EquipmentVisualConfig BloodReaper/HandArmor has an incomplete mesh/material part.",
          "W: EquipmentVisualConfig BloodReaper/HandArmor has an incomplete mesh/material part."}},
        {"a look without parts",
         [](Catalogue& c) { c.Look(2, EquipmentType::HeadArmor).RendererParts.clear(); },
         {"W: EquipmentVisualConfig Fortune/HeadArmor has no mesh/material parts."}},
        {"a repeated and an empty slot look",
         [](Catalogue& c) {
             // The Amulet look is gone after this, but unlike a missing piece in the database that
             // brings no finding of its own.
             c.Look(2, EquipmentType::Amulet).EquipmentType = EquipmentType::Ring;
             c.visuals.sets[2]->Equipment.push_back(nullptr);
         },
         {"E: EquipmentVisualConfig set Fortune repeats Ring.",
          "E: EquipmentVisualConfig set Fortune contains a null equipment entry."}},
        {"a repeated set of no set, an empty set look and a null one",
         [](Catalogue& c) {
             // A default set look has SetType None and no entries. The same object goes in twice:
             // the first gives two findings, the second puts the duplicate error ahead of the same
             // two, and the null pointer adds the sixth.
             auto none = std::make_shared<EquipmentSetVisual>();
             c.visuals.sets.push_back(none);
             c.visuals.sets.push_back(none);
             c.visuals.sets.push_back(nullptr);
         },
         {"E: EquipmentVisualConfig contains a set with SetType None.",
          "W: EquipmentVisualConfig set None has no equipment entries.",
          "E: EquipmentVisualConfig contains duplicate set None.",
          "E: EquipmentVisualConfig contains a set with SetType None.",
          "W: EquipmentVisualConfig set None has no equipment entries.",
          "E: EquipmentVisualConfig contains a null set."}},
    };
    for (const Case& c : cases) {
        Catalogue catalogue;
        c.breakIt(catalogue);
        const EquipmentCatalogValidationReport report = catalogue.Validate();
        EXPECT_EQ(Findings(report), c.findings) << c.what;
        // Worked out from the expected lines and not from the report, so IsValid() is checked on
        // its own. Reading f[0] is fine because each expected line starts with E or W.
        const bool anyError =
            std::ranges::any_of(c.findings, [](const std::string& f) { return f[0] == 'E'; });
        EXPECT_EQ(report.IsValid(), !anyError) << c.what << ": warnings alone leave it valid";
    }
}

// Comparing with an empty list is stricter than IsValid(): a mere warning, such as a look without
// parts, fails this test too.
TEST(EquipmentCatalogValidatorTest, TheShippedCatalogueIsValid) {
    engine::TestHost host;
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    // The callback answers each name with a mesh that has no data, so mesh files are not read
    // through it. Catalogue::Part() shows that the validator accepts such a mesh.
    LoadEquipmentContent(*holder, OSTIV_CONTENT_DIR, [](std::string_view name) {
        return std::make_shared<engine::Mesh>(std::string(name), std::vector<std::string>{},
                                              engine::Bounds{});
    });
    const EquipmentCatalogValidationReport report = EquipmentCatalogValidator::Validate(
        holder->EquipmentDatabase.get(), holder->EquipmentRarityConfig.get(),
        holder->EquipmentProgressionConfig.get(), holder->EquipmentSetConfig.get(),
        holder->EquipmentVisualConfig.get());
    EXPECT_EQ(Findings(report), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
