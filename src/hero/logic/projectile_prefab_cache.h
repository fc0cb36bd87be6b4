#pragma once

#include <string>
#include <unordered_map>

#include "engine/object.h"
#include "engine/scene/game_object.h"

namespace game {

class KazekiriProjectile;

// Resolves the projectile template a logic pools: the source's own projectile component, else a bare
// projectile generated once per process under the fallback name and shared by every cache of that name
// (so a hero whose refs lack a template still fires). The answer is cached while the source stays the
// same. Main thread only.
class ProjectilePrefabCache {
public:
    explicit ProjectilePrefabCache(std::string fallbackName);

    // Never nullptr while an engine world exists.
    KazekiriProjectile* Get(engine::GameObject* source);

    const std::string& FallbackName() const { return fallbackName_; }
    // Forgets every generated template (each boot starts without them).
    static void ResetStatics();

private:
    // The generated template of that name, made (switched off, under the projectile pool's object) when
    // it is missing or was destroyed.
    static KazekiriProjectile* SharedTemplate(const std::string& name);

    std::string fallbackName_;
    engine::Ref<engine::GameObject> cachedSource_;
    engine::Ref<KazekiriProjectile> cached_;

    static inline std::unordered_map<std::string, engine::Ref<KazekiriProjectile>> sharedTemplates;
};

}  // namespace game
