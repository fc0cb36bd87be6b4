#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "ui_test_scene.h"

namespace engine::testing {

// A canvas with a container rectangle of a given size anchored at its centre, for layout tests.
struct LayoutScene : UIBuilder {
    GameObject* canvas = MakeCanvas("canvas", 0);
    GameObject* container = MakeContainer({600, 400});

    GameObject* MakeContainer(Vector2 size) {
        GameObject* object = GameObject::Create("container");
        object->SetParent(canvas, false);
        object->AddComponent<RectTransform>()->SetSizeDelta(size);
        return object;
    }

    // A child of the container with that size; with a preferred size when one is given.
    static GameObject* AddChild(GameObject* parent, Vector2 size, float preferredHeight = -1.0f) {
        GameObject* object = GameObject::Create("child");
        object->SetParent(parent, false);
        object->AddComponent<RectTransform>()->SetSizeDelta(size);
        if (preferredHeight >= 0) object->AddComponent<LayoutElement>()->SetPreferredHeight(preferredHeight);
        return object;
    }

    // The child's rectangle measured from its parent's top-left corner, y downwards.
    static Rect Placed(const GameObject* child) {
        const RectTransform* rect = child->GetComponent<RectTransform>();
        const Rect parent = rect->parentRect()->rect();
        const Rect own = rect->rect();
        const Vector2 pivotInParent =
            rect->anchoredPosition() + Vector2{parent.x, parent.y} + parent.size() * rect->anchorMin() +
            (parent.size() * (rect->anchorMax() - rect->anchorMin())) * rect->pivot();
        const float left = pivotInParent.x + own.x - parent.x;
        const float top = parent.y + parent.height - (pivotInParent.y + own.y + own.height);
        return {left, top, own.width, own.height};
    }
};

}  // namespace engine::testing
