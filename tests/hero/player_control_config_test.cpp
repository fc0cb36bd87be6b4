/*
 * Checks what the hero takes from its configuration and its scene objects: the config entry found
 * by id, the weapon logic made for its type, the projectile origin, the turning of the visual and
 * the damage flash. The fixture puts a database with one hero, id 7, into a ConfigHolder and
 * builds a hero with a separate visual child, so that a turn of the visual can be told from a turn
 * of the root. Tests set the hero's public fields directly, then call it, step the host or invoke
 * the global events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "core/game_event_bus.h"
#include "engine/fx/material.h"
#include "engine/fx/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/logic/hero_logic_factory.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"

namespace game {
namespace {

// Where the local rotation turns the forward direction.
engine::Vector3 FacingOf(const engine::Transform& transform) {
    return transform.localRotation() * engine::Vector3(0, 0, 1);
}

// Compares directions instead of quaternions, because a quaternion and its negative describe the
// same rotation.
void ExpectFacing(const engine::Transform& transform, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(glm::length(FacingOf(transform) - expected), 0.0f, 1e-4f) << what;
}

class PlayerControlConfigTest : public ::testing::Test {
protected:
    PlayerControlConfigTest() {
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->HeroDatabase = std::make_shared<HeroDatabaseSO>();
        holder->HeroDatabase->SetHeroes({std::make_shared<HeroData>(
            HeroData{.HeroID = 7, .LogicType = HeroLogicType::None, .DeathPresentationDuration = 2.5f})});
        object = engine::GameObject::Create("hero");
        visualObject = engine::GameObject::Create("visual");
        // The root stays unrotated in these tests; the turns are applied to this child.
        visualObject->transform()->SetParent(object->transform(), false);
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        hero->visual = visualObject->transform();
    }
    // These delegates are static and outlive the fixture, so handlers left in them would reach
    // into the next test.
    ~PlayerControlConfigTest() override {
        GameEventManager::OnHeroTakeDamageVfxStarted.Clear();
        GameEventManager::OnHeroTakeDamageVfxFinished.Clear();
    }

    // Quarter-second frames, so two steps make the half second of the smooth turn exactly.
    engine::TestHost host{{.frameSeconds = 0.25f}};
    ConfigHolder* holder = nullptr;
    engine::GameObject* object = nullptr;
    engine::GameObject* visualObject = nullptr;
    PlayerControl* hero = nullptr;
};

TEST(HeroLogicFactoryTest, MakesANewLogicOfTheAskedTypeOrNone) {
    EXPECT_FALSE(HeroLogicFactory::Has(HeroLogicType::None));
    EXPECT_EQ(HeroLogicFactory::Get(HeroLogicType::None), nullptr);
    // A number without an enumerator must give null as well.
    EXPECT_EQ(HeroLogicFactory::Get(static_cast<HeroLogicType>(99)), nullptr);
    // Walks the numbers from 1 to Ninja, so each number between them needs a logic. A type
    // numbered after Ninja is not covered until this bound is raised.
    for (int key = 1; key <= static_cast<int>(HeroLogicType::Ninja); ++key) {
        const auto type = static_cast<HeroLogicType>(key);
        std::unique_ptr<HeroBaseLogic> first = HeroLogicFactory::Get(type);
        ASSERT_NE(first, nullptr) << "every type but None has a logic: " << key;
        EXPECT_TRUE(HeroLogicFactory::Has(type)) << key;
        EXPECT_EQ(first->type, type);
        // The first object is still alive here, so its address cannot be reused and different
        // pointers prove different objects.
        EXPECT_NE(HeroLogicFactory::Get(type), first) << "a new object on every call";
    }
}

TEST_F(PlayerControlConfigTest, TheConfigurationIsFoundByIdAndKeptOnceFound) {
    EXPECT_EQ(hero->GetHeroConfig(), nullptr) << "hero 0 is not configured";
    EXPECT_EQ(hero->DeathPresentationDuration(), 1.0f);
    EXPECT_EQ(hero->EnsureLogic(), nullptr);
    // The failed lookup for id 0 must not be remembered, otherwise the new id would still give
    // null.
    hero->heroId = 7;
    const HeroConfig* config = hero->GetHeroConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->HeroID(), 7);
    EXPECT_EQ(hero->DeathPresentationDuration(), 2.5f);
    EXPECT_EQ(hero->EnsureLogic(), nullptr) << "no logic for None, and nothing kept";

    // The holder lets go of the old database here, so the config can live on only through what the
    // hero holds.
    holder->HeroDatabase = std::make_shared<HeroDatabaseSO>();
    EXPECT_EQ(hero->GetHeroConfig(), config) << "kept, and kept alive, after the database was replaced";
    EXPECT_EQ(hero->GetHeroConfig()->DeathPresentationDuration(), 2.5f);
}

TEST_F(PlayerControlConfigTest, ProjectilesLeaveFromTheSpawnPointTurnedWithTheVisual) {
    object->transform()->SetPosition({10, 0, 0});
    // A quarter turn about y takes forward from +z to +x, so distances ahead of the visual show up
    // in x.
    visualObject->transform()->SetLocalRotation(engine::VectorMath::AngleAxis(90, engine::Vector3(0, 1, 0)));
    engine::Vector3 at = hero->ProjectileSpawnPosition();
    // 0.45 ahead and 1 up from the root at (10, 0, 0).
    EXPECT_NEAR(at.x, 10.45f, 1e-5f) << "without spawn point: ahead of the visual and up";
    EXPECT_NEAR(at.y, 1.0f, 1e-5f);
    EXPECT_NEAR(at.z, 0.0f, 1e-5f);

    engine::GameObject* muzzle = engine::GameObject::Create("muzzle");
    muzzle->transform()->SetParent(object->transform(), false);
    muzzle->transform()->SetLocalPosition({0, 1, 2});
    hero->projectileSpawnPoint = muzzle->transform();
    at = hero->ProjectileSpawnPosition();
    // The local offset (0, 1, 2) turned with the visual becomes (2, 1, 0), which gives (12, 1, 0).
    // The muzzle's own world position would be (10, 1, 2), since the root is not turned.
    EXPECT_NEAR(at.x, 12.0f, 1e-5f) << "hung on the root, it turns with the visual";
    EXPECT_NEAR(at.y, 1.0f, 1e-5f);
    EXPECT_NEAR(at.z, 0.0f, 1e-5f);

    muzzle->transform()->SetParent(visualObject->transform(), false);
    // Under the visual, the world position already contains the visual's turn, so turning the
    // offset once more would move the point away from the muzzle.
    const engine::Vector3 world = muzzle->transform()->position();
    at = hero->ProjectileSpawnPosition();
    EXPECT_NEAR(glm::length(at - world), 0.0f, 1e-5f) << "elsewhere, its world position";

    hero->visual = nullptr;
    hero->projectileSpawnPoint = nullptr;
    // With neither visual nor spawn point the height of 1 remains, but no step ahead: z stays 0.
    EXPECT_EQ(hero->ProjectileSpawnPosition(), engine::Vector3(10, 1, 0));
}

TEST_F(PlayerControlConfigTest, TheVisualTurnsBackSmoothlyUnlessAPreviewTurnCancelsIt) {
    visualObject->transform()->SetLocalRotation(engine::VectorMath::AngleAxis(90, engine::Vector3(0, 1, 0)));
    hero->RotateToDefaultSmooth(0.5f);
    // A turn by zero degrees must not cancel the smooth one; the two steps below still carry it
    // through.
    hero->RotatePreviewYaw(0);
    host.Step();
    // The turn goes from 90 to 180 degrees, so halfway is 135, where sine and cosine are 0.707 and
    // -0.707.
    const float half = std::sqrt(0.5f);
    ExpectFacing(*visualObject->transform(), {half, 0, -half}, "halfway after a quarter second");
    host.Step();
    ExpectFacing(*visualObject->transform(), {0, 0, -1}, "exactly the default at the end");

    visualObject->transform()->SetLocalRotation(engine::IdentityRotation());
    hero->RotateToDefaultSmooth(0.5f);
    hero->RotatePreviewYaw(30);
    // Sine and cosine of 30 degrees: 0.5 and 0.866.
    const engine::Vector3 turned(0.5f, 0, std::sqrt(3.0f) / 2);
    ExpectFacing(*visualObject->transform(), turned, "turned by 30 degrees");
    // 0.75 s is longer than the 0.5 s turn, so a turn still running would have reached the default
    // by now.
    host.Step(3);
    ExpectFacing(*visualObject->transform(), turned, "the preview turn cancelled the smooth one");
}

TEST_F(PlayerControlConfigTest, TheBodyFlashesOnTheHudsEventsAndReturnsToTheMaterialsColour) {
    const engine::Vector4 body(0.2f, 0.4f, 0.6f, 1.0f);
    const engine::Vector4 red(1, 0, 0, 1);
    auto material = std::make_shared<engine::Material>("body", "");
    material->SetColor("_BaseColor", body);
    auto* renderer = visualObject->AddComponent<engine::Renderer>();
    renderer->SetSharedMaterials({material});
    hero->characterRenderer = renderer;
    hero->defaultColor = engine::Vector4(0.0f);
    // The renderer and the zero default have to be set before Init, which is where the default
    // colour is filled in.
    hero->Init({.RatePunch = 1, .Health = 100});
    EXPECT_EQ(hero->defaultColor, body) << "a zero default takes the material's colour";

    GameEventManager::OnHeroTakeDamageVfxStarted.Invoke(red);
    EXPECT_EQ(renderer->GetDrawnColor("_Color", 0), red);
    EXPECT_EQ(renderer->GetDrawnColor("_BaseColor", 0), red);
    EXPECT_EQ(material->GetColor("_BaseColor"), body) << "the shared material is untouched";
    GameEventManager::OnHeroTakeDamageVfxFinished.Invoke();
    EXPECT_EQ(renderer->GetDrawnColor("_BaseColor", 0), body);

    // Off, on and off again: a handler added once too often, or not removed, would survive the
    // last switch and paint the disabled body red.
    object->SetActive(false);
    object->SetActive(true);
    GameEventManager::OnHeroTakeDamageVfxStarted.Invoke(red);
    GameEventManager::OnHeroTakeDamageVfxFinished.Invoke();
    object->SetActive(false);
    GameEventManager::OnHeroTakeDamageVfxStarted.Invoke(red);
    EXPECT_EQ(renderer->GetDrawnColor("_BaseColor", 0), body) << "a disabled hero does not flash";
}

}  // namespace
}  // namespace game
