/*
 * Runs the arena around the hero: the shown map, his place, enemy spawn points, pet actors, the
 * attack-range ring and the effects. Awake gathers children and particle systems into lists, from
 * which the play and stop methods work, and subscribes to static game events until OnDestroy.
 * ResetForNewRun and StopRuntimeVfxForMainMenu quieten the arena between uses. Pets are built
 * through the static PetActors hooks and synchronised when PetSystem reports a change while the
 * arena is enabled. The ring follows the hero's RangePunch through a short animation, which is
 * cancelled before another starts.
 */
#include "run/environment_control.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/map_database.h"
#include "core/game_event_bus.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "data/records/player_stats.h"
#include "engine/content/component_types.h"
#include "engine/content/template_library.h"
#include "engine/delegate.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/fx/world_text.h"
#include "engine/physics/plane_collider.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "pets/combat/base_pet.h"
#include "pets/pet_system.h"
#include "run/equipment/environment_hero_equipment.h"
#include "run/visuals/billboard_y.h"
#include "run/visuals/volume_content.h"

namespace game {
namespace {

// PetActors is static, so its hooks outlive an arena; this reset empties them, and SyncPetActors
// treats empty hooks as no pets wanted.
const engine::StaticResetRegistration kEnvironmentControlReset{"EnvironmentControl",
                                                               [] { EnvironmentControl::PetActors = {}; }};

// The ring's scale when there is no hero, the same as AttackRangeScaleFor gives for a RangePunch
// of 4.5.
constexpr float kDefaultAttackRangeScale = 0.45f;
constexpr float kAttackRangeScaleDuration = 0.3f;
constexpr float kAttackRangeRadiusShare = 0.83f;

using ParticleList = std::vector<engine::Ref<engine::ParticleSystem>>;

// Stop emitting and clear, then play: each listed system on its own (the lists hold whole hierarchies).
void Restart(const ParticleList& particles) {
    for (const auto& system : particles) {
        if (!system) continue;
        // Children are excluded because they have entries of their own; included, a child would be
        // restarted again for each listed parent.
        system->Stop(engine::ParticleChildren::Exclude, engine::ParticleStopBehavior::StopEmittingAndClear);
        system->Play(engine::ParticleChildren::Exclude);
    }
}

void StopAndClear(const ParticleList& particles) {
    for (const auto& system : particles) {
        if (system) {
            system->Stop(engine::ParticleChildren::Exclude,
                         engine::ParticleStopBehavior::StopEmittingAndClear);
        }
    }
}

// Meant for a single linked system whose children are not collected in a list, so here they are
// included.
void StopAndClear(engine::ParticleSystem* system) {
    if (system != nullptr)
        system->Stop(engine::ParticleChildren::Include, engine::ParticleStopBehavior::StopEmittingAndClear);
}

// The hero's combat stats, when there is a hero with them.
const CombatStats* HeroCombatStats() {
    const PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    return hero != nullptr ? hero->GetCombatStats() : nullptr;
}

// Remaps every object link a Describe names, so a copy of the arena points into the copy.
struct LinkRemapper {
    // Describe takes this as its visitor. For a value that is no object link, Member does nothing,
    // so numbers and flags keep what the copy gave them.
    const engine::CloneMap& clones;
    template <class U>
    void Member(const char*, U& value) {
        if constexpr (engine::IsObjectLink<U>::value) value.Remap(clones);
    }
};

}  // namespace

void EnvironmentControl::RegisterComponentTypes(engine::ComponentTypes& types) {
    // LoadTemplates hands this function to the template library, so a component used in arena
    // content needs its entry here.
    types.Register<EnvironmentControl>("EnvironmentControl");
    types.Register<EnvironmentHeroEquipment>("EnvironmentHeroEquipment");
    types.Register<engine::ParticleSystem>("ParticleSystem");
    types.Register<engine::SpriteRenderer>("SpriteRenderer");
    types.Register<engine::WorldText>("WorldText");
    types.Register<engine::PlaneCollider>("PlaneCollider");
    // The floating labels turn with the camera.
    types.Register<BillboardY>("BillboardY");
    RegisterVolumeComponentType(types);
}

std::shared_ptr<engine::TemplateLibrary> EnvironmentControl::LoadTemplates(
    const std::filesystem::path& folder) {
    return engine::TemplateLibrary::FromFolder(folder, &RegisterComponentTypes);
}

// Without this the copy's links would still lead to the original's children, and its effects would
// play there. The lists are remapped entry by entry after the links that Describe names.
void EnvironmentControl::OnCloned(const engine::CloneMap& clones) {
    LinkRemapper remapper{clones};
    Describe(remapper, *this);
    for (auto& slot : petSlots) slot = clones.Remap(slot);
    for (auto& point : enemySpawnPoints) point = clones.Remap(point);
    for (auto& slot : itemCollectedSlots) slot = clones.Remap(slot);
    for (auto& slot : heroHealingSlots) slot = clones.Remap(slot);
}

// --- Lifecycle ---

void EnvironmentControl::Awake() {
    // Has to come first: the stops at the end work on the particle lists filled here and would
    // find nothing in empty ones.
    CollectLayout();
    RecordFeedbackSlots();
    Subscribe();
    for (const engine::ObjectLink<engine::ParticleSystem>* upgrade :
         {&incomeUpgradeVfx, &maxHpUpgradeVfx, &damageUpgradeVfx, &inGameUpgradeVfx}) {
        StopAndClear(upgrade->Get());
    }
    StopHeroHitVfx();
    StopHeroReviveVfx();
    // Also deactivates the effects' roots, so status effects start hidden.
    StopAllPlayerStatusEffectVfx();
}

void EnvironmentControl::Start() {
    // Set without animation; if the hero has not been spawned yet, the ring gets the default
    // scale.
    UpdateAttackRangeScaleInstant();
    SyncPetActors();
}

void EnvironmentControl::OnEnable() {
    // Held only while enabled, unlike the events of Subscribe, which stay from Awake to OnDestroy.
    PetSystem::Changed.Register(engine::Delegate<>::Bind<&EnvironmentControl::SyncPetActors>(this));
}

void EnvironmentControl::OnDisable() {
    PetSystem::Changed.UnRegister(engine::Delegate<>::Bind<&EnvironmentControl::SyncPetActors>(this));
}

void EnvironmentControl::OnDestroy() {
    // Done before the stops, so that no event can start an effect again behind them.
    Unsubscribe();
    StopHeroHitVfx();
    StopHeroReviveVfx();
    StopInGameUpgradeVfx();
    CancelScaleAnimation();
    ResetItemCollectedSlots();
    ResetHeroHealingSlots();
}

// The events are static and the delegates are bound to this arena, so each entry needs its
// counterpart in Unsubscribe; one left behind would call into a destroyed arena.
void EnvironmentControl::Subscribe() {
    GameEventBus::OnCombatStats_RangePunchChanged +=
        engine::Delegate<>::Bind<&EnvironmentControl::UpdateAttackRangeScale>(this);
    GameEventBus::OnPlayerTookDamage += engine::Delegate<>::Bind<&EnvironmentControl::PlayHeroHitVfx>(this);
    GameEventBus::OnPlayerHealed +=
        engine::Delegate<float>::Bind<&EnvironmentControl::PlayHeroHealingFeedback>(this);
    GameEventBus::OnPlayerDamaged +=
        engine::Delegate<float>::Bind<&EnvironmentControl::PlayHeroDamageFeedback>(this);
    GameEventBus::OnPlayerLevelUpShockwaveStarted +=
        engine::Delegate<float>::Bind<&EnvironmentControl::PlayInGameUpgradeVfx>(this);
    MainMenuUpgradeManager::OnUpgradeSucceeded +=
        engine::Delegate<MainMenuUpgradeType>::Bind<&EnvironmentControl::PlayMainMenuUpgradeVfx>(this);
}

void EnvironmentControl::Unsubscribe() {
    GameEventBus::OnCombatStats_RangePunchChanged -=
        engine::Delegate<>::Bind<&EnvironmentControl::UpdateAttackRangeScale>(this);
    GameEventBus::OnPlayerTookDamage -= engine::Delegate<>::Bind<&EnvironmentControl::PlayHeroHitVfx>(this);
    GameEventBus::OnPlayerHealed -=
        engine::Delegate<float>::Bind<&EnvironmentControl::PlayHeroHealingFeedback>(this);
    GameEventBus::OnPlayerDamaged -=
        engine::Delegate<float>::Bind<&EnvironmentControl::PlayHeroDamageFeedback>(this);
    GameEventBus::OnPlayerLevelUpShockwaveStarted -=
        engine::Delegate<float>::Bind<&EnvironmentControl::PlayInGameUpgradeVfx>(this);
    MainMenuUpgradeManager::OnUpgradeSucceeded -=
        engine::Delegate<MainMenuUpgradeType>::Bind<&EnvironmentControl::PlayMainMenuUpgradeVfx>(this);
}

void EnvironmentControl::CollectLayout() {
    // A list filled in content wins; the root's children are used when it is empty, and their
    // order becomes the slot order.
    if (petSlots.empty() && petSlotRoot) {
        for (int i = 0; i < petSlotRoot->childCount(); ++i) petSlots.emplace_back(petSlotRoot->GetChild(i));
    }
    if (enemySpawnPoints.empty() && enemySpawnPointRoot) {
        for (int i = 0; i < enemySpawnPointRoot->childCount(); ++i) {
            // A child without a particle system leaves an empty entry, which TryGetEnemySpawnPoint
            // passes over.
            enemySpawnPoints.emplace_back(
                enemySpawnPointRoot->GetChild(i)->gameObject()->GetComponent<engine::ParticleSystem>());
        }
    }
    heroHit_ = CollectEffect(heroHitVfx.Get());
    heroRevive_ = CollectEffect(heroReviveVfx.Get());
    frozenField_ = CollectEffect(frozenFieldVfx.Get());
    // A new status effect needs an entry here to be playable, and one in
    // StopAllPlayerStatusEffectVfx to be stopped with the others.
    const std::pair<PlayerStatusEffectType, engine::GameObject*> roots[] = {
        {PlayerStatusEffectType::Frozen, heroFrozenVfx.Get()},
        {PlayerStatusEffectType::Bleeding, heroBleedingVfx.Get()},
        {PlayerStatusEffectType::Wilted, heroWiltedVfx.Get()},
        {PlayerStatusEffectType::Poison, heroPoisonVfx.Get()},
        {PlayerStatusEffectType::Burning, heroBurningVfx.Get()},
    };
    statusEffects_ = {};
    // Indexed by the enum's value, so the array has to reach the highest type listed above.
    for (const auto& [type, root] : roots) statusEffects_[static_cast<size_t>(type)] = CollectEffect(root);
}

EnvironmentControl::EffectParticles EnvironmentControl::CollectEffect(engine::GameObject* root) {
    EffectParticles effect;
    // A missing root gives an effect without particles, which the play and stop helpers simply
    // walk over.
    if (root == nullptr) return effect;
    effect.root = root;
    for (engine::ParticleSystem* system : root->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        effect.particles.emplace_back(system);
    }
    return effect;
}

void EnvironmentControl::ResetForNewRun() {
    // Each run begins at the first spawn point, whatever the run before had reached.
    nextSpawnPointIndex_ = 0;
    // Must precede the instant update at the end, because a running animation would overwrite that
    // scale on its next step.
    CancelScaleAnimation();
    StopFrozenFieldVfx();
    StopAllPlayerStatusEffectVfx();
    StopHeroReviveVfx();
    StopInGameUpgradeVfx();
    ResetItemCollectedSlots();
    ResetHeroHealingSlots();
    UpdateAttackRangeScaleInstant();
}

void EnvironmentControl::StopRuntimeVfxForMainMenu() {
    // Goes further than ResetForNewRun: the menu's upgrade effects, the hit effect and the spawn
    // points are silenced too. The ring keeps the scale that the cancelled animation had reached.
    CancelScaleAnimation();
    StopFrozenFieldVfx();
    StopAllPlayerStatusEffectVfx();
    StopHeroHitVfx();
    StopHeroReviveVfx();
    StopInGameUpgradeVfx();
    StopAndClear(incomeUpgradeVfx.Get());
    StopAndClear(maxHpUpgradeVfx.Get());
    StopAndClear(damageUpgradeVfx.Get());
    ResetItemCollectedSlots();
    ResetHeroHealingSlots();
    for (const auto& point : enemySpawnPoints) StopAndClear(point.Get());
}

// --- Maps ---

void EnvironmentControl::LoadMapForCurrentLevelProgress() {
    // Stage 1 serves when there is no player data, and progress below 1 is raised to 1.
    const int32_t progress = DataManager::PlayerData ? DataManager::PlayerData->LevelProgress : 1;
    ChangeMapBG(std::max(progress, 1));
}

void EnvironmentControl::ChangeMapBG(int32_t stageId) {
    // The instance is checked along with the id, so a map that was destroyed elsewhere is built
    // again for the same stage.
    if ((stageId == currentMapStageId_ && currentMapInstance_) || !mapContainer) return;
    std::shared_ptr<MapTemplate> map = mapDatabase ? mapDatabase->GetMapTemplateOrDefault(stageId) : nullptr;
    // Nothing has been changed at this point, so the old map and its stage id stay valid and a
    // later call repeats the lookup.
    if (!map) {
        engine::Log::Warning("EnvironmentControl: no map for stage {}; the shown map stays", stageId);
        return;
    }
    ShowMap(map, stageId);
}

void EnvironmentControl::ShowMapPrefab(const std::shared_ptr<MapTemplate>& map) {
    if (!map || !mapContainer || (map == currentMapTemplate_ && currentMapInstance_)) return;
    // Recorded under kMapGivenDirectly instead of a stage, so the earlier stage's id no longer
    // counts as shown.
    ShowMap(map, kMapGivenDirectly);
}

// Everything under the container goes, not only the map shown last.
void EnvironmentControl::ShowMap(const std::shared_ptr<MapTemplate>& map, int32_t stageId) {
    engine::Transform* container = mapContainer.Get();
    // Counting down visits each child whether or not Destroy detaches it at once. Hiding it first
    // keeps the old map from showing beside the new one.
    for (int i = container->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = container->GetChild(i)->gameObject();
        child->SetActive(false);
        engine::Destroy(child);
    }
    currentMapInstance_ = {};
    currentMapTemplate_.reset();
    engine::GameObject* instance = CreateMapObject(*map, *container);
    currentMapStageId_ = stageId;
    currentMapTemplate_ = map;
    currentMapInstance_ = instance;
}

engine::GameObject* EnvironmentControl::CreateMapObject(const MapTemplate& map,
                                                        engine::Transform& container) const {
    // The empty object below stands in when there is no template library, when the name is not in
    // it (logged), or when instantiating fails. ShowMap records it like a real map, so the same
    // stage is not tried again on each call.
    if (mapTemplates && mapTemplates->Find(map.Name) != nullptr) {
        engine::GameObject* copy =
            mapTemplates->Instantiate(map.Name, container.position(), container.rotation(), &container);
        if (copy != nullptr) {
            copy->SetName(map.Name);
            return copy;
        }
    } else if (mapTemplates) {
        engine::Log::Warning("EnvironmentControl: no template for map '{}'; it shows empty", map.Name);
    }
    engine::GameObject* empty = engine::GameObject::Create(map.Name);
    empty->transform()->SetParent(&container, false);
    return empty;
}

// --- Hero ---

PlayerControl* EnvironmentControl::SpawnPlayer(const engine::GameObject* heroTemplate) {
    if (heroTemplate == nullptr) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*heroTemplate);
    PlayerControl* hero = copy != nullptr ? copy->GetComponent<PlayerControl>() : nullptr;
    // The copy already exists by now, so it is destroyed rather than left in the scene as a hero
    // nobody can control.
    if (hero == nullptr) {
        engine::Log::Error(
            "EnvironmentControl: the copy of hero template '{}' holds no PlayerControl; dropped",
            heroTemplate->name());
        if (copy != nullptr) engine::Destroy(copy);
        return nullptr;
    }
    PlaceHero(*hero);
    if (heroEquipment) heroEquipment->BindHero(hero);
    return hero;
}

void EnvironmentControl::RepositionPlayer(PlayerControl& player) {
    PlaceHero(player);
    // A hero coming back may face anywhere, so his rotation is reset; SpawnPlayer leaves a fresh
    // copy's rotation alone.
    player.transform()->SetLocalRotation(engine::IdentityRotation());
    if (heroEquipment) heroEquipment->BindHero(&player);
}

void EnvironmentControl::PlaceHero(PlayerControl& player) {
    engine::Transform* hero = player.transform();
    // Under a spawn point the local origin is the point itself. Without one the hero goes to the
    // world origin and keeps his present parent.
    if (engine::Transform* spawn = playerSpawnPoint.Get()) {
        hero->SetParent(spawn, false);
        hero->SetLocalPosition(engine::Vector3(0.0f));
    } else {
        hero->SetPosition(engine::Vector3(0.0f));
    }
}

// --- Enemies ---

bool EnvironmentControl::TryGetEnemySpawnPoint(engine::Vector3& spawnPoint) {
    // Set before the search, so a caller that ignores a false answer reads the origin rather than
    // an unset vector.
    spawnPoint = engine::Vector3(0.0f);
    const int32_t count = static_cast<int32_t>(enemySpawnPoints.size());
    // Takes the points in turn and tries each at most once per call. With no points the loop does
    // not run, so the remainder by count never divides by 0.
    for (int32_t attempt = 0; attempt < count; ++attempt) {
        // The list may have shrunk since the index was advanced.
        const int32_t index = ((nextSpawnPointIndex_ % count) + count) % count;
        // Advanced even if the point turns out to be gone, so the next call starts behind it. With
        // 3 points and a stored 4 from a longer list, index is 1 and the next one 2.
        nextSpawnPointIndex_ = (index + 1) % count;
        engine::ParticleSystem* point = enemySpawnPoints[static_cast<size_t>(index)].Get();
        if (point == nullptr) continue;
        // Cleared first, so a point chosen again while its effect is running shows it from the
        // beginning.
        point->Stop(engine::ParticleChildren::Include, engine::ParticleStopBehavior::StopEmittingAndClear);
        point->Play(engine::ParticleChildren::Include);
        spawnPoint = point->transform()->position();
        return true;
    }
    return false;
}

engine::Vector3 EnvironmentControl::GetEnemySpawnPoint() {
    engine::Vector3 point;
    // A failed search leaves the origin, which cannot be told from a real point there;
    // TryGetEnemySpawnPoint makes the difference visible.
    TryGetEnemySpawnPoint(point);
    return point;
}

bool EnvironmentControl::TryGetCombatBounds(engine::Bounds& bounds) const {
    bounds = engine::Bounds();
    if (!useCombatBounds) return false;
    const engine::Transform* arena = transform();
    // The centre goes through the arena's whole transform, while the size takes its scale alone,
    // so the box does not turn with the arena. The absolute value keeps a mirrored arena's size
    // positive: size (10, 4, 6) at scale (2, 1, -2) gives (20, 4, 12).
    bounds = engine::Bounds(arena->TransformPoint(combatBoundsCenter),
                            glm::abs(arena->lossyScale()) * combatBoundsSize);
    return true;
}

// --- Pets ---

void EnvironmentControl::SyncPetActors() {
    for (int slot = 0; slot < kPetSlotCount; ++slot) {
        const auto index = static_cast<size_t>(slot);
        // 0 means an empty slot; a missing hook and a negative id are both read as that.
        const int wanted = PetActors.wantedPetId ? std::max(PetActors.wantedPetId(slot), 0) : 0;
        // An actor is kept when its id still matches and it still exists. A matching id whose
        // actor was destroyed is built again.
        if (wanted == petActorIds_[index] && (wanted == 0 || petActors_[index])) continue;
        if (engine::GameObject* old = petActors_[index].Get()) {
            old->SetActive(false);
            engine::Destroy(old);
        }
        // Cleared before building, because a stale id would make the check above take the slot for
        // settled after one of the early exits below.
        petActors_[index] = {};
        petActorIds_[index] = 0;
        engine::Transform* slotObject = index < petSlots.size() ? petSlots[index].Get() : nullptr;
        if (wanted == 0 || slotObject == nullptr || !PetActors.createActor) continue;
        // A pet that cannot be made leaves the slot empty, so the next sync tries again.
        engine::GameObject* actor = PetActors.createActor(wanted, *slotObject);
        if (actor == nullptr) continue;
        actor->transform()->SetParent(slotObject, true);
        // A BasePet places itself and is told its menu slot; another kind of actor is only moved.
        if (BasePet* pet = actor->GetComponent<BasePet>()) {
            pet->Place(slotObject->position());
            pet->SetMenuSlot(slot);
        } else {
            actor->transform()->SetPosition(slotObject->position());
        }
        petActors_[index] = actor;
        petActorIds_[index] = wanted;
    }
}

engine::GameObject* EnvironmentControl::GetPetActor(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= kPetSlotCount) return nullptr;
    return petActors_[static_cast<size_t>(slotIndex)].Get();
}

engine::Vector3 EnvironmentControl::GetPetSlotPosition(int slotIndex) const {
    // Tested against the list rather than kPetSlotCount, since content may supply fewer slots; the
    // arena's own position then stands in.
    const engine::Transform* slot = slotIndex >= 0 && static_cast<size_t>(slotIndex) < petSlots.size()
                                        ? petSlots[static_cast<size_t>(slotIndex)].Get()
                                        : nullptr;
    return slot != nullptr ? slot->position() : transform()->position();
}

void EnvironmentControl::ResetPetPositions() {
    for (int slot = 0; slot < kPetSlotCount; ++slot) {
        engine::GameObject* actor = GetPetActor(slot);
        if (actor == nullptr) continue;
        // The same two ways of placing as in SyncPetActors; a change to one belongs in the other.
        if (BasePet* pet = actor->GetComponent<BasePet>())
            pet->Place(GetPetSlotPosition(slot));
        else
            actor->transform()->SetPosition(GetPetSlotPosition(slot));
    }
}

// --- Attack-range ring ---

float EnvironmentControl::AttackRangeScaleFor(float rangePunch) {
    // A RangePunch of 4.5 gives 0.45, while 0.5 is raised to 0.1 and 12 is held at 1.
    return std::clamp(rangePunch * 0.1f, 0.1f, 1.0f);
}

void EnvironmentControl::SetAttackRangeScale(float scale) {
    if (engine::GameObject* ring = playerAttackRange.Get())
        ring->transform()->SetLocalScale(engine::Vector3(scale));
}

void EnvironmentControl::UpdateAttackRangeScaleInstant() {
    // A running animation is not cancelled here; ResetForNewRun does that before calling.
    const CombatStats* stats = HeroCombatStats();
    SetAttackRangeScale(stats != nullptr ? AttackRangeScaleFor(stats->RangePunch())
                                         : kDefaultAttackRangeScale);
}

void EnvironmentControl::UpdateAttackRangeScale() {
    const CombatStats* stats = HeroCombatStats();
    // Without a hero the ring keeps its present scale, unlike the instant update, which falls back
    // to the default.
    if (stats == nullptr || !playerAttackRange) return;
    const float target = AttackRangeScaleFor(stats->RangePunch());
    // The subscription lasts until OnDestroy, so the event can arrive while the arena is inactive;
    // the scale is then set at once.
    if (!gameObject()->activeInHierarchy()) {
        SetAttackRangeScale(target);
        return;
    }
    // The next animation starts from the scale the cancelled one had reached, so quick changes in
    // range do not make the ring jump.
    CancelScaleAnimation();
    scaleAnimationCancellation_ = std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy()));
    AnimateAttackRangeScale(target, scaleAnimationCancellation_).Forget();
}

void EnvironmentControl::ResetAttackRangeScale(const PlayerStats* playerStats) {
    // Otherwise the animation's next step would undo the scale set below.
    CancelScaleAnimation();
    SetAttackRangeScale(playerStats != nullptr ? AttackRangeScaleFor(playerStats->RangePunch)
                                               : kDefaultAttackRangeScale);
}

void EnvironmentControl::CancelScaleAnimation() {
    if (!scaleAnimationCancellation_) return;
    // The cancelled coroutine leaves after its wait without touching the member, which is why it
    // is cleared here.
    scaleAnimationCancellation_->Cancel();
    scaleAnimationCancellation_.reset();
}

// `this` is touched only while the source is uncancelled: replacing the animation or destroying the arena
// cancels it first.
engine::Task<> EnvironmentControl::AnimateAttackRangeScale(
    float target, std::shared_ptr<engine::CancellationTokenSource> source) {
    const engine::CancellationToken token = source->Token();
    const engine::Vector3 start = playerAttackRange->transform()->localScale();
    float elapsed = 0.0f;
    while (true) {
        // The ring may be destroyed during a waited frame, so it is checked in each round before
        // use.
        if (!playerAttackRange) break;
        elapsed += engine::Time::deltaTime();
        const float t = std::clamp(elapsed / kAttackRangeScaleDuration, 0.0f, 1.0f);
        // The last step sets the target itself, so no rounding from the blend remains.
        if (elapsed >= kAttackRangeScaleDuration) {
            SetAttackRangeScale(target);
            break;
        }
        // Blends evenly from the starting scale: from 0.45 to 0.75, after 0.15 seconds t is 0.5
        // and the scale 0.6.
        playerAttackRange->transform()->SetLocalScale(start + (engine::Vector3(target) - start) * t);
        const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
        if (!waited) co_return;
    }
    // Cleared only if it is still this animation's source; a newer one must stay in place so that
    // it can be cancelled.
    if (scaleAnimationCancellation_ == source) scaleAnimationCancellation_.reset();
}

float EnvironmentControl::AttackRangeVisualRadius() const {
    const engine::GameObject* ring = playerAttackRange.Get();
    const engine::SpriteRenderer* sprite =
        ring != nullptr ? ring->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
    if (sprite == nullptr) return 0.0f;
    // Takes the sprite's world x scale as the ring's width and counts 0.83 of half of it, so a
    // scale of 0.9 gives 0.3735. The absolute value covers a mirrored parent.
    return 0.5f * std::fabs(sprite->transform()->lossyScale().x) * kAttackRangeRadiusShare;
}

// --- The hero's effects ---

void EnvironmentControl::PlayHeroHitVfx() {
    Restart(heroHit_.particles);
}

void EnvironmentControl::StopHeroHitVfx() {
    StopAndClear(heroHit_.particles);
}

void EnvironmentControl::StopHeroReviveVfx() {
    StopAndClear(heroRevive_.particles);
}

void EnvironmentControl::StopInGameUpgradeVfx() {
    ++inGameUpgradeVfxVersion_;
    StopAndClear(inGameUpgradeVfx.Get());
}

void EnvironmentControl::StopFrozenFieldVfx() {
    StopAndClear(frozenField_.particles);
    // Switched off after its particles are cleared, so nothing old is left for the next
    // activation.
    if (engine::GameObject* root = frozenField_.root.Get()) root->SetActive(false);
}

const EnvironmentControl::EffectParticles* EnvironmentControl::StatusEffect(
    PlayerStatusEffectType statusEffect) const {
    const auto index = static_cast<size_t>(statusEffect);
    // All status effect methods go through this test. None, a type beyond the array and a missing
    // or destroyed root give nullptr, so callers can use the root without checking it again.
    if (statusEffect == PlayerStatusEffectType::None || index >= statusEffects_.size()) return nullptr;
    const EffectParticles& effect = statusEffects_[index];
    return effect.root ? &effect : nullptr;
}

void EnvironmentControl::PlayPlayerStatusEffectVfx(PlayerStatusEffectType statusEffect) {
    const EffectParticles* effect = StatusEffect(statusEffect);
    if (effect == nullptr) return;
    // Stopping leaves the root inactive, so it is activated before its systems are played.
    effect->root->SetActive(true);
    Restart(effect->particles);
}

void EnvironmentControl::StopPlayerStatusEffectVfx(PlayerStatusEffectType statusEffect) {
    const EffectParticles* effect = StatusEffect(statusEffect);
    if (effect == nullptr) return;
    StopAndClear(effect->particles);
    effect->root->SetActive(false);
}

void EnvironmentControl::EnsurePlayerStatusEffectVfxIsPlaying(PlayerStatusEffectType statusEffect) {
    const EffectParticles* effect = StatusEffect(statusEffect);
    if (effect == nullptr) return;
    // Suited to repeated calls: a hidden effect is started in full, while in a visible one only
    // the systems that have ended are played. A full restart each time would keep clearing the
    // particles.
    if (!effect->root->activeSelf()) {
        PlayPlayerStatusEffectVfx(statusEffect);
        return;
    }
    for (const auto& system : effect->particles) {
        if (system && !system->isPlaying()) system->Play(engine::ParticleChildren::Exclude);
    }
}

void EnvironmentControl::StopAllPlayerStatusEffectVfx() {
    for (PlayerStatusEffectType type :
         {PlayerStatusEffectType::Frozen, PlayerStatusEffectType::Bleeding, PlayerStatusEffectType::Wilted,
          PlayerStatusEffectType::Poison, PlayerStatusEffectType::Burning}) {
        StopPlayerStatusEffectVfx(type);
    }
}

engine::GameObject* EnvironmentControl::GetPlayerStatusEffectVfx(PlayerStatusEffectType statusEffect) const {
    // The root is returned even while inactive, so an answer means that the effect exists, not
    // that it is playing.
    const EffectParticles* effect = StatusEffect(statusEffect);
    return effect != nullptr ? effect->root.Get() : nullptr;
}

}  // namespace game
