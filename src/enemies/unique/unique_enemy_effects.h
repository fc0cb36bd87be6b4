#pragma once

#include "engine/platform/math.h"

namespace engine {
class GameObject;
}

namespace game {

// The one-shot effects of the unique enemies (blasts, splits, reveals, markers). Main thread only.
struct UniqueEnemyEffects {
    // Every particle system of the object (children included, inactive ones too) follows the run's speed,
    // is cleared and plays from the start.
    static void RestartParticles(engine::GameObject& effect);
    // A shown copy of the template at that pose with its particles restarted, destroyed after lifetime
    // seconds of gameplay time (never when lifetime is negative); nullptr without a template.
    static engine::GameObject* Spawn(const engine::GameObject* effectTemplate, engine::Vector3 position,
                                     engine::Quaternion rotation, float lifetime);
};

}  // namespace game
