#include <gtest/gtest.h>

#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "run/environment_control.h"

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

}  // namespace
}  // namespace game
