/*
 * Checks that the table of skill kinds, the configuration classes, the logic factory and the
 * display names agree with each other. The first test writes a database with one entry per table
 * row and follows each row from JSON to configuration to logic. The second reads the shipped
 * database both as plain JSON and through the loader, and compares the two entry by entry. No
 * template library is passed, as these checks concern kinds and not effects.
 */
#include "skills/framework/skill_type.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/test_host.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_database_so.h"
#include "skills/framework/skill_display_text.h"
#include "skills/framework/skill_logic_factory.h"

namespace game {
namespace {

// Each row's configuration class loads as a configuration of the row's kind, and the factory makes a logic
// of that kind; names and text keys come from the row.
TEST(SkillTypeTest, EveryKindLoadsItsConfigurationAndMakesItsLogic) {
    // Pins the size of the table, so adding or removing a kind has to be done here as well.
    ASSERT_EQ(SkillKinds().size(), 25u);
    engine::TestHost host;
    nlohmann::json entries = nlohmann::json::array();
    // The entry gives the class name and no SkillType, so the type checked below can only come
    // from the class. The nested braces make an object of one key, not an array.
    for (const SkillKind& kind : SkillKinds()) entries.push_back({{"Type", kind.configurationClass}});
    std::ofstream(host.dataFolder() / "SkillDatabase.json") << nlohmann::json{{"Skills", entries}}.dump();
    const std::shared_ptr<SkillDatabaseSO> loaded = SkillDatabaseSO::Load(host.dataFolder(), nullptr);
    ASSERT_TRUE(loaded);
    // Has to hold before the loop, which pairs row and loaded skill by index and so relies on the
    // loader keeping the order.
    ASSERT_EQ(loaded->Skills().size(), SkillKinds().size());
    for (size_t index = 0; index < SkillKinds().size(); ++index) {
        const SkillKind& kind = SkillKinds()[index];
        SCOPED_TRACE(std::string(kind.name));
        EXPECT_EQ(loaded->Skills()[index]->SkillType, kind.type) << "the class sets its own kind";
        const std::unique_ptr<SkillBaseLogic> logic = SkillLogicFactory::Get(kind.type);
        ASSERT_NE(logic, nullptr);
        EXPECT_EQ(logic->type, kind.type);
        EXPECT_EQ(SkillTypeName(kind.type), kind.name);
        // Compares addresses: the lookup returns the table's own row.
        EXPECT_EQ(FindSkillKind(kind.type), &kind);
        EXPECT_EQ(SkillDisplayText::NameKey(kind.type), kind.nameKey);
    }
    // Each row gave a logic above, so equal counts leave no room for an extra key.
    EXPECT_EQ(SkillLogicFactory::Keys().size(), SkillKinds().size()) << "no logic outside the table";
    EXPECT_EQ(SkillTypeName(SkillType::None), "None");
    // 26 is cast in to stand for a number that no kind has; the name lookup answers it instead of
    // failing.
    EXPECT_EQ(SkillTypeName(static_cast<SkillType>(26)), "Unknown");
    EXPECT_EQ(FindSkillKind(SkillType::None), nullptr);
    // A literal key, because the loop only compares the lookup with the table and would accept a
    // wrong key in the row itself.
    EXPECT_EQ(SkillDisplayText::NameKey(SkillType::Volley), "ui_hero_scarf_skill_2");
    EXPECT_EQ(SkillDisplayText::NameKey(SkillType::Engetsu), "");
}

// Every entry the game ships names a kind's class and loads as that kind, with its logic.
TEST(SkillTypeTest, EveryKindInTheShippedContentResolves) {
    std::ifstream file(std::filesystem::path(OSTIV_CONTENT_DIR) / "SkillDatabase.json");
    const nlohmann::json content = nlohmann::json::parse(file);
    const std::shared_ptr<SkillDatabaseSO> shipped = SkillDatabaseSO::Load(OSTIV_CONTENT_DIR, nullptr);
    ASSERT_TRUE(shipped);
    const nlohmann::json& entries = content.at("Skills");
    ASSERT_EQ(shipped->Skills().size(), entries.size()) << "no entry is left out";
    for (size_t index = 0; index < entries.size(); ++index) {
        const std::string className = entries[index].at("Type").get<std::string>();
        SCOPED_TRACE(className);
        const BaseAbilities& skill = *shipped->Skills()[index];
        const SkillKind* kind = FindSkillKind(skill.SkillType);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->configurationClass, className);
        EXPECT_TRUE(SkillLogicFactory::Has(skill.SkillType));
        // If two entries had the same kind, GetSkill could return only one of them, and this
        // comparison would fail for the other.
        EXPECT_EQ(shipped->GetSkill(skill.SkillType).get(), &skill) << "one entry per kind";
    }
}

}  // namespace
}  // namespace game
