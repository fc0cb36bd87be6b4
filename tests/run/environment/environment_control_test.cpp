/*
 * Exercises the arena component in isolation: spawn points, combat bounds, maps, hero placement,
 * pet actors, the range ring and status effects. The fixture builds the arena inactive with only a
 * map container; a test sets the links it needs and then calls Wake, which activates the arena and
 * runs one frame. Several checks step the host again, because destruction and easing finish over
 * frames. Others deliberately do not, to show that a change takes effect at once.
 */
#include "run/environment_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/map_database.h"
#include "core/game_event_bus.h"
#include "enemies/registry_test_enemies.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "pets/pet_system.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::ParticleCall;
using engine::ParticleSystem;
using engine::Vector3;

// The position is local: relative to the parent when one is given, and a world position otherwise.
ParticleSystem* MakeEffect(const char* name, Vector3 at, engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name);
    if (parent != nullptr) object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPosition(at);
    return object->AddComponent<ParticleSystem>();
}

class EnvironmentControlTest : public ::testing::Test {
protected:
    // The arena wakes once its links are set, as an instantiated template does.
    EnvironmentControlTest() {
        GameObject* object = GameObject::Create("Arena");
        object->SetActive(false);
        arena = object->AddComponent<EnvironmentControl>();
        container = GameObject::Create("MapContainer");
        container->transform()->SetParent(object->transform(), false);
        arena->mapContainer.SetTarget(container->transform());
    }

    // Call this after setting the links a test relies on; a link set later misses whatever the
    // arena does on waking, such as hiding the status effects.
    void Wake() {
        arena->gameObject()->SetActive(true);
        host.Step();
    }

    // Members are built before the constructor body runs, so the host exists when the first object
    // is created.
    engine::TestHost host;
    EnvironmentControl* arena = nullptr;
    GameObject* container = nullptr;
};

TEST_F(EnvironmentControlTest, SpawnPointsComeInTurnSkippingMissingOnesAndReplayTheirEffect) {
    ParticleSystem* first = MakeEffect("first", {1, 0, 0});
    ParticleSystem* middle = MakeEffect("middle", {2, 0, 0});
    ParticleSystem* third = MakeEffect("third", {3, 0, 0});
    arena->enemySpawnPoints = {first, middle, third};
    Wake();
    // Destroyed after waking, so the list still has three entries and the middle one is now dead;
    // the turn has to pass over it.
    engine::DestroyImmediate(middle->gameObject());

    std::vector<float> order;
    for (int i = 0; i < 4; ++i) {
        Vector3 point;
        ASSERT_TRUE(arena->TryGetEnemySpawnPoint(point));
        order.push_back(point.x);
    }
    EXPECT_EQ(order, (std::vector<float>{1, 3, 1, 3}));
    // Two of the four turns fell on this point, and each clears the old particles before playing
    // again.
    EXPECT_EQ(first->Calls(), (std::vector<ParticleCall>{{ParticleCall::Kind::StopAndClear},
                                                         {ParticleCall::Kind::Play},
                                                         {ParticleCall::Kind::StopAndClear},
                                                         {ParticleCall::Kind::Play}}));

    // A new run starts again at the first point.
    Vector3 point;
    // This fifth turn lands on the first point, so without the reset the next would give x = 3.
    ASSERT_TRUE(arena->TryGetEnemySpawnPoint(point));
    arena->ResetForNewRun();
    ASSERT_TRUE(arena->TryGetEnemySpawnPoint(point));
    EXPECT_EQ(point.x, 1);

    // A list that shrank below the next turn's place goes on within it.
    arena->enemySpawnPoints = {third};
    // One turn was taken since the reset, so the next place is index 1, past the end of a list of
    // one.
    ASSERT_TRUE(arena->TryGetEnemySpawnPoint(point));
    EXPECT_EQ(point.x, 3);

    arena->enemySpawnPoints = {nullptr};
    // A non-zero start value shows that failure overwrites the output with zero.
    point = Vector3(5.0f);
    EXPECT_FALSE(arena->TryGetEnemySpawnPoint(point));
    EXPECT_EQ(point, Vector3(0.0f));
    EXPECT_EQ(arena->GetEnemySpawnPoint(), Vector3(0.0f));
}

TEST_F(EnvironmentControlTest, CombatBoundsFollowTheArenaPoseAndStopAKnockbackAtTheEdge) {
    // Begins with non-zero values to show that the refused call clears them. The arena has not
    // woken here, so its bounds can be read without that.
    engine::Bounds bounds{Vector3(1.0f), Vector3(1.0f)};
    EXPECT_FALSE(arena->TryGetCombatBounds(bounds));
    EXPECT_EQ(bounds.center, Vector3(0.0f));
    EXPECT_EQ(bounds.extents, Vector3(0.0f));

    arena->useCombatBounds = true;
    arena->combatBoundsCenter = {1, 0, 0};
    arena->transform()->SetPosition({10, 0, 0});
    arena->transform()->SetLocalScale(Vector3(2.0f));
    ASSERT_TRUE(arena->TryGetCombatBounds(bounds));
    // The scale of 2 doubles the half-size of 10 along x to 20.
    EXPECT_EQ(bounds.extents, Vector3(20, 5, 20));
    // The centre offset is scaled before the position is added: 10 + 1 * 2 = 12.
    EXPECT_EQ(bounds.center, Vector3(12, 0, 0));

    // An enemy near the box's edge pushed outwards stops on it; one pushed inwards goes the full way.
    arena->transform()->SetPosition(Vector3(0.0f));
    arena->transform()->SetLocalScale(Vector3(1.0f));
    arena->combatBoundsCenter = Vector3(0.0f);
    Wake();
    auto* gameplay = GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    gameplay->environmentControl = arena;
    BaseEnemyControl* nearEdge = testing::SpawnTestEnemy({8, 0, 0}, {});
    // The push points away from the given source, here the origin. From x = 8 a distance of 10
    // would end at 18, so the box edge at 10 stops it.
    nearEdge->ApplyKnockback(Vector3(0.0f), 10.0f);
    EXPECT_EQ(nearEdge->transform()->position(), Vector3(10, 0, 0));
    BaseEnemyControl* inside = testing::SpawnTestEnemy({-2, 0, 0}, {});
    // The source at x = -5 pushes towards positive x: -2 + 4 = 2, well inside the box.
    inside->ApplyKnockback(Vector3(-5, 0, 0), 4.0f);
    EXPECT_EQ(inside->transform()->position(), Vector3(2, 0, 0));
}

TEST_F(EnvironmentControlTest, MapsChangeOnlyWhenAnotherIsAskedFor) {
    auto database = std::make_shared<MapDatabaseSO>();
    auto meadow = std::make_shared<MapTemplate>(MapTemplate{"Map_Meadow"});
    auto cave = std::make_shared<MapTemplate>(MapTemplate{"Map_Cave"});
    database->_defaultMapTemplate = meadow;
    // Stage 4 alone has a map of its own; the other stages asked for below fall back to the
    // default.
    database->_stageMaps = {StageMapEntry{4, cave}};
    arena->mapDatabase = database;
    Wake();
    GameObject::Create("left over")->transform()->SetParent(container->transform(), false);

    arena->ChangeMapBG(4);
    GameObject* shown = arena->MapInstance();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), "Map_Cave");
    // Removed objects leave the container when the frame ends, so the children are counted after a
    // step.
    host.Step();
    EXPECT_EQ(container->transform()->childCount(), 1) << "everything else under the container went";
    arena->ChangeMapBG(4);
    EXPECT_EQ(arena->MapInstance(), shown);

    // A map given directly makes the next stage request reload, even for the same template.
    arena->ShowMapPrefab(cave);
    EXPECT_EQ(arena->MapInstance(), shown) << "the same template is already shown";
    arena->ShowMapPrefab(meadow);
    EXPECT_EQ(arena->CurrentMapStageId(), EnvironmentControl::kMapGivenDirectly);
    GameObject* given = arena->MapInstance();
    // Stage 1 resolves to the default, the very template already on show. The instance still
    // changes, because a map given directly does not count as any stage's map.
    arena->ChangeMapBG(1);
    EXPECT_NE(arena->MapInstance(), given);
    EXPECT_EQ(arena->CurrentMap(), meadow);

    // Without a map for the stage the old one stays; without a container nothing changes.
    database->_defaultMapTemplate = nullptr;
    // The entries were changed in place, so the lookup is reset before the next request.
    database->ResetLookup();
    GameObject* stage1 = arena->MapInstance();
    arena->ChangeMapBG(2);
    EXPECT_EQ(arena->MapInstance(), stage1);
    arena->mapContainer.SetTarget(nullptr);
    // Stage 4 still has a map in the database, so the missing container alone is what keeps the
    // old one.
    arena->ChangeMapBG(4);
    EXPECT_EQ(arena->MapInstance(), stage1);
}

TEST_F(EnvironmentControlTest, TheHeroStandsAtTheSpawnPointFacingItsWay) {
    GameObject* spawn = GameObject::Create("PlayerSpawnPoint");
    spawn->transform()->SetPosition({3, 0, 4});
    arena->playerSpawnPoint.SetTarget(spawn->transform());
    Wake();
    EXPECT_EQ(arena->SpawnPlayer(nullptr), nullptr);
    GameObject* notAHero = GameObject::Create("NotAHero");
    EXPECT_EQ(arena->SpawnPlayer(notAHero), nullptr);
    // The rejected copy goes when the frame ends, so the child count is read after a step.
    host.Step();
    EXPECT_EQ(spawn->transform()->childCount(), 0) << "the copy without a hero is dropped";

    auto* hero = GameObject::Create("Hero")->AddComponent<PlayerControl>();
    hero->transform()->SetPosition({1, 1, 1});
    hero->transform()->SetLocalRotation(engine::VectorMath::Euler(0, 90, 0));
    arena->RepositionPlayer(*hero);
    EXPECT_EQ(hero->transform()->parent(), spawn->transform());
    // Reparenting must also clear the hero's own offset; keeping his local (1, 1, 1) would put him
    // at (4, 1, 5).
    EXPECT_EQ(hero->transform()->position(), Vector3(3, 0, 4));
    EXPECT_EQ(hero->transform()->localRotation(), engine::IdentityRotation());

    // Without a spawn point the hero goes to the origin and keeps his parent.
    arena->playerSpawnPoint.SetTarget(nullptr);
    hero->transform()->SetPosition({1, 1, 1});
    arena->RepositionPlayer(*hero);
    EXPECT_EQ(hero->transform()->parent(), spawn->transform());
    // The origin is meant in world space: under a parent at (3, 0, 4) his local position becomes
    // (-3, 0, -4).
    EXPECT_EQ(hero->transform()->position(), Vector3(0.0f));
}

TEST_F(EnvironmentControlTest, PetActorsFollowTheEquippedPetsSlotBySlot) {
    // One pet id per slot, with 0 for none. The hook captures the list by reference, so editing an
    // entry changes what the next sync sees.
    std::vector<int> equipped = {0, 0, 0};
    int made = 0;
    EnvironmentControl::PetActors.wantedPetId = [&equipped](int slot) {
        return equipped[static_cast<size_t>(slot)];
    };
    EnvironmentControl::PetActors.createActor = [&made](int petId, engine::Transform&) -> GameObject* {
        if (petId == 99) return nullptr;  // a pet without an actor
        ++made;
        return GameObject::Create("Pet_" + std::to_string(petId));
    };
    // Two slot objects for three equipped pets, so the third index is valid but has nowhere to
    // stand.
    for (float x : {-2.0f, 2.0f}) {
        GameObject* slot = GameObject::Create("slot");
        slot->transform()->SetPosition({x, 0, -1});
        arena->petSlots.emplace_back(slot->transform());
    }
    Wake();
    EXPECT_EQ(arena->GetPetActor(-1), nullptr);
    EXPECT_EQ(arena->GetPetActor(3), nullptr);

    equipped = {5, 7, 8};
    // Sync is not called here, so the actors must appear through the event alone.
    PetSystem::Changed.Invoke();
    GameObject* second = arena->GetPetActor(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform()->position(), Vector3(2, 0, -1));
    EXPECT_EQ(arena->GetPetActor(2), nullptr) << "no slot object for the third pet";
    // A slot without an object falls back to the arena's own position.
    EXPECT_EQ(arena->GetPetSlotPosition(2), arena->transform()->position());

    // Unequipped, the actor goes; equipped again, a new one is made.
    equipped[1] = 0;
    arena->SyncPetActors();
    EXPECT_EQ(arena->GetPetActor(1), nullptr);
    equipped[1] = 7;
    arena->SyncPetActors();
    ASSERT_NE(arena->GetPetActor(1), nullptr);
    EXPECT_NE(arena->GetPetActor(1), second);
    const int madeBefore = made;
    arena->SyncPetActors();
    // The counter proves that no actor was made and thrown away, which comparing the final actors
    // would not reveal.
    EXPECT_EQ(made, madeBefore) << "an unchanged slot keeps its actor";

    arena->GetPetActor(0)->transform()->SetPosition({7, 7, 7});
    arena->ResetPetPositions();
    EXPECT_EQ(arena->GetPetActor(0)->transform()->position(), Vector3(-2, 0, -1));

    // A pet that cannot be made leaves its slot empty and is tried again.
    equipped[0] = 99;
    arena->SyncPetActors();
    // The actor of pet 5 goes although its successor could not be made; a failed change does not
    // leave the old pet standing.
    EXPECT_EQ(arena->GetPetActor(0), nullptr);
    equipped[0] = 5;
    arena->SyncPetActors();
    EXPECT_NE(arena->GetPetActor(0), nullptr);
    // The hooks are static and capture this test's locals by reference, so they must be cleared
    // before those locals go out of scope.
    EnvironmentControl::PetActors = {};
}

TEST_F(EnvironmentControlTest, TheRangeRingFollowsTheHerosRange) {
    struct Case {
        float rangePunch, scale;
    };
    // The scale is a tenth of the range, kept between 0.1 and 1: 25 would give 2.5 and is cut to
    // 1, 0.5 would give 0.05 and is raised to 0.1, and 4.5 gives 0.45 unchanged.
    for (const Case c : {Case{25, 1}, Case{0.5f, 0.1f}, Case{4.5f, 0.45f}}) {
        EXPECT_FLOAT_EQ(EnvironmentControl::AttackRangeScaleFor(c.rangePunch), c.scale) << c.rangePunch;
    }

    GameObject* ring = GameObject::Create("AttackRange");
    GameObject* sprite = GameObject::Create("Ring");
    sprite->transform()->SetParent(ring->transform(), false);
    sprite->transform()->SetLocalScale(Vector3(20.0f));
    sprite->AddComponent<engine::SpriteRenderer>();
    arena->playerAttackRange.SetTarget(ring);
    Wake();
    EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 0.45f) << "no hero yet";
    // The radius is half the sprite's world width times 0.83. The child's scale of 20 multiplies
    // the ring's 0.45, which gives 0.5 * 9 * 0.83 = 3.735.
    EXPECT_FLOAT_EQ(arena->AttackRangeVisualRadius(), 0.5f * 20.0f * 0.45f * 0.83f);

    GameObject* heroObject = GameObject::Create("hero");
    heroObject->AddComponent<PlayerGameplayStats>();
    auto* hero = heroObject->AddComponent<PlayerControl>();
    PlayerStats stats;
    stats.Health = 100;
    stats.RangePunch = 4;
    hero->Init(stats);

    // Two quick changes end at the second value.
    GameEventBus::OnCombatStats_RangePunchChanged.Invoke();
    // Three frames leave the first easing, towards 0.4, still under way when the second change
    // arrives; 0.8 at the end shows that it no longer pulls the ring back.
    host.Step(3);
    hero->Init(PlayerStats{.RangePunch = 8, .Health = 100});
    GameEventBus::OnCombatStats_RangePunchChanged.Invoke();
    host.Step(60);
    EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 0.8f);

    // While the arena is inactive the ring scales at once; the end of a run sets it from the given stats.
    arena->gameObject()->SetActive(false);
    hero->Init(PlayerStats{.RangePunch = 2, .Health = 100});
    GameEventBus::OnCombatStats_RangePunchChanged.Invoke();
    // No frame is stepped after the event, so an easing could not have reached 0.2 yet.
    EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 0.2f);
    arena->gameObject()->SetActive(true);
    hero->Init(PlayerStats{.RangePunch = 10, .Health = 100});
    GameEventBus::OnCombatStats_RangePunchChanged.Invoke();
    const PlayerStats saved{.RangePunch = 6};
    // Comes before any frame has run for the change to 10. Were that easing still alive, the steps
    // below would carry the ring on to 1.0 instead of 0.6.
    arena->ResetAttackRangeScale(&saved);
    host.Step(60);
    EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 0.6f) << "the cancelled easing does not go on";
}

TEST_F(EnvironmentControlTest, StatusEffectsPlayAndStopByTypeAndRunBoundariesStopThem) {
    ParticleSystem* frozen = MakeEffect("Frozen", Vector3(0.0f));
    ParticleSystem* frozenSpark = MakeEffect("Spark", Vector3(0.0f), frozen->transform());
    ParticleSystem* revive = MakeEffect("Revive", Vector3(0.0f));
    ParticleSystem* upgrade = MakeEffect("InGameUpgrade", Vector3(0.0f));
    ParticleSystem* spawn = MakeEffect("Spawn", Vector3(0.0f));
    arena->heroFrozenVfx.SetTarget(frozen->gameObject());
    arena->heroReviveVfx.SetTarget(revive->gameObject());
    arena->inGameUpgradeVfx.SetTarget(upgrade);
    arena->enemySpawnPoints = {spawn};
    Wake();
    EXPECT_FALSE(frozen->gameObject()->activeSelf()) << "status effects start stopped and hidden";

    arena->PlayPlayerStatusEffectVfx(PlayerStatusEffectType::Frozen);
    EXPECT_TRUE(frozen->gameObject()->activeSelf());
    EXPECT_TRUE(frozen->isPlaying());
    EXPECT_TRUE(frozenSpark->isPlaying());
    // Stops the child alone while its parent plays on, so the next call has to look at the whole
    // effect and not just its root.
    frozenSpark->Stop(engine::ParticleChildren::Exclude, engine::ParticleStopBehavior::StopEmittingAndClear);
    arena->EnsurePlayerStatusEffectVfxIsPlaying(PlayerStatusEffectType::Frozen);
    EXPECT_TRUE(frozenSpark->isPlaying());
    EXPECT_EQ(arena->GetPlayerStatusEffectVfx(PlayerStatusEffectType::Frozen), frozen->gameObject());
    // None has no effect at all, and Burning has one that this test leaves unlinked. Both must
    // give null, and playing them must do nothing.
    for (PlayerStatusEffectType none : {PlayerStatusEffectType::None, PlayerStatusEffectType::Burning}) {
        EXPECT_EQ(arena->GetPlayerStatusEffectVfx(none), nullptr);
        arena->PlayPlayerStatusEffectVfx(none);  // nothing to play
    }

    revive->Play();
    upgrade->Play();
    // Only the differences matter, so the starting value is read instead of assumed.
    const int32_t version = arena->InGameUpgradeVfxVersion();
    arena->ResetForNewRun();
    EXPECT_FALSE(frozen->gameObject()->activeSelf());
    EXPECT_FALSE(frozen->isPlaying());
    EXPECT_FALSE(revive->isPlaying());
    EXPECT_FALSE(upgrade->isPlaying());
    EXPECT_EQ(arena->InGameUpgradeVfxVersion(), version + 1);

    Vector3 point;
    ASSERT_TRUE(arena->TryGetEnemySpawnPoint(point));
    EXPECT_TRUE(spawn->isPlaying());
    arena->StopRuntimeVfxForMainMenu();
    EXPECT_FALSE(spawn->isPlaying());
    // The version rises again although the upgrade effect was already stopped: the boundary itself
    // raises it, whether or not the effect was playing.
    EXPECT_EQ(arena->InGameUpgradeVfxVersion(), version + 2);
}

}  // namespace
}  // namespace game
