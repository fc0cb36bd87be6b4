#pragma once

#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

struct TMP_StateData {
    bool Enabled = true;
    int Index = 0;
    engine::Vector4 Color{1.0f};
    // None keeps the label's material.
    std::shared_ptr<const engine::Material> Material;
    // 0 or less keeps the label's size.
    float FontSize = 0;
};

// Styles of a label (colour, material, size, enabled switch) chosen by number.
class TMP_StateHandler final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> label;
    std::vector<TMP_StateData> stateDataList;

    // Applies the first record with that Index. Refused for a negative index or one not below the number
    // of records (so records numbered past the list's length are never reached).
    void SetTextState(int index);

    // The authoring reset: the label of its own object; one record 0 with its current style.
    void Reset();
    void OnCloned(const engine::CloneMap& clones) override { label = clones.Remap(label); }
};

}  // namespace game
