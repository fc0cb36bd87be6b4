/*
 * Builds the small screen on which reward flights are tested: a place to start from, a place to
 * land and an item to copy. The landing place lies inside the counter canvas, whose sorting order
 * flights raise and later restore. Effects are added through Dormant, configured, and then
 * activated by the test.
 */
#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/screen.h"
#include "support/ui_nodes.h"

namespace game::testing {

// A root canvas on a 1000 x 2000 screen with a counter canvas (order 5) inside; frames of 0.01 s.
struct FlyScene {
    static constexpr int kCounterOrder = 5;

    FlyScene() : host(engine::TestHostOptions{.frameSeconds = 0.01f}) {
        engine::Screen::SetResolution(1000, 2000);
        root = engine::GameObject::Create("screen");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        engine::GameObject* counterObject = Child("counter", root, {200, 100});
        counter = counterObject->AddComponent<engine::Canvas>();
        // The nested canvas needs its own sorting for its order to count apart from the root's.
        counter->SetOverrideSorting(true);
        counter->SetSortingOrder(kCounterOrder);
        landing = Rect("landing", counterObject, {400, 900});
        source = Rect("slot", root, {-300, -600});
        engine::GameObject* itemObject = Child("item", root, {0, 0});
        // The item is a template for copies, so it stays inactive itself.
        itemObject->SetActive(false);
        item = itemObject->GetComponent<engine::RectTransform>();
    }

    // An inactive object under the root, to configure before it wakes.
    engine::GameObject* Dormant(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Deactivated before any component is added, so an effect can't wake with its fields still
        // unset.
        object->SetActive(false);
        object->SetParent(root, false);
        object->AddComponent<engine::RectTransform>();
        return object;
    }

    // Declared first, so the host exists before the constructor creates any object.
    engine::TestHost host;
    engine::GameObject* root = nullptr;
    engine::Canvas* counter = nullptr;
    engine::RectTransform* landing = nullptr;
    engine::RectTransform* source = nullptr;
    engine::RectTransform* item = nullptr;
};

}  // namespace game::testing
