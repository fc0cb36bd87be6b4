/*
 * Holds the layer names in one process-wide table, created on first use and indexed by layer
 * number. Lookups and Define all go through that table, while SetLayerRecursively only writes
 * numbers to objects and accepts any value.
 */
#include "engine/scene/layers.h"

#include <array>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> builtIn;
        builtIn[0] = "Default";
        builtIn[1] = "TransparentFX";
        builtIn[2] = "Ignore Raycast";
        builtIn[4] = "Water";
        builtIn[5] = "UI";
        return builtIn;
    }();
    return names;
}

bool InRange(int layer) {
    return layer >= 0 && layer < Layers::kCount;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them, slot 3 in the built-in table.
    if (name.empty()) return kMissing;
    const std::array<std::string, kCount>& names = Names();
    for (int layer = 0; layer < kCount; ++layer) {
        // If two slots carry the same name, the lower number wins.
        if (names[static_cast<size_t>(layer)] == name) return layer;
    }
    return kMissing;
}

// The view points into the table, so it must not be kept across a Define of the same slot.
std::string_view Layers::LayerToName(int layer) {
    return InRange(layer) ? std::string_view(Names()[static_cast<size_t>(layer)]) : std::string_view();
}

bool Layers::Define(int layer, std::string name) {
    if (!InRange(layer)) return false;
    Names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

void Layers::SetLayerRecursively(GameObject& object, int layer) {
    object.SetLayer(layer);
    const Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        if (GameObject* child = transform->GetChild(i)->gameObject()) SetLayerRecursively(*child, layer);
    }
}

}  // namespace engine
