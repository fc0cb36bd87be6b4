#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/fx/material.h"
#include "engine/fx/material_property_block.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

// A drawn mesh's state as a front end reads it: shared materials, one per slot, and the override blocks
// set on the whole renderer or on one slot. A slot's block wins over the renderer's, which wins over the
// material. Shared materials are not changed through a renderer. Main thread only.
class Renderer : public Behaviour {
public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first slot's material, or null.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    int materialCount() const { return static_cast<int>(sharedMaterials_.size()); }

    // The renderer-wide block; an empty block removes it.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // One slot's block; ignored for a slot the renderer lacks. An empty block removes it.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
    // Copies the set block into `block` (cleared when none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const;
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    bool HasPropertyBlock(int materialIndex) const;

    // The colour a slot draws with for the property: its block, the renderer's block, then its material;
    // zero when none has it.
    Vector4 GetDrawnColor(std::string_view property, int materialIndex) const;

private:
    std::vector<std::shared_ptr<Material>> sharedMaterials_;
    MaterialPropertyBlock block_;
    // Sized like sharedMaterials_.
    std::vector<MaterialPropertyBlock> slotBlocks_;
};

}  // namespace engine
