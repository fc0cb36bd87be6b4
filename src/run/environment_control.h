#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "config/economy_type.h"
#include "core/combat/player_status_effect_type.h"
#include "engine/content/object_link.h"
#include "engine/fx/particle_system.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "progression/main_menu_upgrade_manager.h"
#include "run/item_collected_runtime.h"

namespace engine {
class ComponentTypes;
class TemplateLibrary;
}  // namespace engine

namespace game {

class EnvironmentHeroEquipment;
class HeroHealthFeedbackConfigSO;
class MapDatabaseSO;
class PlayerControl;
struct MapTemplate;
struct PlayerStats;

// The arena: the map behind the fight, where the hero stands, where enemies appear, the box that keeps
// them inside, the pets' places and the ring of the hero's attack range, and the hero's effects. It lives
// across runs, so the main menu shows the same arena. Its layout comes from the arena template (the fields
// below name objects of it); every missing part turns the operations that need it into no-ops. Main thread.
class EnvironmentControl : public engine::Behaviour {
public:
    static constexpr int kPetSlotCount = 3;
    static constexpr int32_t kMapGivenDirectly = std::numeric_limits<int32_t>::min();

    // What the pets feature tells the arena, filled by the app at set-up; unset, every slot stays empty.
    struct PetActorSource {
        // The pet wanted in a slot: equipped there with the slot open; 0 for none.
        std::function<int(int slotIndex)> wantedPetId;
        // A new actor of the pet, made under the slot; nullptr when the pet has no actor.
        std::function<engine::GameObject*(int petId, engine::Transform& slot)> createActor;
    };
    static inline PetActorSource PetActors;

    std::shared_ptr<MapDatabaseSO> mapDatabase;
    // The maps' object templates, by map name (their fog volumes with them); without them, or for a name
    // they lack, a map shows as an empty object of its name.
    std::shared_ptr<engine::TemplateLibrary> mapTemplates;

    // --- Layout (the template's fields) ---
    engine::ObjectLink<engine::Transform> mapContainer;
    engine::ObjectLink<engine::Transform> playerSpawnPoint;
    // Its children, in order, are the pet slots (objects removed later read as missing).
    engine::ObjectLink<engine::Transform> petSlotRoot;
    engine::ObjectLink<engine::GameObject> playerAttackRange;
    // Its children, in order, are the enemy spawn points, each with its arrival effect.
    engine::ObjectLink<engine::Transform> enemySpawnPointRoot;
    bool useCombatBounds = false;
    engine::Vector3 combatBoundsCenter{0.0f};  // in the arena's local space
    engine::Vector3 combatBoundsSize{20.0f, 5.0f, 20.0f};
    // The slots and spawn points as the arena uses them: when empty on waking, the roots' children (a
    // spawn point without an effect counts as missing).
    std::vector<engine::Ref<engine::Transform>> petSlots;
    std::vector<engine::Ref<engine::ParticleSystem>> enemySpawnPoints;
    // The hero's effects: objects whose particle systems play together.
    engine::ObjectLink<engine::GameObject> heroHitVfx;
    engine::ObjectLink<engine::GameObject> heroReviveVfx;
    engine::ObjectLink<engine::GameObject> frozenFieldVfx;
    engine::ObjectLink<engine::GameObject> heroFrozenVfx;
    engine::ObjectLink<engine::GameObject> heroBleedingVfx;
    engine::ObjectLink<engine::GameObject> heroWiltedVfx;
    engine::ObjectLink<engine::GameObject> heroPoisonVfx;
    engine::ObjectLink<engine::GameObject> heroBurningVfx;
    engine::ObjectLink<engine::ParticleSystem> incomeUpgradeVfx;
    engine::ObjectLink<engine::ParticleSystem> maxHpUpgradeVfx;
    engine::ObjectLink<engine::ParticleSystem> damageUpgradeVfx;
    engine::ObjectLink<engine::ParticleSystem> inGameUpgradeVfx;
    // The floating labels' slots: the roots' children, in order (taken when the lists are empty on waking).
    // A collected-drop slot has a sprite of its own (the icon) and labels below it; a health slot a label.
    engine::ObjectLink<engine::Transform> itemCollectedSlotRoot;
    engine::ObjectLink<engine::Transform> heroHealingSlotRoot;
    std::vector<engine::Ref<engine::GameObject>> itemCollectedSlots;
    std::vector<engine::Ref<engine::GameObject>> heroHealingSlots;
    float itemCollectedDuration = 0.6f;         // seconds a label floats
    float itemCollectedForwardDistance = 2.0f;  // world units it floats along +z
    // Dresses the hero's model with his worn items; may be missing.
    engine::ObjectLink<EnvironmentHeroEquipment> heroEquipment;
    // Colours of the health numbers; green healing and red damage without it.
    std::shared_ptr<const HeroHealthFeedbackConfigSO> heroHealthFeedbackConfig;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("mapContainer", self.mapContainer);
        v.Member("playerSpawnPoint", self.playerSpawnPoint);
        v.Member("petSlotRoot", self.petSlotRoot);
        v.Member("playerAttackRange", self.playerAttackRange);
        v.Member("enemySpawnPointRoot", self.enemySpawnPointRoot);
        v.Member("useCombatBounds", self.useCombatBounds);
        v.Member("combatBoundsCenter", self.combatBoundsCenter);
        v.Member("combatBoundsSize", self.combatBoundsSize);
        v.Member("heroHitVfx", self.heroHitVfx);
        v.Member("heroReviveVfx", self.heroReviveVfx);
        v.Member("frozenFieldVfx", self.frozenFieldVfx);
        v.Member("heroFrozenVfx", self.heroFrozenVfx);
        v.Member("heroBleedingVfx", self.heroBleedingVfx);
        v.Member("heroWiltedVfx", self.heroWiltedVfx);
        v.Member("heroPoisonVfx", self.heroPoisonVfx);
        v.Member("heroBurningVfx", self.heroBurningVfx);
        v.Member("incomeUpgradeVfx", self.incomeUpgradeVfx);
        v.Member("maxHpUpgradeVfx", self.maxHpUpgradeVfx);
        v.Member("damageUpgradeVfx", self.damageUpgradeVfx);
        v.Member("inGameUpgradeVfx", self.inGameUpgradeVfx);
        v.Member("itemCollectedSlotRoot", self.itemCollectedSlotRoot);
        v.Member("heroHealingSlotRoot", self.heroHealingSlotRoot);
        v.Member("itemCollectedDuration", self.itemCollectedDuration);
        v.Member("itemCollectedForwardDistance", self.itemCollectedForwardDistance);
        v.Member("heroEquipment", self.heroEquipment);
    }
    // "EnvironmentControl", "EnvironmentHeroEquipment" and the engine types the arena template uses
    // ("ParticleSystem", "SpriteRenderer", "WorldText", "PlaneCollider": the ground telegraphs lie on).
    static void RegisterComponentTypes(engine::ComponentTypes& types);
    // The arena templates of a content folder ("Arena"); templates that do not fit are logged and left out.
    // Main thread, under a host.
    static std::shared_ptr<engine::TemplateLibrary> LoadTemplates(const std::filesystem::path& folder);

    // --- Maps ---
    // The campaign map of max(LevelProgress, 1), stage 1 without player data.
    void LoadMapForCurrentLevelProgress();
    // The stage's map (the database's default when the stage has none). Nothing for the stage already
    // shown, without a container, or when the database gives no map (the old map stays).
    void ChangeMapBG(int32_t stageId);
    // A map given directly (challenges); the next ChangeMapBG always reloads.
    void ShowMapPrefab(const std::shared_ptr<MapTemplate>& map);
    const std::shared_ptr<MapTemplate>& CurrentMap() const { return currentMapTemplate_; }
    engine::GameObject* MapInstance() const { return currentMapInstance_.Get(); }
    int32_t CurrentMapStageId() const { return currentMapStageId_; }

    // --- Hero ---
    // A new hero from the template, placed at the spawn point and dressed by heroEquipment; nullptr (the
    // copy dropped, logged) for a missing template or a copy without a hero.
    PlayerControl* SpawnPlayer(const engine::GameObject* heroTemplate);
    // Places an existing hero again, facing the spawn point's way, and binds him to heroEquipment.
    void RepositionPlayer(PlayerControl& player);

    // --- Enemies ---
    // The next spawn point in turn, skipping missing ones, and replays its arrival effect; false and the
    // origin without one.
    bool TryGetEnemySpawnPoint(engine::Vector3& spawnPoint);
    engine::Vector3 GetEnemySpawnPoint();
    // The arena's box in world space; false and an all-zero box when combat bounds are off.
    bool TryGetCombatBounds(engine::Bounds& bounds) const;

    // --- Pets ---
    void SyncPetActors();
    // nullptr outside 0..2 or for an empty slot.
    engine::GameObject* GetPetActor(int slotIndex) const;
    // The arena's own position when the index or the slot object is missing.
    engine::Vector3 GetPetSlotPosition(int slotIndex) const;
    void ResetPetPositions();

    // --- Attack-range ring ---
    // RangePunch × 0.1 within [0.1, 1]; 0.45 without a hero's combat stats.
    static float AttackRangeScaleFor(float rangePunch);
    void UpdateAttackRangeScaleInstant();
    // Eases the ring to the hero's range over 0.3 s (at once while the arena is inactive).
    void UpdateAttackRangeScale();
    // Cancels the easing and scales the ring from the given stats (0.45 without).
    void ResetAttackRangeScale(const PlayerStats* playerStats);
    // Radius of the drawn ring: 0.83 × half the width of its first sprite (a sprite is one world unit
    // across at scale 1); 0 without a ring or sprite.
    float AttackRangeVisualRadius() const;

    // --- The hero's effects ---
    void PlayHeroHitVfx();
    void StopHeroHitVfx();
    void StopHeroReviveVfx();
    // Advances the version, so a pending timed stop leaves a newer effect alone.
    void StopInGameUpgradeVfx();
    int32_t InGameUpgradeVfxVersion() const { return inGameUpgradeVfxVersion_; }
    void StopFrozenFieldVfx();
    // Status effects: nothing for None or a type without an effect object.
    void PlayPlayerStatusEffectVfx(PlayerStatusEffectType statusEffect);
    void StopPlayerStatusEffectVfx(PlayerStatusEffectType statusEffect);
    void EnsurePlayerStatusEffectVfxIsPlaying(PlayerStatusEffectType statusEffect);
    void StopAllPlayerStatusEffectVfx();
    engine::GameObject* GetPlayerStatusEffectVfx(PlayerStatusEffectType statusEffect) const;

    // --- Feedback effects (the arena's particle effects around the hero) ---
    // Moves the revive effect there and restarts it.
    void PlayHeroReviveVfx(engine::Vector3 position);
    void PlayMainMenuUpgradeVfx(MainMenuUpgradeType upgradeType);
    // Restarts the in-run upgrade effect and stops it max(duration, 0.01) seconds of frame time later,
    // unless a later play or stop came first.
    void PlayInGameUpgradeVfx(float duration);
    // Shows the frozen field looping for duration: the circle, sides and light live that long and the
    // snowflake burst repeats until a second before its end.
    void PlayFrozenFieldVfx(float duration);

    // --- Floating labels ---
    // A collected drop's "+amount" beside its icon; nothing for experience, an amount of 0 or less or a
    // kind without an icon. It waits while every slot is busy, adding to a waiting label of its kind,
    // icon and fortune flag.
    void PlayCollectedEconomyFeedback(EconomyType economyType, float collectedAmount, bool isFortuneBonus);
    // "+amount" and "-amount" over the hero; with every slot busy the oldest label is taken over.
    void PlayHeroHealingFeedback(float amount);
    void PlayHeroDamageFeedback(float amount);
    // Drops the waiting requests, resets every collected-drop slot and the label count.
    void ResetItemCollectedSlots();
    void ResetHeroHealingSlots();
    // The requests waiting for a slot, oldest first.
    const std::vector<CollectedFeedbackRequest>& PendingCollectedFeedback() const {
        return pendingCollectedFeedback_;
    }
    const std::vector<ItemCollectedRuntime>& ItemCollectedRuntimes() const { return itemCollectedRuntimes_; }
    const std::vector<ItemCollectedRuntime>& HeroHealingRuntimes() const { return heroHealingRuntimes_; }
    int64_t FeedbackSequence() const { return feedbackSequence_; }

    // --- Run boundaries ---
    void ResetForNewRun();
    void StopRuntimeVfxForMainMenu();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Floats the labels.
    void Update() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    struct EffectParticles {
        engine::Ref<engine::GameObject> root;
        std::vector<engine::Ref<engine::ParticleSystem>> particles;
    };
    static constexpr size_t kStatusEffectKinds = 6;  // PlayerStatusEffectType None..Burning

    void ShowMap(const std::shared_ptr<MapTemplate>& map, int32_t stageId);
    engine::GameObject* CreateMapObject(const MapTemplate& map, engine::Transform& container) const;
    void PlaceHero(PlayerControl& player);
    void CollectLayout();
    static EffectParticles CollectEffect(engine::GameObject* root);
    const EffectParticles* StatusEffect(PlayerStatusEffectType statusEffect) const;
    void SetAttackRangeScale(float scale);
    void CancelScaleAnimation();
    engine::Task<> AnimateAttackRangeScale(float target,
                                           std::shared_ptr<engine::CancellationTokenSource> source);
    void Subscribe();
    void Unsubscribe();
    // Feedback labels: slots are recorded once, each list only while empty.
    void RecordFeedbackSlots();
    const Sprite* CollectedIcon(EconomyType economyType);
    void StartPendingCollectedFeedback();
    void StartCollectedLabel(ItemCollectedRuntime& slot, const CollectedFeedbackRequest& request);
    void PlayHeroHealthFeedback(float amount, bool healing);
    void BeginLabel(ItemCollectedRuntime& slot);
    void StartFloating(ItemCollectedRuntime& slot);
    void StepFloating(ItemCollectedRuntime& slot) const;
    static void FinishFloating(ItemCollectedRuntime& slot);
    static void ResetSlot(ItemCollectedRuntime& slot);

    EffectParticles heroHit_;
    EffectParticles heroRevive_;
    EffectParticles frozenField_;
    std::array<EffectParticles, kStatusEffectKinds> statusEffects_;

    int32_t currentMapStageId_ = kMapGivenDirectly;
    std::shared_ptr<MapTemplate> currentMapTemplate_;
    engine::Ref<engine::GameObject> currentMapInstance_;
    int32_t nextSpawnPointIndex_ = 0;
    std::array<engine::Ref<engine::GameObject>, kPetSlotCount> petActors_;
    std::array<int, kPetSlotCount> petActorIds_{};
    std::shared_ptr<engine::CancellationTokenSource> scaleAnimationCancellation_;
    int32_t inGameUpgradeVfxVersion_ = 0;
    std::vector<ItemCollectedRuntime> itemCollectedRuntimes_;
    std::vector<ItemCollectedRuntime> heroHealingRuntimes_;
    std::vector<CollectedFeedbackRequest> pendingCollectedFeedback_;
    int64_t feedbackSequence_ = 0;
    // Each drop kind's icon, looked up once per pair of icon sources.
    struct IconCache {
        const void* rewardItems = nullptr;
        const void* iconDatabase = nullptr;
        std::array<Sprite, 8> icons;  // by EconomyType
    };
    IconCache collectedIcons_;
};

}  // namespace game
