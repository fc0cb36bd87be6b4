/*
 * Checks that the shipped enemy templates are complete enough to fight and that an enemy lacking a
 * collider stays out of the registry. The first test loads the template folder, then walks the
 * enemy database and looks up each listed prefab name in the library, following the links from
 * enemy to collider, drop point, animator and clip events. The second feeds the library a small
 * document of its own, so it does not depend on the content folder. Both use a library that knows
 * the enemy component types before anything is loaded.
 */
#include "enemies/enemy_templates.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_animator.h"
#include "engine/anim/animator.h"
#include "engine/anim/state_name_hash.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "run/collision/custom_cylinder_collider.h"

namespace game {
namespace {

const std::filesystem::path kContent = OSTIV_CONTENT_DIR;

// A function, so that the fixture can hand a filled set of types to the library in its member
// initialiser.
engine::ComponentTypes EnemyTypes() {
    engine::ComponentTypes types;
    EnemyTemplates::RegisterComponentTypes(types);
    return types;
}

class EnemyTemplatesTest : public ::testing::Test {
protected:
    engine::TestHost host;
    engine::TemplateLibrary library{EnemyTypes()};
};

TEST_F(EnemyTemplatesTest, EveryEnemyKindHasATemplateThatCanFightAndAttackOnItsClip) {
    const engine::TemplateLibrary::LoadReport report =
        EnemyTemplates::Load(library, kContent / "EnemyTemplates");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    std::ifstream file(kContent / "EnemyDatabase.json");
    const nlohmann::json database = nlohmann::json::parse(file);
    // An empty list would let the loop below pass without checking a single kind.
    ASSERT_FALSE(database.at("EnemyPrefabs").empty());
    for (const nlohmann::json& entry : database.at("EnemyPrefabs")) {
        const std::string name = entry.at("EnemyPrefab").get<std::string>();
        SCOPED_TRACE(name);
        const engine::GameObject* root = library.Find(name);
        ASSERT_NE(root, nullptr);
        const auto* enemy = root->GetComponent<BaseEnemyControl>();
        ASSERT_NE(enemy, nullptr);
        ASSERT_NE(enemy->customCollider.Get(), nullptr);
        EXPECT_GT(enemy->customCollider->radius, 0.0f);
        ASSERT_NE(enemy->dropSpawnPoint.Get(), nullptr);
        EXPECT_NE(enemy->dropSpawnPoint.Get(), root->transform()) << "a drop point of its own";
        ASSERT_NE(enemy->enemyAnimator.Get(), nullptr);
        const auto* animator = enemy->enemyAnimator->gameObject()->GetComponent<engine::anim::Animator>();
        ASSERT_NE(animator, nullptr);
        const engine::anim::AnimatorControllerPtr& controller = animator->controller();
        ASSERT_NE(controller, nullptr);
        // FindState answers with an index, and a negative one means that the controller has no
        // such state.
        for (const char* state : {"Movement", "Attack", "Take Damage", "Die"})
            EXPECT_GE(controller->FindState(engine::StateNameToId(state)), 0) << state;
        const auto& states = controller->states();
        const auto& movement =
            states[static_cast<size_t>(controller->FindState(engine::StateNameToId("Movement")))];
        EXPECT_TRUE(movement.loop);
        const auto& attack =
            states[static_cast<size_t>(controller->FindState(engine::StateNameToId("Attack")))];
        EXPECT_GT(attack.length, 0.0f);
        // A single damage event, strictly between the start and the end of the clip, gives each
        // swing one moment at which it lands.
        ASSERT_EQ(attack.events.size(), 1u);
        EXPECT_EQ(attack.events[0].name, "OnEnemyNormalAttackDamage");
        EXPECT_GT(attack.events[0].normalizedTime, 0.0f);
        EXPECT_LT(attack.events[0].normalizedTime, 1.0f);
        EXPECT_GE(controller->FindParameter(engine::StateNameToId("attackspeed")), 0);
    }
}

TEST_F(EnemyTemplatesTest, ATemplateWithoutColliderIsReportedAndItsEnemyNeverRegistered) {
    // Created before the enemies are initialised, because Init is where they register.
    auto* registry = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
    const nlohmann::json document = nlohmann::json::parse(R"({"templates": [
        {"name": "Enemy_Fit", "components": [{"type": "BasicEnemy", "fields": {"customCollider": ""}},
                                             {"type": "CustomCylinderCollider"}]},
        {"name": "Enemy_Loose", "components": [{"type": "BasicEnemy"}]}]})");
    // Loading accepts both templates without an error; the missing collider is reported only by
    // the separate search below.
    ASSERT_TRUE(library.Load(document, "test").errors.empty());

    const std::vector<std::string> findings = EnemyTemplates::FindTemplatesWithoutCollider(library);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NE(findings[0].find("'Enemy_Loose'"), std::string::npos) << findings[0];

    for (const char* name : {"Enemy_Fit", "Enemy_Loose"}) {
        engine::GameObject* copy = library.Instantiate(name, {5.0f, 0.0f, 0.0f}, engine::IdentityRotation());
        ASSERT_NE(copy, nullptr);
        auto* enemy = copy->GetComponent<BaseEnemyControl>();
        enemy->Init(nullptr, 1.0f);
        // Both copies are placed and initialised alike, so the collider decides: the expected
        // value is true for Enemy_Fit and false for Enemy_Loose.
        EXPECT_EQ(registry->IsEnemyRegistered(enemy), std::string(name) == "Enemy_Fit") << name;
    }
}

}  // namespace
}  // namespace game
