#pragma once

#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/transform.h"

namespace game {

// Keeps an enemy's blob shadow on the ground under its body: the body may rise (hops, knock-ups, clips)
// while the shadow only follows it across the ground. Does nothing while the shadow or the body is missing.
struct BlobShadowFollow {
    engine::ObjectLink<engine::Transform> blobShadow;
    engine::ObjectLink<engine::Transform> visualRoot;
    // Shadow position - body position, and the shadow's height above the enemy's root, taken at creation.
    engine::Vector3 shadowOffset{0.0f};
    float shadowHeight = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("blobShadow", self.blobShadow);
        v.Member("visualRoot", self.visualRoot);
    }

    void Remap(const engine::CloneMap& clones) {
        blobShadow.Remap(clones);
        visualRoot.Remap(clones);
    }
    void CacheOffset(const engine::Transform& root);
    // After every per-frame update.
    void Follow(const engine::Transform& root) const;
};

}  // namespace game
