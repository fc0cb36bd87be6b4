/*
 * Keeps the boss's effects and sockets in maps by key and runs its spawn presentation.
 * ResolvePresentation fills the maps once from the bindings; playing, stopping and socket lookups
 * then work on those maps, with a separate map of remaining times for effects that end by
 * themselves. The spawn presentation hides the visual, plays its effect and shows the boss from a
 * coroutine whose cancellation source is stored on the boss. The spawn and die effects are exempt
 * from the bulk stops, so ending the skills does not cut them off.
 */
#include <algorithm>

#include "enemies/bosses/enemy_boss_skill_control.h"
#include "enemies/enemy_animator.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "run/camera/camera_control.h"
#include "run/gameplay_manager.h"
#include "run/gameplay_particle_speed.h"

namespace game {
namespace {

bool IsPresentationKey(std::string_view key) {
    return key == EnemyBossSkillControl::SpawnVfxKey || key == EnemyBossSkillControl::DieVfxKey;
}

bool IsRunLooping() {
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    // With no manager the run counts as not looping, and the boss is shown without a presentation.
    return manager && manager->CurrentState() == GameplayState::Loop;
}

// Every node under root, root included, inactive ones too.
void CollectNodes(engine::Transform* root, std::vector<engine::Transform*>& nodes) {
    nodes.push_back(root);
    for (int i = 0; i < root->childCount(); ++i) CollectNodes(root->GetChild(i), nodes);
}

// Content names a link by its path under the boss; links set by code are kept.
template <class T>
void ResolveByPath(engine::ObjectLink<T>& link, engine::Transform* root) {
    // A link that already has a target is left alone, and one without a path has nothing to look
    // up. If the path leads nowhere the link stays empty, and callers have to test for that.
    if (link || !link.path()) return;
    engine::Transform* found = link.path()->empty() ? root : root->Find(*link.path());
    if (found == nullptr) return;
    if constexpr (std::is_same_v<T, engine::Transform>) {
        link.SetTarget(found);
    } else {
        link.SetTarget(found->gameObject());
    }
}

// GetSockets returns a reference, so an unknown key needs an empty list that outlives the call.
const std::vector<BossSocket> kNoSockets;

}  // namespace

engine::Transform* EnemyBossSkillControl::FindFirst(const std::vector<engine::Transform*>& nodes,
                                                    const std::vector<std::string>& names) {
    // The order of the names outranks the order of the nodes: a later name is tried only after the
    // earlier ones matched no node.
    for (const std::string& name : names) {
        if (name.empty()) continue;
        for (engine::Transform* node : nodes) {
            if (node->gameObject()->name() == name) return node;
        }
    }
    return nullptr;
}

void EnemyBossSkillControl::ResolvePresentation() {
    // Both Awake and Init call this. A second pass would append each effect and socket to its key
    // again.
    if (presentationResolved) return;
    presentationResolved = true;
    engine::Transform* root = transform();
    ResolveByPath(visualObject, root);
    // Only a link that is still empty takes the animator's object, so a visual set in content
    // wins.
    if (!visualObject) {
        if (EnemyAnimator* animator = GetEnemyAnimator()) visualObject.SetTarget(animator->gameObject());
    }
    std::vector<engine::Transform*> nodes;
    CollectNodes(root, nodes);
    for (BossVfxBinding& binding : presentationVfx) {
        ResolveByPath(binding.vfx, root);
        engine::GameObject* vfx = binding.vfx.Get();
        if (vfx == nullptr || binding.key.empty()) continue;
        if (!binding.mountBones.empty()) {
            // If none of the bone names is found, the effect keeps its present parent and
            // placement.
            if (engine::Transform* bone = FindFirst(nodes, binding.mountBones)) {
                vfx->transform()->SetParent(bone, false);
                vfx->transform()->SetLocalPosition(binding.mountLocalPosition);
                vfx->transform()->SetLocalRotation(engine::VectorMath::Euler(binding.mountLocalEulerAngles));
            }
        }
        VfxEntry entry{engine::Ref<engine::GameObject>(vfx), {}};
        for (engine::ParticleSystem* system : vfx->GetComponentsInChildren<engine::ParticleSystem>(true))
            entry.systems.emplace_back(system);
        // Several bindings may share a key; their effects are then played, moved and stopped
        // together.
        vfxByKey[binding.key].push_back(std::move(entry));
    }
    for (const auto& [key, entries] : vfxByKey) {
        // Effects start out stopped and inactive, whatever state content left them in. StopVfx
        // changes the timer map and not this one, so the loop stays valid.
        if (!IsPresentationKey(key)) StopVfx(key);
    }
    for (BossSocketBinding& binding : presentationSockets) {
        if (binding.key.empty()) continue;
        ResolveByPath(binding.socket, root);
        engine::Transform* node = binding.socket.Get();
        // The bone name is a fallback for a link that gave no node.
        if (node == nullptr && !binding.boneName.empty()) node = FindFirst(nodes, {binding.boneName});
        if (node == nullptr) continue;
        socketsByKey[binding.key].push_back(BossSocket{node, binding.mirrored});
    }
}

void EnemyBossSkillControl::PlayVfx(std::string_view key, float lifetime) {
    const auto found = vfxByKey.find(key);
    if (key.empty() || found == vfxByKey.end()) return;
    for (VfxEntry& entry : found->second) {
        if (engine::GameObject* object = entry.object.Get()) {
            // Switching the object off and on restarts an effect that is already active, including
            // whatever on it reacts to being enabled.
            object->SetActive(false);
            object->SetActive(true);
        }
        for (const engine::Ref<engine::ParticleSystem>& system : entry.systems) {
            if (!system) continue;
            GameplayParticleSpeed::Register(system.Get());
            system->Clear(engine::ParticleChildren::Include);
            system->Play(engine::ParticleChildren::Include);
        }
    }
    // A positive lifetime replaces any earlier one. Zero or less means untimed and drops the old
    // timer, which would otherwise cut the new playback short.
    if (lifetime > 0) {
        vfxTimeLeft.insert_or_assign(std::string(key), lifetime);
    } else if (const auto timer = vfxTimeLeft.find(key); timer != vfxTimeLeft.end()) {
        vfxTimeLeft.erase(timer);
    }
}

void EnemyBossSkillControl::PlayVfxAt(std::string_view key, engine::Vector3 position,
                                      engine::Quaternion rotation, float lifetime) {
    const auto found = vfxByKey.find(key);
    if (found == vfxByKey.end()) return;
    for (VfxEntry& entry : found->second) {
        if (engine::GameObject* object = entry.object.Get()) {
            // Moved before playing, so the particles are emitted from the new place. The placement
            // stays for later PlayVfx calls on the same key.
            object->transform()->SetPosition(position);
            object->transform()->SetRotation(rotation);
        }
    }
    PlayVfx(key, lifetime);
}

void EnemyBossSkillControl::StopVfx(std::string_view key) {
    // The timer goes first, even for a key that has no effect, so IsVfxPlaying turns false at
    // once.
    if (const auto timer = vfxTimeLeft.find(key); timer != vfxTimeLeft.end()) vfxTimeLeft.erase(timer);
    const auto found = vfxByKey.find(key);
    if (found == vfxByKey.end()) return;
    for (VfxEntry& entry : found->second) {
        for (const engine::Ref<engine::ParticleSystem>& system : entry.systems) {
            if (system)
                system->Stop(engine::ParticleChildren::Include,
                             engine::ParticleStopBehavior::StopEmittingAndClear);
        }
        if (engine::GameObject* object = entry.object.Get()) object->SetActive(false);
    }
}

void EnemyBossSkillControl::StopAllVfx() {
    for (const auto& [key, entries] : vfxByKey) {
        if (!IsPresentationKey(key)) StopVfx(key);
    }
    // Also drops a timer held by a spawn or die effect, which the loop passed over.
    vfxTimeLeft.clear();
}

bool EnemyBossSkillControl::IsVfxPlaying(std::string_view key) const {
    // Answers from the timers, so this covers effects played with a positive lifetime; one played
    // with lifetime 0 reads as not playing.
    return vfxTimeLeft.find(key) != vfxTimeLeft.end();
}

engine::GameObject* EnemyBossSkillControl::GetVfx(std::string_view key) const {
    const auto found = vfxByKey.find(key);
    return found != vfxByKey.end() && !found->second.empty() ? found->second.front().object.Get() : nullptr;
}

engine::Transform* EnemyBossSkillControl::GetSocket(std::string_view key) const {
    const std::vector<BossSocket>& sockets = GetSockets(key);
    return sockets.empty() ? nullptr : sockets.front().Transform;
}

const std::vector<BossSocket>& EnemyBossSkillControl::GetSockets(std::string_view key) const {
    const auto found = socketsByKey.find(key);
    return found != socketsByKey.end() ? found->second : kNoSockets;
}

engine::Vector3 EnemyBossSkillControl::EffectPosition() const {
    const engine::Transform* origin = GetSocket(EffectOriginSocketKey);
    // Without an origin socket, effects come from the boss's own position.
    return origin != nullptr ? origin->position() : transform()->position();
}

void EnemyBossSkillControl::SetVisualActive(bool active) {
    if (engine::GameObject* visual = visualObject.Get()) visual->SetActive(active);
}

void EnemyBossSkillControl::TickVfxLifetimes(float deltaTime) {
    if (vfxTimeLeft.empty()) return;
    // The keys are copied first because StopVfx erases from the timer map, which would invalidate
    // both a running loop and a key that lives inside the map. The list is a member so that its
    // storage is reused between frames.
    timedKeys.clear();
    for (const auto& [key, remaining] : vfxTimeLeft) timedKeys.push_back(key);
    for (const std::string& key : timedKeys) {
        const auto timer = vfxTimeLeft.find(key);
        if (timer == vfxTimeLeft.end()) continue;
        // A negative step counts as 0 and cannot lengthen an effect.
        timer->second -= std::max(deltaTime, 0.0f);
        if (!(timer->second > 0)) StopVfx(key);
    }
}

// --- Spawn presentation ---

void EnemyBossSkillControl::BeginSpawnPresentation() {
    // Init and OnEnable may both start a presentation; cancelling the earlier one leaves a single
    // coroutine in charge of showing the boss.
    StopSpawnPresentation();
    if (HasSpawnPresentation() && IsRunLooping()) {
        spawnPresentationDone = false;
        SetVisualActive(false);
        PlayVfx(SpawnVfxKey, 0);
        CameraControl::ShakeCam(spawnShakeValue, spawnVisualDelay);
        // Stored before the coroutine starts, because the coroutine compares its own source with
        // this member when it ends.
        spawnPresentationCancel = std::make_shared<engine::CancellationTokenSource>();
        ShowAfterSpawnDelay(spawnPresentationCancel).Forget();
        return;
    }
    // Outside the running loop the boss appears at once, undoing the hiding done by ResetToBase.
    if (HasSpawnPresentation()) SetVisualActive(true);
    spawnPresentationDone = true;
}

void EnemyBossSkillControl::StopSpawnPresentation() {
    if (!spawnPresentationCancel) return;
    // Cancelled before it is disposed, so the parked coroutine sees the request and returns
    // without touching the boss.
    spawnPresentationCancel->Cancel();
    spawnPresentationCancel->Dispose();
    spawnPresentationCancel.reset();
}

// `this` is touched only while the source is uncancelled: disabling or destroying the boss cancels it first.
engine::Task<> EnemyBossSkillControl::ShowAfterSpawnDelay(
    std::shared_ptr<engine::CancellationTokenSource> source) {
    const engine::CancellationToken token = source->Token();
    float remaining = spawnVisualDelay;
    while (remaining > 0) {
        const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
        if (!waited || token.IsCancellationRequested()) co_return;
        remaining -= GameplayManager::GameplayDeltaTime();
    }
    // Checked again for a delay of 0, where the loop body did not run. A dying boss must stay
    // hidden behind its die effect.
    if (token.IsCancellationRequested() || isDying) co_return;
    SetVisualActive(true);
    spawnPresentationDone = true;
    // The member may already hold the source of a newer presentation, which this coroutine must
    // not dispose.
    if (spawnPresentationCancel == source) {
        spawnPresentationCancel->Dispose();
        spawnPresentationCancel.reset();
    }
}

}  // namespace game
