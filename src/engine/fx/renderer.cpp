/*
 * Answers where a renderer's geometry lies in the world and which materials, override blocks and
 * colour apply to a slot. Bounds pass through TransformBounds, which other renderer kinds can call
 * with a different node. Every slot method checks its index against the material list and then
 * indexes slotBlocks_, so both vectors must keep the same length.
 */
#include "engine/fx/renderer.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

Bounds TransformBounds(const Transform& node, const Bounds& local) {
    const Vector3 low = local.min();
    const Vector3 high = local.max();
    Bounds box(node.TransformPoint(low), Vector3(0.0f));
    // Corner 0 already seeded the box. Bits 0, 1 and 2 pick the high x, y and z: corner 5 (binary
    // 101) is high x, low y, high z. All eight are needed because a rotation can make any of them
    // the outermost.
    for (int corner = 1; corner < 8; ++corner) {
        box.Encapsulate(
            node.TransformPoint({(corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                                 (corner & 4) != 0 ? high.z : low.z}));
    }
    return box;
}

void CollectRenderersInChildren(const Transform& root, bool includeInactive, std::vector<Renderer*>& into) {
    const GameObject& object = *root.gameObject();
    // Returning here skips the whole subtree, so an inactive root adds nothing.
    if (!includeInactive && !object.activeInHierarchy()) return;
    object.ForEachComponent<Renderer>([&into](Renderer& renderer) { into.push_back(&renderer); });
    for (int i = 0; i < root.childCount(); ++i)
        CollectRenderersInChildren(*root.GetChild(i), includeInactive, into);
}

Bounds Renderer::bounds() const {
    return TransformBounds(*transform(), localBounds_);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    sharedMaterials_ = std::move(materials);
    // Blocks of slots that remain are kept, those of dropped slots are lost, and new slots start
    // with an empty block.
    slotBlocks_.resize(sharedMaterials_.size());
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials_.empty()) {
        // Going through SetSharedMaterials gives the new slot its block too; replacing an existing
        // first material leaves that slot's block in place.
        SetSharedMaterials({std::move(material)});
        return;
    }
    sharedMaterials_.front() = std::move(material);
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    if (materialIndex < 0 || materialIndex >= materialCount()) return;
    slotBlocks_[static_cast<size_t>(materialIndex)] = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
    if (materialIndex < 0 || materialIndex >= materialCount()) {
        block.Clear();
        return;
    }
    block = slotBlocks_[static_cast<size_t>(materialIndex)];
}

bool Renderer::HasPropertyBlock(int materialIndex) const {
    return materialIndex >= 0 && materialIndex < materialCount() &&
           !slotBlocks_[static_cast<size_t>(materialIndex)].isEmpty();
}

void Renderer::ClearPropertyBlocks() {
    block_.Clear();
    for (MaterialPropertyBlock& slotBlock : slotBlocks_) slotBlock.Clear();
}

Vector4 Renderer::GetDrawnColor(std::string_view property, int materialIndex) const {
    if (materialIndex < 0 || materialIndex >= materialCount()) return Vector4(0.0f);
    const auto slot = static_cast<size_t>(materialIndex);
    // The choice is made per property: a slot block that sets only another colour falls through to
    // the renderer's block.
    if (slotBlocks_[slot].HasColor(property)) return slotBlocks_[slot].GetColor(property);
    if (block_.HasColor(property)) return block_.GetColor(property);
    const Material* material = sharedMaterials_[slot].get();
    return IsAlive(material) ? material->GetColor(property) : Vector4(0.0f);
}

}  // namespace engine
