#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace game {

class PlayerControl;
struct SkillVfxConfig;

// One skill effect object: remembers its authored placement, sprite colours and render layers so the
// object can be reused, and pauses, plays for a duration, fades out and releases it. Effects spawned at a
// position come from a process-wide pool per template (at most 16 released instances each) under the pool
// root "SkillVfxPool"; a timed release carries the generation it was scheduled for, so it never releases an
// instance released and reused meanwhile. Every operation tolerates the object having been destroyed (a
// scene change) and skips it. Main thread only.
class SkillVfxInstance : public std::enable_shared_from_this<SkillVfxInstance> {
public:
    static constexpr std::string_view RenderOnTopLayerName = "SkillVfxOnTop";
    static constexpr std::string_view PoolRootName = "SkillVfxPool";
    static constexpr size_t kPoolCapacity = 16;

    // Wraps the object: caches its emitters, sprite and trail renderers and authored values.
    explicit SkillVfxInstance(engine::GameObject* object);

    engine::GameObject* GameObject() const { return object_.Get(); }
    engine::Transform* Transform() const;

    // A new copy of the template on the player's socket, offset, on top when asked; not pooled (releasing
    // it destroys it). None without template or player.
    static std::shared_ptr<SkillVfxInstance> Spawn(const SkillVfxConfig& config, PlayerControl* player);
    // A pooled instance of the template at position (with the template's rotation); none without template.
    static std::shared_ptr<SkillVfxInstance> SpawnAt(const engine::GameObject* prefab,
                                                     engine::Vector3 position);

    void SetOffset(engine::Vector3 offset);
    void SetLocalScale(engine::Vector3 scale);
    void SetActive(bool active);
    void Play(bool withChildren = true);
    void StopAndClear(bool withChildren = true);
    // Plays the emitters at the speed that fits their longest duration into seconds (normal speed for 0).
    void PlayForDuration(float seconds);
    void SetPresentationPaused(bool paused);
    bool IsPresentationPaused() const { return presentationPaused_; }
    // Moves the object and its children to the "SkillVfxOnTop" layer, remembering their layers for reuse.
    void SetRenderOnTop();
    // The same for any object; a project without that layer moves nothing (reported once).
    static void SetRenderOnTop(engine::GameObject* object);

    // Stops emitting, fades the sprites over the particles' remaining life (at most delay) and releases
    // after delay.
    void StopEmittingAndDestroy(float delay);
    void DestroyAfter(float delay);
    void Destroy() { Release(); }
    // Back to the pool (destroyed when the pool is full or the instance was not pooled); once only.
    void Release();
    void ReleaseIfGeneration(int generation);
    void ScheduleRelease(float delay);

    bool IsReleased() const { return released_; }
    int Generation() const { return generation_; }
    bool IsPooled() const { return sourcePrefab_ != nullptr; }

    // The pool root's placement, made (with its runner) when missing; a remade root empties the pools.
    static engine::Transform* GetPoolRoot();
    // Released instances waiting for reuse of that template.
    static size_t PooledCount(const engine::GameObject* prefab);
    static bool RenderLayerMissingReported();
    // Empties the pools, forgets the root and its runner and the warning; at every boot.
    static void ResetStatics();

private:
    void Reactivate(engine::Vector3 position, engine::Quaternion rotation);
    std::vector<engine::ParticleSystem*> LiveEmitters() const;

    engine::Ref<engine::GameObject> object_;
    std::vector<engine::Ref<engine::ParticleSystem>> emitters_;
    engine::Vector3 authoredLocalPosition_{0.0f};
    engine::Vector3 authoredLocalScale_{1.0f};
    float longestDuration_ = 0;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites_;
    std::vector<bool> spriteEnabled_;
    std::vector<engine::Vector4> spriteColors_;
    std::vector<engine::Ref<engine::TrailRenderer>> trails_;
    bool presentationPaused_ = false;
    // The pool's key; null for an effect not spawned through the pool.
    const engine::GameObject* sourcePrefab_ = nullptr;
    bool released_ = false;
    int generation_ = 0;
    std::vector<engine::Ref<engine::GameObject>> layerObjects_;
    std::vector<int> previousLayers_;
    bool renderOnTopApplied_ = false;
};

}  // namespace game
