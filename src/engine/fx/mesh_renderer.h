#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/material.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

// A (skinned) mesh drawn at its object's transform with one shared material per slot. A per-slot property
// override block changes named colours for this renderer alone, leaving the shared materials untouched.
// State only: a front end draws it. Main thread only.
class MeshRenderer final : public Behaviour {
public:
    using PropertyBlock = std::map<std::string, Vector4, std::less<>>;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        sharedMaterials_ = std::move(materials);
    }

    // The slot's block; empty when it has none.
    PropertyBlock GetPropertyBlock(std::size_t slot) const {
        const auto found = propertyBlocks_.find(slot);
        return found == propertyBlocks_.end() ? PropertyBlock{} : found->second;
    }
    // An empty block removes the slot's overrides.
    void SetPropertyBlock(std::size_t slot, PropertyBlock block) {
        if (block.empty()) {
            propertyBlocks_.erase(slot);
        } else {
            propertyBlocks_[slot] = std::move(block);
        }
    }
    bool HasPropertyBlock(std::size_t slot) const { return propertyBlocks_.contains(slot); }
    void ClearPropertyBlocks() { propertyBlocks_.clear(); }

private:
    std::vector<std::shared_ptr<Material>> sharedMaterials_;
    std::map<std::size_t, PropertyBlock> propertyBlocks_;
};

}  // namespace engine
