#pragma once

#include <string>

#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace game::testing {

// A node with a rectangle under parent (none: a root).
inline engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::RectTransform>();
    object->SetParent(parent, false);
    return object;
}

// A node under parent with a 40 x 40 rectangle at `at` (anchored position).
inline engine::GameObject* Child(const std::string& name, engine::GameObject* parent, engine::Vector2 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetParent(parent, false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({40, 40});
    rect->SetAnchoredPosition(at);
    return object;
}

// The rectangle of such a node.
inline engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 at) {
    return Child(name, parent, at)->GetComponent<engine::RectTransform>();
}

}  // namespace game::testing
