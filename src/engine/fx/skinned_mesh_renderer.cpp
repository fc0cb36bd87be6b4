/*
 * Finds the transforms that move a skinned mesh and places its bounds by the root bone. Bones are
 * gathered lazily in bones(), which caches them with the root and mesh they were gathered for;
 * SetBones turns that gathering off for good.
 */
#include "engine/fx/skinned_mesh_renderer.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

void Gather(Transform* bone, std::vector<Ref<Transform>>& into) {
    into.emplace_back(bone);
    for (int i = 0; i < bone->childCount(); ++i) Gather(bone->GetChild(i), into);
}

// The root is tested by name first, so a mesh may list the root itself as a bone.
Transform* FindBone(Transform& root, const std::string& name) {
    if (root.gameObject()->name() == name) return &root;
    return root.FindDescendant(name);
}

}  // namespace

const std::vector<Ref<Transform>>& SkinnedMeshRenderer::bones() const {
    Transform* root = rootBone.Get();
    if (!bonesSet_ && (root != gatheredRoot_.Get() || sharedMesh_.get() != gatheredMesh_)) {
        gatheredRoot_ = root;
        gatheredMesh_ = sharedMesh_.get();
        bones_.clear();
        if (root == nullptr) return bones_;
        if (sharedMesh_ == nullptr || sharedMesh_->boneNames().empty()) {
            Gather(root, bones_);
        } else {
            // Each name adds one entry, found or not, so that entry i stays the mesh's bone i.
            for (const std::string& name : sharedMesh_->boneNames())
                bones_.emplace_back(FindBone(*root, name));
        }
    }
    return bones_;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    bonesSet_ = true;
    bones_.clear();
    for (Transform* bone : bones) bones_.emplace_back(bone);
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
}

Bounds SkinnedMeshRenderer::bounds() const {
    const Transform* root = rootBone.Get();
    return TransformBounds(root != nullptr ? *root : *transform(), localBounds());
}

void SkinnedMeshRenderer::OnCloned(const CloneMap& clones) {
    Renderer::OnCloned(clones);
    rootBone.Remap(clones);
    gatheredRoot_ = clones.Remap(gatheredRoot_);
    // Bones set in code are not gathered again, so they must be remapped here for the clone to
    // follow its own skeleton.
    for (Ref<Transform>& bone : bones_) bone = clones.Remap(bone);
}

}  // namespace engine
