#include "engine/fx/renderer.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    sharedMaterials_ = std::move(materials);
    slotBlocks_.resize(sharedMaterials_.size());
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials_.empty()) {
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

Vector4 Renderer::GetDrawnColor(std::string_view property, int materialIndex) const {
    if (materialIndex < 0 || materialIndex >= materialCount()) return Vector4(0.0f);
    const auto slot = static_cast<size_t>(materialIndex);
    if (slotBlocks_[slot].HasColor(property)) return slotBlocks_[slot].GetColor(property);
    if (block_.HasColor(property)) return block_.GetColor(property);
    const std::shared_ptr<Material>& material = sharedMaterials_[slot];
    return material ? material->GetColor(property) : Vector4(0.0f);
}

}  // namespace engine
