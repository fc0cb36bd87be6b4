/*
 * Makes canvases and images for UI tests, sized so that positions come out in round numbers. The
 * static makers don't set the resolution themselves, so a UIBuilder has to be constructed first.
 */
#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace engine::testing {

// Builders for UI hierarchies on a 1000 x 2000 screen.
struct UIBuilder {
    UIBuilder() { Screen::SetResolution(1000, 2000); }

    static GameObject* MakeCanvas(const std::string& name, int sortingOrder, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->SetParent(parent, false);
        object->AddComponent<RectTransform>();
        Canvas* canvas = object->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        // Only a nested canvas needs the override to sort by its own order; a root has no parent
        // canvas to follow.
        canvas->SetOverrideSorting(parent != nullptr);
        if (parent) Stretch(*object->GetComponent<RectTransform>());
        return object;
    }

    // A child that covers its parent, with an Image.
    static GameObject* MakeImage(const std::string& name, GameObject* parent) {
        GameObject* object = GameObject::Create(name);
        object->SetParent(parent, false);
        Stretch(*object->AddComponent<RectTransform>());
        object->AddComponent<Image>();
        return object;
    }

    // With the anchors on the parent's corners and no extra size, the rectangle equals the
    // parent's.
    static void Stretch(RectTransform& rect) {
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
    }
};

}  // namespace engine::testing
