/*
 * Swaps a clone of a material into one renderer slot and later swaps the original back. A non-null
 * copy_ marks the swap as in force, and both methods test it first.
 */
#include "engine/fx/material_slot_copy.h"

#include <utility>
#include <vector>

#include "engine/fx/renderer.h"

namespace engine {

bool MaterialSlotCopy::Take(Renderer& renderer, int slot) {
    if (IsHeld() || slot < 0 || slot >= renderer.materialCount()) return false;
    std::shared_ptr<Material> original = renderer.sharedMaterials()[static_cast<size_t>(slot)];
    if (original == nullptr) return false;
    auto copy = std::make_shared<Material>(*original);
    // The slot is changed in a copy of the whole list, which SetSharedMaterials then takes back.
    std::vector<std::shared_ptr<Material>> materials = renderer.sharedMaterials();
    materials[static_cast<size_t>(slot)] = copy;
    renderer.SetSharedMaterials(std::move(materials));
    renderer_ = Ref<Renderer>(&renderer);
    slot_ = slot;
    original_ = std::move(original);
    copy_ = std::move(copy);
    return true;
}

void MaterialSlotCopy::Release() {
    if (!IsHeld()) return;
    // If the slot has since been given another material, that newer choice stays and just the copy
    // is destroyed.
    if (Renderer* renderer = renderer_.Get();
        renderer != nullptr && slot_ < renderer->materialCount() &&
        renderer->sharedMaterials()[static_cast<size_t>(slot_)] == copy_) {
        std::vector<std::shared_ptr<Material>> materials = renderer->sharedMaterials();
        materials[static_cast<size_t>(slot_)] = original_;
        renderer->SetSharedMaterials(std::move(materials));
    }
    copy_->Destroy();
    copy_.reset();
    original_.reset();
    renderer_ = Ref<Renderer>();
}

}  // namespace engine
