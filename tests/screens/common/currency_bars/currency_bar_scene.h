#pragma once

#include <string>

#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "support/ui_nodes.h"

namespace game::testing {

// A root canvas on a 1000 x 2000 screen, a save with balances, and frames of 0.1 s; bars are made under
// the root with their own canvas at order 5.
struct CurrencyBarScene {
    static constexpr int kBarOrder = 5;
    static constexpr float kFrameSeconds = 0.1f;

    CurrencyBarScene() : host(engine::TestHostOptions{.frameSeconds = kFrameSeconds}) {
        engine::Screen::SetResolution(1000, 2000);
        root = engine::GameObject::Create("screen");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        DataManager::PlayerData.emplace();
    }
    ~CurrencyBarScene() { DataManager::PlayerData.reset(); }

    // An inactive bar object with its canvas and canvas group; activate it once its links are set.
    template <class Bar>
    Bar* MakeBar(const std::string& name) {
        engine::GameObject* object = Child(name, root, {0, 900});
        object->SetActive(false);
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kBarOrder);
        auto* group = object->AddComponent<engine::CanvasGroup>();
        auto* bar = object->AddComponent<Bar>();
        bar->SetCanvas(canvas);
        bar->SetCanvasGroup(group);
        return bar;
    }

    static engine::Text* TextUnder(engine::Component* bar) {
        return Child("figure", bar->gameObject(), {0, 0})->AddComponent<engine::Text>();
    }
    static engine::RectTransform* IconUnder(engine::Component* bar, const std::string& sprite) {
        engine::GameObject* icon = Child("icon", bar->gameObject(), {300, 0});
        icon->AddComponent<engine::Image>()->SetSprite(sprite);
        return icon->GetComponent<engine::RectTransform>();
    }

    static void SetBalance(ResourceTypes type, int amount) {
        const int now = DataManager::GetResourceAmount(type);
        DataManager::ChangeResource(type, amount - now, ActiveEvent::No, IsSave::No, 0);
    }
    static void ChangeBalance(ResourceTypes type, int amount) {
        DataManager::ChangeResource(type, amount, ActiveEvent::Yes, IsSave::No, 0);
    }

    engine::TestHost host;
    engine::GameObject* root = nullptr;
};

}  // namespace game::testing
