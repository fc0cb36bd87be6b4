/*
 * Checks what an enemy shows when it is hit, killed, stunned and reset. Build makes a fresh enemy
 * from the fields a test wires and leaves its object in root; the tests then damage or stun it
 * directly and read back which child objects are active and, for particles, the recorded calls.
 * Particle checks compare the whole call log in order, so an additional call fails them as surely
 * as a missing one. The stun tests also need a template library and a game-feel configuration,
 * which their fixture sets up before any enemy exists.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/presentation/game_feel_config_so.h"
#include "enemies/states/enemy_reaction_states.h"
#include "enemy_test_rig.h"
#include "engine/content/template_library.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/sprite_renderer.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::ParticleCall;
using engine::Vector3;
using testing::EnemyRig;

constexpr ParticleCall kStopAndClear{ParticleCall::Kind::StopAndClear};
constexpr ParticleCall kPlay{ParticleCall::Kind::Play};
constexpr ParticleCall kClear{ParticleCall::Kind::Clear};
// Registered with the run's speed, at speed 1 without a run.
constexpr ParticleCall kRunSpeed{ParticleCall::Kind::SetSimulationSpeed, 1};

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* child = GameObject::Create(name);
    child->SetParent(parent, false);
    return child;
}

engine::ParticleSystem* ParticlesOn(GameObject* object) {
    return object->AddComponent<engine::ParticleSystem>();
}

// An enemy whose template fields are set before its creation hook runs, then initialised as a spawn does.
class EnemyVisualsTest : public ::testing::Test {
protected:
    // The callable gets the enemy while its object is still inactive, so anything it adds or binds
    // is in place when activation follows. Each call overwrites root without destroying the
    // previous enemy, so in tests that loop over rows root refers to the latest one only.
    template <class Wire>
    BasicEnemy* Build(Wire wire) {
        root = GameObject::Create("Enemy");
        root->SetActive(false);
        auto* collider = root->AddComponent<CustomCylinderCollider>();
        BasicEnemy* enemy = root->AddComponent<BasicEnemy>();
        enemy->customCollider.SetTarget(collider);
        wire(*enemy);
        root->SetActive(true);
        enemy->Init(&config, 1.5f);
        enemy->ResetToBase();
        return enemy;
    }

    // Declared first because it holds the host: it is built before any object the tests create and
    // outlives the other members.
    EnemyRig rig;
    // Ten health lets the hits of 1 leave the enemy standing, while the hit of 100 kills it at
    // once.
    EnemyConfigs config = EnemyRig::Config(10);
    GameObject* root = nullptr;
};

TEST_F(EnemyVisualsTest, TheHitEffectTemplateIsUsedWhenUnderTheEnemyAndCopiedUnderItOtherwise) {
    for (const bool underEnemy : {true, false}) {
        GameObject* outside = nullptr;
        GameObject* own = nullptr;
        BasicEnemy* enemy = Build([&](BasicEnemy& e) {
            if (underEnemy) {
                own = Child(e.gameObject(), "Hit");
                ParticlesOn(own);
                e.hitVfxPrefab.SetTarget(own);
            } else {
                outside = GameObject::Create("Hit");
                // A position away from zero, so that the zero local position expected below shows
                // the copy was moved to the enemy's origin and did not keep the template's place.
                outside->transform()->SetLocalPosition(Vector3(3, 4, 5));
                ParticlesOn(outside);
                e.hitVfxPrefab.SetTarget(outside);
            }
        });
        GameObject* instance = enemy->HitVfxInstance();
        ASSERT_NE(instance, nullptr) << underEnemy;
        // One child in both cases: the enemy's own effect is not duplicated, and an outside
        // template yields a single copy.
        EXPECT_EQ(root->transform()->childCount(), 1) << underEnemy;
        EXPECT_TRUE(instance->transform()->IsChildOf(root->transform()));
        EXPECT_EQ(instance->name(), "Hit");
        EXPECT_FALSE(instance->activeSelf()) << "stopped at set-up";
        if (underEnemy) {
            EXPECT_EQ(instance, own);
        } else {
            EXPECT_NE(instance, outside);
            EXPECT_EQ(instance->transform()->localPosition(), Vector3(0.0f));
        }
    }
}

TEST_F(EnemyVisualsTest, EachHitRestartsTheHitEffectAndDeathRestartsTheDeathEffect) {
    engine::ParticleSystem* hit = nullptr;
    engine::ParticleSystem* death = nullptr;
    BasicEnemy* enemy = Build([&](BasicEnemy& e) {
        GameObject* hitObject = Child(e.gameObject(), "Hit");
        hit = ParticlesOn(hitObject);
        e.hitVfxPrefab.SetTarget(hitObject);
        GameObject* deathObject = Child(e.gameObject(), "Death");
        // Starts hidden, so finding it active after the kill shows that death switched it on.
        deathObject->SetActive(false);
        death = ParticlesOn(deathObject);
        e.deathVfx.SetTarget(deathObject);
    });
    enemy->ApplyImmediateDamage(1, false);
    enemy->ApplyImmediateDamage(1, false);
    EXPECT_TRUE(enemy->HitVfxInstance()->activeSelf());
    // The first two calls come before the hits; after them each hit adds a stop-and-clear and a
    // play, so two hits give 2 + 2 × 2 = 6 entries.
    EXPECT_EQ(hit->Calls(), (std::vector<ParticleCall>{kStopAndClear, kRunSpeed, kStopAndClear, kPlay,
                                                       kStopAndClear, kPlay}));

    enemy->ApplyImmediateDamage(100, false);
    ASSERT_TRUE(enemy->IsDying());
    EXPECT_TRUE(enemy->deathVfx->activeSelf());
    EXPECT_EQ(death->Calls(), (std::vector<ParticleCall>{kRunSpeed, kClear, kPlay}));

    root->SetActive(false);  // the disable hook stops the hit effect
    EXPECT_FALSE(enemy->HitVfxInstance()->activeSelf());
    EXPECT_EQ(hit->Calls().back(), kStopAndClear);
}

TEST_F(EnemyVisualsTest, DeathHidesTheBotModelOrTheBodyAndTheNextLifeShowsItAgain) {
    struct Row {
        const char* name;
        bool legacy;
        bool botAnimator;
        bool botRoot;
        // Which object death hides: "" none, else the child's name.
        const char* hidden;
    };
    // Body is bound as the death visual in every row, so the rows show what takes precedence over
    // it. A bot root wins over the bot animator's object: in the last row both exist and Bot must
    // stay visible. A legacy root without a bot animator leaves even Body showing.
    const Row rows[] = {
        {"no binding: the body", false, false, false, "Body"},
        {"legacy only, no bot animator: nothing", true, false, false, ""},
        {"bot animator: its object", true, true, false, "Bot"},
        {"bot root given: that root", false, true, true, "BotRoot"},
    };
    for (const Row& row : rows) {
        auto controller = testing::EnemyController();
        BasicEnemy* enemy = Build([&](BasicEnemy& e) {
            e.deathVisual.SetTarget(Child(e.gameObject(), "Body"));
            if (row.legacy) e.legacyVisualRoot.SetTarget(Child(e.gameObject(), "Legacy"));
            if (row.botRoot) e.botVisualRoot.SetTarget(Child(e.gameObject(), "BotRoot"));
            if (row.botAnimator) {
                e.botAnimator.SetTarget(Child(e.gameObject(), "Bot")->AddComponent<engine::anim::Animator>());
                e.botAnimatorController = controller;
            }
        });
        // The legacy model is already hidden before any damage, which is why the search after
        // death leaves it out.
        if (row.legacy) {
            EXPECT_FALSE(root->transform()->Find("Legacy")->gameObject()->activeSelf()) << row.name;
        }
        if (row.botAnimator) {
            EXPECT_EQ(enemy->botAnimator->controller(), controller) << row.name;
        }

        enemy->ApplyImmediateDamage(100, false);
        ASSERT_TRUE(enemy->IsDying()) << row.name;
        // Collects every hidden candidate, so hiding a second object fails the row too. Children
        // that the row did not create are skipped.
        std::vector<std::string> hidden;
        for (const char* name : {"Body", "Bot", "BotRoot"}) {
            const engine::Transform* child = root->transform()->Find(name);
            if (child != nullptr && !child->gameObject()->activeSelf()) hidden.emplace_back(name);
        }
        // An empty name has to become an empty list; a list holding one empty string would not
        // match.
        EXPECT_EQ(hidden,
                  row.hidden[0] == 0 ? std::vector<std::string>{} : std::vector<std::string>{row.hidden})
            << row.name;

        enemy->ResetToBase();
        if (row.hidden[0] != 0) {
            EXPECT_TRUE(root->transform()->Find(row.hidden)->gameObject()->activeSelf()) << row.name;
        }
    }
}

// The stun marker's template held with the enemy templates, and the game-feel configuration naming it.
class StunMarkerTest : public EnemyVisualsTest {
protected:
    // The template's own position and scale are neither zero nor uniform, so each expected value
    // shows both parts: x is 0.3 + 0.1 = 0.4, and the scale is 2.5 × (1, 2, 1) = (2.5, 5, 2.5).
    StunMarkerTest() {
        auto library = std::make_shared<engine::TemplateLibrary>(engine::ComponentTypes{});
        library->Load(
            nlohmann::json{
                {"controllers", nlohmann::json::array()},
                {"templates", {{{"name", "Stun"}, {"position", {0.3, 0.5, 0}}, {"scale", {1, 2, 1}}}}}},
            "stun");
        GameObject::Create("gameplay")->AddComponent<GameplayManager>()->enemyTemplates = library;
        auto feel = std::make_shared<GameFeelConfigSO>();
        feel->StunVfxTemplate = "Stun";
        feel->StunVfxOffset = Vector3(0.1f, 2.2f, 0.0f);
        feel->StunVfxScale = 2.5f;
        GameObject::Create("config")->AddComponent<ConfigHolder>()->GameFeelConfig = feel;
    }
};

TEST_F(StunMarkerTest, TheMarkerFloatsAtTheTopOfTheVisibleBodyOrAtTheTemplatesHeight) {
    struct Row {
        const char* name;
        float enemyScale;
        bool sprite;
        bool spriteEnabled;
        float expectedY;
    };
    // Heights are in the enemy's local space. The sprite is centred at 1 with its top at 1.5, so
    // the marker sits at 1.5 + 2.2 = 3.7. At scale 2 the top is at 3 in the world, which divided
    // by 2 is 1.5 again. Without an enabled sprite the template's 0.5 is used, giving 2.7.
    const Row rows[] = {
        {"no renderer: the template's height", 1, false, false, 0.5f + 2.2f},
        {"a disabled sprite does not count", 1, true, false, 0.5f + 2.2f},
        {"sprite top 1.5", 1, true, true, 1.5f + 2.2f},
        {"scaled enemy: top 3 at scale 2", 2, true, true, 1.5f + 2.2f},
    };
    for (const Row& row : rows) {
        BasicEnemy* enemy = Build([&](BasicEnemy& e) {
            e.transform()->SetLocalScale(Vector3(row.enemyScale));
            if (!row.sprite) return;
            GameObject* body = Child(e.gameObject(), "Body");
            body->transform()->SetLocalPosition(Vector3(0, 1, 0));
            auto* sprite = body->AddComponent<engine::SpriteRenderer>();
            sprite->SetSprite("body");
            sprite->SetEnabled(row.spriteEnabled);
        });
        ASSERT_TRUE(enemy->ApplyStun(0.2f)) << row.name;
        GameObject* marker = enemy->StunVfxInstance();
        ASSERT_NE(marker, nullptr) << row.name;
        EXPECT_TRUE(marker->activeSelf()) << row.name;
        const Vector3 position = marker->transform()->localPosition();
        EXPECT_NEAR(position.x, 0.4f, 1e-4f) << row.name;
        EXPECT_NEAR(position.y, row.expectedY, 1e-4f) << row.name;
        // The enemy's scale does not enter the marker's local scale, so the row at scale 2 expects
        // the same value.
        EXPECT_EQ(marker->transform()->localScale(), Vector3(2.5f, 5.0f, 2.5f)) << row.name;

        // Ten frames of 0.05 s, well past the 0.2 s stun.
        rig.Run(enemy, 0.5f);
        EXPECT_FALSE(enemy->IsStunned()) << row.name;
        EXPECT_FALSE(marker->activeSelf()) << "hidden when the stun ends: " << row.name;
        ASSERT_TRUE(enemy->ApplyStun(0.2f));
        EXPECT_EQ(enemy->StunVfxInstance(), marker) << "made once: " << row.name;
        // No frame runs after the second stun, so it is the reset itself that must hide the
        // marker.
        enemy->ResetToBase();
        EXPECT_FALSE(marker->activeSelf()) << row.name;
    }
}

}  // namespace
}  // namespace game
