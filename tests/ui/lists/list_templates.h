#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "ui/lists/qls_element.h"

namespace game::testing {

struct TemplateShape {
    engine::Vector2 size{200, 100};
    engine::Vector2 pivot{0, 1};
    bool stretchWidth = false;
    QLS_ElementType type = QLS_ElementType::Flexible;
    int numberFixed = 1;
};

// A list item template: a rectangle anchored to its parent's top-left (or stretched across its width,
// sized by the delta) under parent, which may be inactive so the template itself is never drawn.
inline QLS_Element* MakeTemplate(const std::string& name, const TemplateShape& shape,
                                 engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name);
    if (parent != nullptr) object->SetParent(parent, false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({shape.stretchWidth ? 1.0f : 0.0f, 1});
    rect->SetPivot(shape.pivot);
    rect->SetSizeDelta(shape.size);
    auto* element = object->AddComponent<QLS_Element>();
    element->SetElementType(shape.type);
    element->SetNumberFixed(shape.numberFixed);
    return element;
}

}  // namespace game::testing
