#pragma once

#include <vector>

#include "engine/content/object_link.h"
#include "engine/fx/renderer.h"
#include "engine/object.h"

namespace engine {

class Transform;

// A mesh deformed by a skeleton of transforms. Content names the skeleton's root; the bones are then the
// root and every transform under it, in depth-first order, gathered again when the root changes. Bones set
// in code replace them. A bone destroyed later reads as null. Main thread only.
class SkinnedMeshRenderer : public Renderer {
public:
    ObjectLink<Transform> rootBone;

    // The bones in skin order; entries may be null once their object is gone.
    const std::vector<Ref<Transform>>& bones() const;
    void SetBones(const std::vector<Transform*>& bones);

    void OnCloned(const CloneMap& clones) override;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("rootBone", self.rootBone);
    }

private:
    mutable std::vector<Ref<Transform>> bones_;
    // The root the bones were gathered from.
    mutable Ref<Transform> gatheredRoot_;
    bool bonesSet_ = false;
};

}  // namespace engine
