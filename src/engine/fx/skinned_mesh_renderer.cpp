#include "engine/fx/skinned_mesh_renderer.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

void Gather(Transform* bone, std::vector<Ref<Transform>>& into) {
    into.emplace_back(bone);
    for (int i = 0; i < bone->childCount(); ++i) Gather(bone->GetChild(i), into);
}

}  // namespace

const std::vector<Ref<Transform>>& SkinnedMeshRenderer::bones() const {
    Transform* root = rootBone.Get();
    if (!bonesSet_ && root != gatheredRoot_.Get()) {
        gatheredRoot_ = root;
        bones_.clear();
        if (root != nullptr) Gather(root, bones_);
    }
    return bones_;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    bonesSet_ = true;
    bones_.clear();
    for (Transform* bone : bones) bones_.emplace_back(bone);
}

void SkinnedMeshRenderer::OnCloned(const CloneMap& clones) {
    Renderer::OnCloned(clones);
    rootBone.Remap(clones);
    gatheredRoot_ = clones.Remap(gatheredRoot_);
    for (Ref<Transform>& bone : bones_) bone = clones.Remap(bone);
}

}  // namespace engine
