#include <gtest/gtest.h>

#include <vector>

#include "engine/content/template_library.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

TEST(ArenaTemplateTest, TheContentArenaHasEveryPartAndItsSpawnPointsLieInsideItsBounds) {
    engine::TestHost host;
    engine::ComponentTypes types;
    EnvironmentControl::RegisterComponentTypes(types);
    engine::TemplateLibrary library(std::move(types));
    const engine::TemplateLibrary::LoadReport report =
        library.LoadFolder(OSTIV_CONTENT_DIR "/ArenaTemplates");
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();

    engine::GameObject* object =
        library.Instantiate("Arena", engine::Vector3(0.0f), engine::IdentityRotation());
    ASSERT_NE(object, nullptr);
    auto* arena = object->GetComponent<EnvironmentControl>();
    ASSERT_NE(arena, nullptr);
    host.Step();

    ASSERT_TRUE(arena->mapContainer && arena->playerSpawnPoint && arena->playerAttackRange);
    EXPECT_TRUE(arena->mapContainer->IsChildOf(object->transform())) << "links point into the copy";
    EXPECT_EQ(arena->petSlots.size(), static_cast<size_t>(EnvironmentControl::kPetSlotCount));
    EXPECT_GT(arena->AttackRangeVisualRadius(), 0.0f);
    for (PlayerStatusEffectType type :
         {PlayerStatusEffectType::Frozen, PlayerStatusEffectType::Bleeding, PlayerStatusEffectType::Wilted,
          PlayerStatusEffectType::Poison, PlayerStatusEffectType::Burning}) {
        EXPECT_NE(arena->GetPlayerStatusEffectVfx(type), nullptr) << static_cast<int>(type);
    }

    engine::Bounds bounds;
    ASSERT_TRUE(arena->TryGetCombatBounds(bounds));
    ASSERT_FALSE(arena->enemySpawnPoints.empty());
    for (const auto& point : arena->enemySpawnPoints) {
        ASSERT_TRUE(point);
        EXPECT_TRUE(point->transform()->IsChildOf(object->transform()));
        EXPECT_TRUE(bounds.Contains(point->transform()->position())) << point->gameObject()->name();
    }
    EXPECT_TRUE(bounds.Contains(arena->playerSpawnPoint->position()));
}

TEST(ArenaTemplateTest, TheContentArenasFloatingLabelsTurnWithTheCamera) {
    engine::TestHost host;
    auto* camera = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
    camera->transform()->SetRotation(engine::VectorMath::Euler(40.0f, 25.0f, 0.0f));
    engine::Camera::SetMain(camera);
    engine::ComponentTypes types;
    EnvironmentControl::RegisterComponentTypes(types);
    engine::TemplateLibrary library(std::move(types));
    ASSERT_TRUE(library.LoadFolder(OSTIV_CONTENT_DIR "/ArenaTemplates").errors.empty());
    engine::GameObject* object =
        library.Instantiate("Arena", engine::Vector3(0.0f), engine::IdentityRotation());
    ASSERT_NE(object, nullptr);
    auto* arena = object->GetComponent<EnvironmentControl>();
    ASSERT_NE(arena, nullptr);
    host.Step();
    // Shown labels are active: show every slot, then let the run's frame turn them.
    std::vector<engine::Transform*> slots;
    for (const ItemCollectedRuntime& slot : arena->ItemCollectedRuntimes())
        slots.push_back(slot.Transform.Get());
    for (const ItemCollectedRuntime& slot : arena->HeroHealingRuntimes())
        slots.push_back(slot.Transform.Get());
    ASSERT_EQ(slots.size(), 7u);
    for (engine::Transform* slot : slots) slot->gameObject()->SetActive(true);
    GameplayManager::OnUpdateEvent.Invoke(0.016f);
    const engine::Vector3 view = camera->transform()->rotation() * engine::VectorMath::Forward;
    for (const engine::Transform* slot : slots) {
        const engine::Vector3 facing = slot->rotation() * engine::VectorMath::Forward;
        EXPECT_NEAR(glm::length(facing - view), 0.0f, 1e-4f) << slot->gameObject()->name();
    }
}

}  // namespace
}  // namespace game
