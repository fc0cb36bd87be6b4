#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/scene/behaviour.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// Fades the sprites of a stopping effect to transparent over a duration (scaled frame time), then turns
// itself off. Added to the effect object on demand.
class SkillVfxSpriteFadeOut : public engine::Behaviour {
public:
    // Nothing without object or active sprites; a duration of 0 or less hides them at once.
    static void Begin(engine::GameObject* object, float duration);
    // Stops a running fade on the object.
    static void Cancel(engine::GameObject* object);

    void Update() override;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites_;
    std::vector<float> startAlphas_;
    float duration_ = 0;
    float elapsed_ = 0;
};

}  // namespace game
