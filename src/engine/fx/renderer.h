#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/fx/material.h"
#include "engine/fx/material_property_block.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Transform;

// Whether a renderer's geometry throws shadows; Off draws it without any.
enum class ShadowCastingMode : int32_t { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// A drawn mesh's state as a front end reads it: shared materials, one per slot, the override blocks set on
// the whole renderer or on one slot, and its shadow casting. A slot's block wins over the renderer's,
// which wins over the material; a destroyed material draws as none. Shared materials are not changed
// through a renderer. Main thread only.
class Renderer : public Behaviour {
public:
    // The box the drawn geometry fills in the object's own space; empty (zero size at the origin) until set.
    const Bounds& localBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
    // The world-space box around what it draws: the default takes localBounds through the object's
    // position, rotation and scale.
    virtual Bounds bounds() const;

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
    // Removes the renderer's block and every slot's.
    void ClearPropertyBlocks();

    // The colour a slot draws with for the property: its block, the renderer's block, then its material
    // while it is not destroyed; zero when none has it.
    Vector4 GetDrawnColor(std::string_view property, int materialIndex) const;

    ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
    void SetShadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }

private:
    Bounds localBounds_;
    ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
    std::vector<std::shared_ptr<Material>> sharedMaterials_;
    MaterialPropertyBlock block_;
    // Sized like sharedMaterials_.
    std::vector<MaterialPropertyBlock> slotBlocks_;
};

// A mesh drawn at its object's transform.
class MeshRenderer final : public Renderer {};

// The world-space box around a box in node's space (its eight corners through node's transform).
Bounds TransformBounds(const Transform& node, const Bounds& local);

// Appends every renderer of any kind on root's object and its descendants, depth first, without allocating
// once `into` has grown; inactive objects only with includeInactive.
void CollectRenderersInChildren(const Transform& root, bool includeInactive, std::vector<Renderer*>& into);

}  // namespace engine
