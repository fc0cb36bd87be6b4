#pragma once

#include <string>
#include <string_view>

namespace engine {

class GameObject;

// The project's named render layers: 32 slots, of which the engine names "Default" (0), "TransparentFX"
// (1), "Ignore Raycast" (2), "Water" (4) and "UI" (5); the project names the others at set-up. Process-wide
// project settings, main thread only.
class Layers {
public:
    static constexpr int kCount = 32;
    // The answer for a name no slot carries.
    static constexpr int kMissing = -1;

    // The slot carrying the name (exact match), or kMissing.
    static int NameToLayer(std::string_view name);
    // The slot's name; empty for an unnamed slot or one outside 0..31.
    static std::string_view LayerToName(int layer);
    // Names a slot; an empty name frees it. False (nothing changes) outside 0..31.
    static bool Define(int layer, std::string name);

    // Sets the layer on the object and all its descendants, inactive ones included.
    static void SetLayerRecursively(GameObject& object, int layer);
};

}  // namespace engine
