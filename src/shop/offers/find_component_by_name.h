#pragma once

#include <string_view>

#include "engine/scene/game_object.h"

namespace game {

// The popups' lookup of a child by name: the first T on `root` or below it, inactive objects included,
// whose object is named `name`; null when there is none.
template <class T>
T* FindComponentByName(const engine::GameObject& root, std::string_view name) {
    for (T* component : root.GetComponentsInChildren<T>(true)) {
        if (component->gameObject()->name() == name) return component;
    }
    return nullptr;
}

}  // namespace game
