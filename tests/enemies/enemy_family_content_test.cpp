/*
 * Checks the shipped enemy content against the code that reads it: class names must resolve to
 * component types and templates, template fields must reach the right members, and the roster must
 * use every status effect and way of flying. The first two tests need a test host and a template
 * library filled with the registered enemy types; the last reads the built-in config alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "config/builtin/builtin_content.h"
#include "config/enemy_config.h"
#include "enemies/enemy_templates.h"
#include "enemies/families/status_hitter_enemies.h"
#include "enemies/projectiles/enemy_bot_projectile.h"
#include "enemies/ranged/enemy_ranged_bot.h"
#include "engine/content/component_types.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

const std::filesystem::path kContent = OSTIV_CONTENT_DIR;

// Every stage enemy class content may name.
constexpr std::array kFamilyClasses = {
    "EnemyEliteBearkin",     "EnemyEliteBonescythe",  "EnemyEliteBrock",         "EnemyEliteChainmace",
    "EnemyEliteFishy",       "EnemyEliteHeartstone",  "EnemyEliteIcedbear",      "EnemyEliteKarik",
    "EnemyEliteLancer",      "EnemyEliteOrc",         "EnemyEliteRibbelly",      "EnemyEliteScorlion",
    "EnemyEliteScorpion",    "EnemyEliteSuccubus",    "EnemyEliteTusk",          "EnemyEliteTuskKnight",
    "EnemyEliteYeti",        "EnemyNormalArcher",     "EnemyNormalBonemage",     "EnemyNormalBrock",
    "EnemyNormalBug",        "EnemyNormalCleric",     "EnemyNormalCrabCannon",   "EnemyNormalCurtle",
    "EnemyNormalDreadfang",  "EnemyNormalEarWig",     "EnemyNormalFrogy",        "EnemyNormalFrostSpirit",
    "EnemyNormalGoblin",     "EnemyNormalHammerHead", "EnemyNormalHorning",      "EnemyNormalIceBat",
    "EnemyNormalIceWolf",    "EnemyNormalJungleMask", "EnemyNormalLanceSoldier", "EnemyNormalLavaGoblin",
    "EnemyNormalMagicStone", "EnemyNormalMagmatail",  "EnemyNormalMummy",        "EnemyNormalMushroom",
    "EnemyNormalMushroomV2", "EnemyNormalMusketeer",  "EnemyNormalNightprowler", "EnemyNormalRazorclaw",
    "EnemyNormalScorpion",   "EnemyNormalShrimpy",    "EnemyNormalSnake",        "EnemyNormalSoulwing",
    "EnemyNormalTusk",       "EnemyNormalTwinblade",  "EnemyNormalVespa"};

// Builds a fresh registry on each call, because a library takes one of its own while a test may
// also want one to look names up in.
engine::ComponentTypes EnemyTypes() {
    engine::ComponentTypes types;
    EnemyTemplates::RegisterComponentTypes(types);
    return types;
}

TEST(EnemyFamilyContentTest, EveryFamilyClassResolvesAndHasATemplateOfItsKind) {
    engine::TestHost host;
    const engine::ComponentTypes types = EnemyTypes();
    engine::TemplateLibrary library{EnemyTypes()};
    const engine::TemplateLibrary::LoadReport report =
        EnemyTemplates::Load(library, kContent / "EnemyTemplates");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    for (const char* name : kFamilyClasses) {
        SCOPED_TRACE(name);
        EXPECT_NE(types.Find(name), nullptr);
        // Enemy_NormalGoblin for EnemyNormalGoblin.
        const engine::GameObject* root = library.Find(std::string("Enemy_") + (name + 5));
        ASSERT_NE(root, nullptr);
        const auto* enemy = root->GetComponent<BaseEnemyControl>();
        ASSERT_NE(enemy, nullptr);
        // Only ranged enemies need a projectile and a point to fire it from, so other classes skip
        // these checks.
        if (const auto* ranged = dynamic_cast<const EnemyRangedBot*>(enemy)) {
            EXPECT_NE(ranged->projectilePrefab.Get(), nullptr);
            EXPECT_NE(ranged->projectileSpawnPoint.Get(), nullptr);
        }
    }
}

TEST(EnemyFamilyContentTest, AFamilysTemplateFieldsAreReadBesideTheContractsAndABadColourIsRefused) {
    engine::TestHost host;
    engine::TemplateLibrary library{EnemyTypes()};
    // The first template is valid and sets a few fields; the second gives its colour three numbers
    // instead of four.
    const nlohmann::json document = nlohmann::json::parse(R"({"templates": [
        {"name": "Enemy_EliteTusk", "components": [{"type": "EnemyEliteTusk", "fields": {
            "customCollider": "", "normalAttackStateName": "Stab", "dotDuration": 5,
            "poisonColor": [0.1, 0.2, 0.3, 1]}}, {"type": "CustomCylinderCollider"}]},
        {"name": "Enemy_BadColour", "components": [{"type": "EnemyEliteTusk", "fields": {
            "poisonColor": [0.1, 0.2, 0.3]}}]}]})");
    const engine::TemplateLibrary::LoadReport report = library.Load(document, "test");
    // Exactly one error, naming the bad template: the refusal must not take the valid one in the
    // same document with it.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("Enemy_BadColour"), std::string::npos) << report.errors[0];
    const engine::GameObject* root = library.Find("Enemy_EliteTusk");
    ASSERT_NE(root, nullptr);
    const auto* tusk = root->GetComponent<EnemyEliteTusk>();
    ASSERT_NE(tusk, nullptr);
    EXPECT_EQ(tusk->normalAttackStateName, "Stab");
    EXPECT_NE(tusk->customCollider.Get(), nullptr);
    // The document writes dotDuration and poisonColor flat on the component, while the class keeps
    // them nested inside poison.
    EXPECT_FLOAT_EQ(tusk->poison.dot.dotDuration, 5);
    EXPECT_FLOAT_EQ(tusk->poison.dot.dotDamagePerSecond, 1) << "a field left out keeps its default";
    EXPECT_EQ(tusk->poison.poisonColor, (Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST(EnemyFamilyContentTest, TheRosterUsesEveryStatusEffectAndEveryFlight) {
    const BuiltInContent content = BuiltInContent::Load(OSTIV_CONTENT_DIR);
    ASSERT_TRUE(content.EnemyDatabase);
    std::set<PlayerStatusEffectType> effects;
    std::set<std::string> flights;
    for (const auto& enemy : content.EnemyDatabase->Enemies) {
        ASSERT_TRUE(enemy);
        // A configured effect that is not active does not count as used.
        if (enemy->AttackStatusEffect.IsActive()) effects.insert(enemy->AttackStatusEffect.Effect);
        const EnemyProjectileAttackDefinition& shot = enemy->ProjectileAttackDefinition;
        if (!shot.Enabled) continue;
        // Aiming at a cached point is looked at first, so Homing is only considered for shots
        // without one, and an arc only for shots with one.
        if (shot.UseCachedTargetPosition) {
            flights.insert(shot.UseParabolicArc ? "lob" : "to the point");
        } else {
            flights.insert(shot.Homing ? "homing" : "straight");
        }
        // A splash is counted on top of the flight, so a single lob that splashes adds both "lob"
        // and "splash".
        if (shot.DealDamageOnReleaseInRadius) {
            EXPECT_TRUE(shot.UseCachedTargetPosition) << enemy->name << ": a splash lands on its point";
            flights.insert("splash");
        }
    }
    // Sets drop repeats, so these compare distinct kinds. Changing the last enemy that uses an
    // effect or a flight makes the test fail.
    EXPECT_EQ(effects.size(), 5u);
    EXPECT_EQ(flights, (std::set<std::string>{"homing", "lob", "splash", "straight", "to the point"}));
}

}  // namespace
}  // namespace game
