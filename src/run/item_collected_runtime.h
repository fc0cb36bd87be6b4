#pragma once

#include <cstdint>
#include <vector>

#include "config/economy_type.h"
#include "config/sprite.h"
#include "engine/object.h"
#include "engine/platform/math.h"

namespace engine {
class SpriteRenderer;
class Transform;
class WorldText;
}  // namespace engine

namespace game {

// One floating-label slot of the arena: its object, the renderers and labels found in it once with their
// authored colours, and the label it floats now. Raising AnimationVersion ends the running float.
struct ItemCollectedRuntime {
    engine::Ref<engine::Transform> Transform;
    // The slot's own sprite (the drop's icon); none for health slots.
    engine::Ref<engine::SpriteRenderer> Icon;
    std::vector<engine::Ref<engine::SpriteRenderer>> SpriteRenderers;
    std::vector<engine::Vector4> SpriteColors;
    std::vector<engine::Ref<engine::WorldText>> Texts;
    std::vector<engine::Vector4> TextColors;
    engine::Vector3 StartLocalPosition{0.0f};
    int32_t AnimationVersion = 0;
    // The label count when this label started; 0 while idle.
    int64_t StartedSequence = 0;

    // The float in progress (advanced by the arena each frame, so a label needs no task of its own).
    bool Floating = false;
    float Elapsed = 0;
    engine::Vector3 FloatStart{0.0f};
    engine::Vector3 FloatEnd{0.0f};
};

// A collected drop's label waiting for a free slot. Icon points into the arena's icon cache.
struct CollectedFeedbackRequest {
    game::EconomyType EconomyType = game::EconomyType::Gold;
    const Sprite* Icon = nullptr;
    float Amount = 0;
    bool IsFortuneBonus = false;
};

}  // namespace game
