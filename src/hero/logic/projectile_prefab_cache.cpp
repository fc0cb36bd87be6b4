/*
 * Picks a projectile template in three steps: the cached answer, the source's own component, then
 * a generated template shared by name. References are checked again on each call, so a destroyed
 * template is looked up anew or rebuilt.
 */
#include "hero/logic/projectile_prefab_cache.h"

#include <utility>

#include "core/pool/pool_holder.h"
#include "engine/platform/static_resets.h"
#include "hero/projectiles/kazekiri_projectile.h"

namespace game {
namespace {

// Templates of an earlier boot belong to its world.
const engine::StaticResetRegistration kResetSharedTemplates{"ProjectilePrefabCache",
                                                            &ProjectilePrefabCache::ResetStatics};

}  // namespace

ProjectilePrefabCache::ProjectilePrefabCache(std::string fallbackName)
    : fallbackName_(std::move(fallbackName)) {}

KazekiriProjectile* ProjectilePrefabCache::Get(engine::GameObject* source) {
    // A null source also matches a null cached source, so repeated calls without refs reuse the
    // first answer.
    if (cached_ && cachedSource_.Get() == source) return cached_.Get();
    cachedSource_ = source;
    KazekiriProjectile* own = engine::IsAlive(source) ? source->GetComponent<KazekiriProjectile>() : nullptr;
    cached_ = own != nullptr ? own : SharedTemplate(fallbackName_);
    return cached_.Get();
}

KazekiriProjectile* ProjectilePrefabCache::SharedTemplate(const std::string& name) {
    // For a new name operator[] inserts an empty reference, which is then handled like a destroyed
    // template and filled in place.
    engine::Ref<KazekiriProjectile>& shared = sharedTemplates[name];
    if (shared) return shared.Get();
    engine::GameObject* object = engine::GameObject::Create(name);
    if (const engine::Ref<PoolHolder> pool = PoolHolder::Instance())
        object->SetParent(pool->gameObject(), false);
    object->SetActive(false);
    shared = object->AddComponent<KazekiriProjectile>();
    return shared.Get();
}

void ProjectilePrefabCache::ResetStatics() {
    sharedTemplates.clear();
}

}  // namespace game
