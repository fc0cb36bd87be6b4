// An enemy's hit effect, stun marker, death visuals and the binding of an imported bot model.
#include <algorithm>
#include <cmath>
#include <string>

#include "config/config_holder.h"
#include "config/presentation/game_feel_config_so.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemy_animator.h"
#include "engine/anim/animator.h"
#include "engine/content/template_library.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "run/gameplay_manager.h"
#include "run/gameplay_particle_speed.h"

namespace game {
namespace {

// Lower bound for the divisor that turns a world height into a local one, so an enemy scaled to 0
// does not cause a division by zero.
constexpr float kMinimumScale = 0.0001f;

// Replaces the list's content. It holds Refs because a system may be destroyed while the list
// lives on; the play and stop methods test each one before use.
void CollectParticles(const engine::GameObject& root,
                      std::vector<engine::Ref<engine::ParticleSystem>>& into) {
    into.clear();
    for (engine::ParticleSystem* system : root.GetComponentsInChildren<engine::ParticleSystem>(true))
        into.emplace_back(system);
}

void RegisterWithGameplaySpeed(const std::vector<engine::Ref<engine::ParticleSystem>>& systems) {
    for (const engine::Ref<engine::ParticleSystem>& system : systems)
        GameplayParticleSpeed::Register(system.Get());
}

// The stun marker's template: named by the game-feel configuration, held with the enemy templates.
const engine::GameObject* StunVfxTemplate(const GameFeelConfigSO& config) {
    // An empty name in the configuration means no stun marker is shown. A missing manager or
    // library gives the same nullptr, which callers treat as nothing to show.
    if (config.StunVfxTemplate.empty()) return nullptr;
    const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    if (!manager || !manager->enemyTemplates) return nullptr;
    return manager->enemyTemplates->Find(config.StunVfxTemplate);
}

const GameFeelConfigSO* GameFeel() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->GameFeelConfig.get() : nullptr;
}

// Every renderer under node, inactive objects included, appended depth first without allocating once the
// list has grown.
void CollectRenderers(const engine::Transform& node, std::vector<engine::SpriteRenderer*>& into) {
    // Only appends, so the caller starts with an empty list; PlaceStunVfx empties its scratch list
    // after each use.
    node.gameObject()->ForEachComponent<engine::SpriteRenderer>(
        [&into](engine::SpriteRenderer& renderer) { into.push_back(&renderer); });
    for (int i = 0; i < node.childCount(); ++i) CollectRenderers(*node.GetChild(i), into);
}

}  // namespace

// The order matters: the first two calls fill the particle lists, and the registrations that
// follow walk them. Registering earlier would find the lists still empty.
void BaseEnemyControl::Awake() {
    ResolveHitVfx();
    CacheDeathVfxParticles();
    RegisterWithGameplaySpeed(hitVfxParticles);
    RegisterWithGameplaySpeed(deathVfxParticles);
    ResolveBotVisual();
    EnsureAnimationDamageEventReceiver();
}

// Any one of the four fields is enough to count as an imported model, which also decides which
// object DeathVisualTarget picks.
bool BaseEnemyControl::HasImportedBotVisualBinding() const {
    return botAnimatorController != nullptr || botAnimator || botVisualRoot || legacyVisualRoot;
}

// Settles which object plays the hit effect. An instance already set is kept, and without instance
// or prefab the enemy simply has no hit effect.
void BaseEnemyControl::ResolveHitVfx() {
    if (!hitVfxInstance && hitVfxPrefab) {
        engine::GameObject* prefab = hitVfxPrefab.Get();
        // A prefab already placed under this enemy is used in place; copying it would leave two
        // effects in the hierarchy.
        if (prefab->transform()->IsChildOf(transform())) {
            hitVfxInstance = prefab;
        } else if (engine::GameObject* copy = engine::Instantiate(*prefab, transform(), false)) {
            copy->SetName(prefab->name());
            // The copy sits at the enemy's origin whatever position the prefab had, while the
            // prefab's rotation is kept.
            copy->transform()->SetLocalPosition(engine::Vector3(0.0f));
            copy->transform()->SetLocalRotation(prefab->transform()->localRotation());
            hitVfxInstance = copy;
        }
    }
    if (!hitVfxInstance) return;
    CollectParticles(*hitVfxInstance, hitVfxParticles);
    // Comes after the collection because it stops the systems in that list; it also leaves the
    // effect inactive until the first hit.
    StopHitVfx();
}

void BaseEnemyControl::CacheDeathVfxParticles() {
    // A list that is already filled is kept, so repeated calls do not search again.
    if (!deathVfx || !deathVfxParticles.empty()) return;
    CollectParticles(*deathVfx.Get(), deathVfxParticles);
}

void BaseEnemyControl::ResolveBotVisual() {
    if (!HasImportedBotVisualBinding()) return;
    // The legacy model is hidden as soon as any binding exists, even when no animator follows.
    if (legacyVisualRoot) legacyVisualRoot->SetActive(false);
    if (!botAnimator) return;
    // An explicit root wins; otherwise the animator's own object stands for the model when the
    // death visual is hidden or restored.
    resolvedBotVisualRoot = botVisualRoot ? botVisualRoot.Get() : botAnimator->gameObject();
    if (botAnimatorController != nullptr && botAnimator->controller() != botAnimatorController)
        botAnimator->SetController(botAnimatorController);
    if (enemyAnimator) EnsureAnimationDamageEventReceiver();
}

void BaseEnemyControl::PlayHitVfx() {
    if (!hitVfxInstance) return;
    hitVfxInstance->SetActive(true);
    for (const engine::Ref<engine::ParticleSystem>& system : hitVfxParticles) {
        if (!system) continue;
        // Clearing before playing makes a hit that lands during a running burst start the effect
        // afresh.
        system->Stop(engine::ParticleChildren::Include, engine::ParticleStopBehavior::StopEmittingAndClear);
        system->Play(engine::ParticleChildren::Include);
    }
}

void BaseEnemyControl::StopHitVfx() {
    if (!hitVfxInstance) return;
    for (const engine::Ref<engine::ParticleSystem>& system : hitVfxParticles) {
        if (system)
            system->Stop(engine::ParticleChildren::Include,
                         engine::ParticleStopBehavior::StopEmittingAndClear);
    }
    hitVfxInstance->SetActive(false);
}

// The marker is created on the first stun and reused afterwards; scale and place are worked out
// again on each show, so changes in configuration or sprites are picked up.
void BaseEnemyControl::ShowStunVfx() {
    const GameFeelConfigSO* config = GameFeel();
    if (config == nullptr) return;
    const engine::GameObject* stunTemplate = StunVfxTemplate(*config);
    if (stunTemplate == nullptr) return;
    if (!stunVfxInstance) {
        engine::GameObject* copy = engine::Instantiate(*stunTemplate, transform(), false);
        if (copy == nullptr) return;
        copy->SetName(stunTemplate->name());
        copy->transform()->SetLocalRotation(stunTemplate->transform()->localRotation());
        stunVfxInstance = copy;
    }
    // Scaled from the template, not from the marker's current scale, so repeated shows do not
    // compound: template scale 1 with StunVfxScale 1.5 gives 1.5 each time, not 2.25 on the
    // second.
    stunVfxInstance->transform()->SetLocalScale(stunTemplate->transform()->localScale() *
                                                config->StunVfxScale);
    PlaceStunVfx(*config);
    // Switching off first makes a marker that is still showing go through activation again.
    stunVfxInstance->SetActive(false);
    stunVfxInstance->SetActive(true);
}

// Puts the marker at the top edge of the enemy's highest visible sprite. X and z come from the
// template, and so does y when no sprite qualifies; the configured offset is added to all three.
void BaseEnemyControl::PlaceStunVfx(const GameFeelConfigSO& config) {
    const engine::GameObject* stunTemplate = StunVfxTemplate(config);
    if (!stunVfxInstance || stunTemplate == nullptr) return;
    const engine::Vector3 p = stunTemplate->transform()->localPosition();
    // The absolute value keeps the height positive for an enemy mirrored in y.
    const float scale = std::max(std::abs(transform()->lossyScale().y), kMinimumScale);
    const engine::Transform* marker = stunVfxInstance->transform();

    CollectRenderers(*transform(), rendererScratch);
    bool found = false;
    float top = 0;
    for (const engine::SpriteRenderer* renderer : rendererScratch) {
        if (renderer == nullptr || !renderer->enabled() || !renderer->gameObject()->activeInHierarchy())
            continue;
        // The marker is a child of the enemy, so its own sprites are in the list; counting them
        // would measure the marker against itself and push it higher on later calls.
        if (renderer->sprite().empty() || renderer->transform()->IsChildOf(marker)) continue;
        const engine::Bounds bounds = renderer->bounds();
        const float edge = bounds.center.y + bounds.extents.y;
        // The first edge is taken as it is, because the starting 0 is no real edge: edges at -3
        // and -2 must give -2, not 0.
        top = found ? std::max(top, edge) : edge;
        found = true;
    }
    // Drops the raw pointers before any renderer can be destroyed; the vector keeps its capacity
    // for the next call.
    rendererScratch.clear();

    // World height above the enemy's origin, divided by scale to become local: top 5, enemy at 2
    // and scale 1.5 give 2. The offset added below is therefore in local units too.
    const float y = found ? (top - transform()->position().y) / scale : p.y;
    const engine::Vector3 offset = config.StunVfxOffset;
    stunVfxInstance->transform()->SetLocalPosition(
        engine::Vector3(p.x + offset.x, y + offset.y, p.z + offset.z));
}

void BaseEnemyControl::HideStunVfx() {
    if (stunVfxInstance) stunVfxInstance->SetActive(false);
}

// With an imported model deathVisual is ignored. The result may be null, in which case hiding and
// restoring do nothing.
engine::GameObject* BaseEnemyControl::DeathVisualTarget() const {
    return HasImportedBotVisualBinding() ? resolvedBotVisualRoot.Get() : deathVisual.Get();
}

void BaseEnemyControl::HideDeathVisual() {
    if (engine::GameObject* target = DeathVisualTarget()) target->SetActive(false);
}

void BaseEnemyControl::RestoreDeathVisual() {
    if (engine::GameObject* target = DeathVisualTarget()) target->SetActive(true);
}

void BaseEnemyControl::PlayDeathVfx() {
    if (!deathVfx) return;
    // Off and on again, so an effect left active from an earlier death is activated anew; its old
    // particles are cleared below.
    deathVfx->SetActive(false);
    deathVfx->SetActive(true);
    for (const engine::Ref<engine::ParticleSystem>& system : deathVfxParticles) {
        if (!system) continue;
        system->Clear(engine::ParticleChildren::Include);
        system->Play(engine::ParticleChildren::Include);
    }
}

}  // namespace game
