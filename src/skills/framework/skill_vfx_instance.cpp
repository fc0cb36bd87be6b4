/*
 * Wraps effect objects so that they can be played, timed and reused. Spawn hangs a fresh copy on a
 * hero socket, and releasing that copy destroys it; SpawnAt takes a released instance of the
 * template from the shared pool, or makes a copy that will go there. Release stops the effect and
 * parks it inactive under the pool root, and Reactivate undoes what the last use changed. Timed
 * releases go through the runner on that root with the instance's generation, which each pooled
 * release raises. The root is looked up before the pools, because making it again clears them.
 */
#include "skills/framework/skill_vfx_instance.h"

#include <algorithm>
#include <map>

#include "core/debug.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/fx/trail_renderer.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/time.h"
#include "hero/player_control.h"
#include "run/gameplay_particle_speed.h"
#include "skills/framework/skill_vfx_config.h"
#include "skills/framework/skill_vfx_pool_runner.h"
#include "skills/framework/skill_vfx_sprite_fade_out.h"

namespace game {
namespace {

// Shared by all instances. The root is held by a Ref, so its destruction shows as a null Get, and
// GetPoolRoot then starts again with empty pools.
struct PoolState {
    // Released instances per template, last released on top.
    std::map<const engine::GameObject*, std::vector<std::shared_ptr<SkillVfxInstance>>> pools;
    engine::Ref<engine::GameObject> root;
    engine::Ref<SkillVfxPoolRunner> runner;
    bool layerMissingReported = false;
};

// A function-local static is built on first use, so it is ready whichever translation unit's
// static initializers run first.
PoolState& State() {
    static PoolState state;
    return state;
}

const engine::StaticResetRegistration kSkillVfxInstanceReset{"SkillVfxInstance",
                                                             &SkillVfxInstance::ResetStatics};

template <class T>
std::vector<engine::Ref<T>> RefsOf(const std::vector<T*>& components) {
    return {components.begin(), components.end()};
}

}  // namespace

// Must run while the copy is still as authored, since the values read here are what reuse
// restores. Inactive children are included, so parts switched on later are covered too. With a
// null object the lists stay empty and the other methods do nothing.
SkillVfxInstance::SkillVfxInstance(engine::GameObject* object) : object_(object) {
    if (object == nullptr) return;
    authoredLocalPosition_ = object->transform()->localPosition();
    authoredLocalScale_ = object->transform()->localScale();
    for (engine::SpriteRenderer* sprite : object->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprites_.emplace_back(sprite);
        // These two lists run parallel to sprites_: Reactivate pairs them by index, so an entry
        // must be added to all three or to none.
        spriteEnabled_.push_back(sprite->enabled());
        spriteColors_.push_back(sprite->color());
    }
    trails_ = RefsOf(object->GetComponentsInChildren<engine::TrailRenderer>(true));
    const std::vector<engine::ParticleSystem*> emitters =
        object->GetComponentsInChildren<engine::ParticleSystem>(true);
    emitters_ = RefsOf(emitters);
    // PlayForDuration scales by the longest emitter; without emitters this stays 0 and the speed
    // stays normal.
    for (const engine::ParticleSystem* emitter : emitters)
        longestDuration_ = std::max(longestDuration_, emitter->duration);
    GameplayParticleSpeed::Register(emitters);
}

engine::Transform* SkillVfxInstance::Transform() const {
    engine::GameObject* object = object_.Get();
    return object != nullptr ? object->transform() : nullptr;
}

// Looked up again on each call, because a child emitter can be destroyed while the rest of the
// effect lives on.
std::vector<engine::ParticleSystem*> SkillVfxInstance::LiveEmitters() const {
    std::vector<engine::ParticleSystem*> live;
    live.reserve(emitters_.size());
    for (const engine::Ref<engine::ParticleSystem>& emitter : emitters_) {
        if (engine::ParticleSystem* system = emitter.Get()) live.push_back(system);
    }
    return live;
}

std::shared_ptr<SkillVfxInstance> SkillVfxInstance::Spawn(const SkillVfxConfig& config,
                                                          PlayerControl* player) {
    const engine::GameObject* prefab = config.Prefab.Get();
    if (prefab == nullptr || player == nullptr) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*prefab, player->GetSocket(config.Socket), false);
    if (copy == nullptr) return nullptr;
    // Wrapped before the offset and the layer change, so the recorded values are those of the
    // fresh copy. sourcePrefab_ stays null, which makes Release destroy the object.
    auto instance = std::make_shared<SkillVfxInstance>(copy);
    instance->SetOffset(config.Offset);
    if (config.RenderOnTop) instance->SetRenderOnTop();
    return instance;
}

std::shared_ptr<SkillVfxInstance> SkillVfxInstance::SpawnAt(const engine::GameObject* prefab,
                                                            engine::Vector3 position) {
    if (prefab == nullptr) return nullptr;
    GetPoolRoot();  // a remade root empties the pools of objects it took with it
    const engine::Quaternion rotation = prefab->transform()->rotation();
    const auto pool = State().pools.find(prefab);
    if (pool != State().pools.end()) {
        std::vector<std::shared_ptr<SkillVfxInstance>>& stack = pool->second;
        while (!stack.empty()) {
            std::shared_ptr<SkillVfxInstance> instance = std::move(stack.back());
            stack.pop_back();
            // The pool can hold instances whose object is gone; they are dropped here and the next
            // one down is tried.
            if (instance->object_.Get() == nullptr) continue;
            instance->Reactivate(position, rotation);
            return instance;
        }
    }
    engine::GameObject* copy = engine::Instantiate(*prefab, position, rotation);
    if (copy == nullptr) return nullptr;
    auto instance = std::make_shared<SkillVfxInstance>(copy);
    // Setting the key is what makes the copy pooled: Release and ScheduleRelease test it to choose
    // between the pool and destruction.
    instance->sourcePrefab_ = prefab;
    return instance;
}

// Brings a released instance back to its recorded look at a new place. The object is still
// inactive while this runs and is switched on last, so it does not appear with the previous use's
// colours, layers or trails.
void SkillVfxInstance::Reactivate(engine::Vector3 position, engine::Quaternion rotation) {
    engine::GameObject* object = object_.Get();
    if (object == nullptr) return;
    released_ = false;
    object->transform()->SetParent(nullptr, false);
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
    object->transform()->SetLocalScale(authoredLocalScale_);
    presentationPaused_ = false;
    // The recorded objects and layers are kept after restoring, so a later SetRenderOnTop need not
    // walk the hierarchy again.
    if (renderOnTopApplied_) {
        for (size_t i = 0; i < layerObjects_.size(); ++i) {
            if (engine::GameObject* changed = layerObjects_[i].Get()) changed->SetLayer(previousLayers_[i]);
        }
        renderOnTopApplied_ = false;
    }
    for (size_t i = 0; i < sprites_.size(); ++i) {
        if (engine::SpriteRenderer* sprite = sprites_[i].Get()) {
            sprite->SetEnabled(spriteEnabled_[i]);
            sprite->SetColor(spriteColors_[i]);
        }
    }
    // A fade left over from the last use would go on writing alpha over the colours just restored.
    SkillVfxSpriteFadeOut::Cancel(object);
    // Without this a trail could draw a streak from the old place to the new one.
    for (const engine::Ref<engine::TrailRenderer>& trail : trails_) {
        if (engine::TrailRenderer* live = trail.Get()) live->Clear();
    }
    // Undoes the speed a PlayForDuration of the last use may have set.
    GameplayParticleSpeed::SetRelativeScale(LiveEmitters(), 1.0f);
    object->SetActive(true);
}

// Measured from the position read in the constructor, so a second call replaces the first offset
// and does not add to it.
void SkillVfxInstance::SetOffset(engine::Vector3 offset) {
    if (engine::Transform* transform = Transform())
        transform->SetLocalPosition(authoredLocalPosition_ + offset);
}

void SkillVfxInstance::SetLocalScale(engine::Vector3 scale) {
    if (engine::Transform* transform = Transform()) transform->SetLocalScale(scale);
}

void SkillVfxInstance::SetActive(bool active) {
    engine::GameObject* object = object_.Get();
    if (object != nullptr && object->activeSelf() != active) object->SetActive(active);
}

void SkillVfxInstance::Play(bool withChildren) {
    const auto children =
        withChildren ? engine::ParticleChildren::Include : engine::ParticleChildren::Exclude;
    for (engine::ParticleSystem* emitter : LiveEmitters()) emitter->Play(children);
}

void SkillVfxInstance::StopAndClear(bool withChildren) {
    const auto children =
        withChildren ? engine::ParticleChildren::Include : engine::ParticleChildren::Exclude;
    for (engine::ParticleSystem* emitter : LiveEmitters())
        emitter->Stop(children, engine::ParticleStopBehavior::StopEmittingAndClear);
}

void SkillVfxInstance::PlayForDuration(float seconds) {
    // A longest duration of 2 played into 0.5 seconds gives a speed of 4; played into 4 seconds it
    // gives 0.5.
    const float scale = seconds > 0 && longestDuration_ > 0 ? longestDuration_ / seconds : 1.0f;
    GameplayParticleSpeed::SetRelativeScale(LiveEmitters(), scale);
    // Activated first, then cleared and started, so a repeated call begins again from an empty
    // effect.
    SetActive(true);
    StopAndClear();
    Play();
}

// An inactive effect cannot be paused: the request is dropped and the flag stays false. Unpausing
// an inactive one clears the flag without playing its emitters, so nothing starts on a hidden
// object.
void SkillVfxInstance::SetPresentationPaused(bool paused) {
    if (presentationPaused_ == paused) return;
    engine::GameObject* object = object_.Get();
    const bool active = object != nullptr && object->activeInHierarchy();
    if (!active) {
        if (!paused) presentationPaused_ = false;
        return;
    }
    presentationPaused_ = paused;
    for (engine::ParticleSystem* emitter : LiveEmitters()) {
        if (paused)
            emitter->Pause(engine::ParticleChildren::Include);
        else
            emitter->Play(engine::ParticleChildren::Include);
    }
}

void SkillVfxInstance::SetRenderOnTop() {
    engine::GameObject* object = object_.Get();
    if (object == nullptr) return;
    // Recorded just once. A second call would otherwise store the on-top layer as the one to go
    // back to.
    if (layerObjects_.empty()) {
        // Walks the whole hierarchy with an explicit stack; layerObjects_ and previousLayers_ grow
        // together and are matched by index.
        std::vector<engine::GameObject*> pending{object};
        while (!pending.empty()) {
            engine::GameObject* next = pending.back();
            pending.pop_back();
            layerObjects_.emplace_back(next);
            previousLayers_.push_back(next->layer());
            const engine::Transform* transform = next->transform();
            for (int i = 0; i < transform->childCount(); ++i)
                pending.push_back(transform->GetChild(i)->gameObject());
        }
    }
    renderOnTopApplied_ = true;
    SetRenderOnTop(object);
}

void SkillVfxInstance::SetRenderOnTop(engine::GameObject* object) {
    if (object == nullptr) return;
    const int layer = engine::Layers::NameToLayer(RenderOnTopLayerName);
    if (layer == engine::Layers::kMissing) {
        if (!State().layerMissingReported) {
            State().layerMissingReported = true;
            Debug::LogWarning(
                "The render layer \"SkillVfxOnTop\" is missing: effects stay on their own layers");
        }
        return;
    }
    engine::Layers::SetLayerRecursively(*object, layer);
}

// An instance that is not pooled is destroyed at once. For a pooled one released_ stops a second
// call from pushing the same instance twice, which would hand one object to two users.
void SkillVfxInstance::Release() {
    engine::GameObject* object = object_.Get();
    if (object == nullptr) return;
    if (sourcePrefab_ == nullptr) {
        engine::Destroy(object);
        return;
    }
    if (released_) return;
    released_ = true;
    // Makes timed releases scheduled for this use stale before the object can be handed out again.
    ++generation_;
    StopAndClear();
    // A missing root empties the pools when it is made again: the stack is looked up after it.
    engine::Transform* root = GetPoolRoot();
    std::vector<std::shared_ptr<SkillVfxInstance>>& stack = State().pools[sourcePrefab_];
    // With 16 instances already waiting, the seventeenth is destroyed; it stays marked as
    // released.
    if (stack.size() >= kPoolCapacity) {
        engine::Destroy(object);
        return;
    }
    object->SetActive(false);
    object->transform()->SetParent(root, false);
    // The pool shares ownership, so the instance lives on when the caller lets go of its pointer.
    // This needs the instance to be held by a shared_ptr already.
    stack.push_back(shared_from_this());
}

// A release scheduled at generation 0 does nothing if the effect was released early, which made it
// 1, and is now in use again. Of two timers set in one use, the first to come due wins.
void SkillVfxInstance::ReleaseIfGeneration(int generation) {
    if (generation == generation_) Release();
}

// An unpooled object is left to the engine's delayed destruction. A pooled one is released now for
// a delay of 0 or less, else queued.
void SkillVfxInstance::ScheduleRelease(float delay) {
    engine::GameObject* object = object_.Get();
    if (object == nullptr) return;
    if (sourcePrefab_ == nullptr) {
        engine::Destroy(object, std::max(0.0f, delay));
        return;
    }
    if (released_) return;
    if (delay <= 0) {
        Release();
        return;
    }
    // Called for its side effect: it makes the root and runner if they are gone, so that there is
    // a runner to schedule on.
    GetPoolRoot();
    if (SkillVfxPoolRunner* runner = State().runner.Get())
        runner->Schedule(shared_from_this(), generation_, engine::Time::time() + static_cast<double>(delay));
}

// Despite the name, a pooled instance goes back to the pool while there is room.
void SkillVfxInstance::DestroyAfter(float delay) {
    ScheduleRelease(std::max(0.0f, delay));
}

void SkillVfxInstance::StopEmittingAndDestroy(float delay) {
    float particleLife = 0;
    for (engine::ParticleSystem* emitter : LiveEmitters()) {
        // Children are excluded because the list already holds every emitter below the object.
        emitter->Stop(engine::ParticleChildren::Exclude, engine::ParticleStopBehavior::StopEmitting);
        const float speed = emitter->simulationSpeed() > 0 ? emitter->simulationSpeed() : 1.0f;
        // A lifetime of 1 at speed 2 lasts 0.5 seconds, so with a delay of 2 the sprites fade over
        // 0.5. Without particles they fade over the whole delay.
        particleLife = std::max(particleLife, emitter->startLifetime / speed);
    }
    delay = std::max(0.0f, delay);
    // Started before the release is scheduled, because a delay of 0 releases the object inside
    // that call.
    SkillVfxSpriteFadeOut::Begin(object_.Get(), particleLife > 0 ? std::min(delay, particleLife) : delay);
    ScheduleRelease(delay);
}

// Released instances are parked under the root and go with it when it is destroyed, so the pools
// are emptied before a new root is made.
engine::Transform* SkillVfxInstance::GetPoolRoot() {
    PoolState& state = State();
    if (engine::GameObject* root = state.root.Get()) return root->transform();
    state.pools.clear();
    engine::GameObject* root = engine::GameObject::Create(std::string(PoolRootName));
    state.root = root;
    state.runner = root->AddComponent<SkillVfxPoolRunner>();
    return root->transform();
}

// Uses find, not the index operator, so asking about an unknown template adds no empty pool.
// Instances whose object was destroyed still count until SpawnAt drops them.
size_t SkillVfxInstance::PooledCount(const engine::GameObject* prefab) {
    const auto pool = State().pools.find(prefab);
    return pool != State().pools.end() ? pool->second.size() : 0;
}

bool SkillVfxInstance::RenderLayerMissingReported() {
    return State().layerMissingReported;
}

void SkillVfxInstance::ResetStatics() {
    State() = PoolState{};
}

}  // namespace game
