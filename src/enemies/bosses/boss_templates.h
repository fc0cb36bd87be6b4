#pragma once

#include <string_view>

#include "engine/content/component_types.h"

namespace game {

class BaseEnemyControl;

// The content side of bosses: the component types boss and telegraph templates name, and how other enemy
// code tells a boss. Main thread.
class BossTemplates {
public:
    BossTemplates() = delete;

    // The named bosses, the guardian, the telegraph and attack-effect components, particle systems and the
    // static colliders.
    static void RegisterComponentTypes(engine::ComponentTypes& types);
    // Whether a template component type is one of the boss classes.
    static bool IsBossEnemyClass(std::string_view componentTypeName);
    // Whether the enemy is a boss (one of the boss classes or derived from them); false for none.
    static bool IsBossEnemy(const BaseEnemyControl* enemy);
};

}  // namespace game
