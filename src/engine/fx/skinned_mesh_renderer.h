#pragma once

#include <memory>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/fx/mesh.h"
#include "engine/fx/renderer.h"
#include "engine/object.h"

namespace engine {

class Transform;

// A mesh deformed by a skeleton of transforms. Content names the skeleton's root; the bones are then the
// mesh's bones found by name at or under the root (the root and every transform under it, depth first,
// for a renderer without a mesh or a mesh without bone names), gathered again when the root or the mesh
// changes. Bones set in code replace them. A bone destroyed later, or one the skeleton lacks, reads as
// null. Main thread only.
class SkinnedMeshRenderer : public Renderer {
public:
    ObjectLink<Transform> rootBone;

    // The bones in skin order; entries may be null once their object is gone.
    const std::vector<Ref<Transform>>& bones() const;
    void SetBones(const std::vector<Transform*>& bones);

    // The geometry drawn, shared with every renderer of it; none draws nothing. The local bounds stay as
    // they were set (content sets them to the mesh's).
    const std::shared_ptr<const Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);

    // The local bounds through the root bone's position, rotation and scale, as the skeleton moves the
    // geometry; through the renderer's own object without a root bone.
    Bounds bounds() const override;

    void OnCloned(const CloneMap& clones) override;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("rootBone", self.rootBone);
    }

private:
    std::shared_ptr<const Mesh> sharedMesh_;
    mutable std::vector<Ref<Transform>> bones_;
    // The root and mesh the bones were gathered for.
    mutable Ref<Transform> gatheredRoot_;
    mutable const Mesh* gatheredMesh_ = nullptr;
    bool bonesSet_ = false;
};

}  // namespace engine
