/*
 * Builds a complete recycling list for tests: a shared pool, templates under an inactive holder,
 * and a clipped scroll view whose QLS_Data is wired to its content. Everything is made in the
 * constructor, which needs an engine host to exist already, so a fixture declares its host before
 * this scene. The list stays asleep until Activate, after which ScrollTo moves the content
 * directly and the data component reacts through the scroll view or through an explicit refresh.
 */
#pragma once

#include <string>

#include "core/pool/pool_holder.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_rect.h"
#include "list_templates.h"
#include "ui/lists/qls_data.h"
#include "ui/lists/test_element.h"

namespace game::testing {

// A recycling list on a 600 x 800 clipped viewport with the shared pool, an item template of 180 x 100
// (three per row) and stretching headers 60 tall, kept under an inactive holder. The list object is left
// inactive so a test can add to it before it wakes (Activate).
struct ListScene {
    engine::GameObject* canvas = engine::GameObject::Create("canvas");
    engine::GameObject* templates = engine::GameObject::Create("templates");
    engine::GameObject* list = engine::GameObject::Create("list");
    engine::GameObject* content = engine::GameObject::Create("content");
    QLS_Element* item = nullptr;
    QLS_Element* header = nullptr;
    QLS_Element* columnHeader = nullptr;
    engine::ScrollRect* scroll = nullptr;
    QLS_Data* data = nullptr;

    // The axis decides how the content is anchored and which way it scrolls. The pivot height
    // applies to the item template alone, for tests of positions that depend on it.
    explicit ListScene(ScrollAxis axis = ScrollAxis::Vertical, float itemPivotY = 1.0f) {
        engine::Screen::SetResolution(1000, 2000);
        engine::GameObject::Create("pool")->AddComponent<PoolHolder>();
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        templates->SetActive(false);
        templates->SetParent(canvas, false);
        // Three items and two gaps take 3 * 180 + 2 * 10 = 560 of the 600 width; a fourth would
        // need 750.
        item = MakeTemplate("item", {.size = {180, 100}, .pivot = {0, itemPivotY}}, templates);
        // The loader sits on the template's own object, so a copy of the template brings its own
        // loader along.
        item->SetDataLoader(item->gameObject()->AddComponent<TestElement>());
        // A width delta of 0 on stretched anchors means exactly the parent's width.
        header =
            MakeTemplate("header", {.size = {0, 60}, .pivot = {0.5f, 1}, .stretchWidth = true}, templates);
        header->SetDataLoader(header->gameObject()->AddComponent<TestElement2>());
        columnHeader = MakeTemplate("columnHeader", {.size = {60, 800}, .pivot = {0, 1}}, templates);

        list->SetActive(false);
        list->SetParent(canvas, false);
        list->AddComponent<engine::RectTransform>()->SetSizeDelta({600, 800});
        list->AddComponent<engine::Image>();
        list->AddComponent<engine::RectMask2D>();
        content->SetParent(list, false);
        auto* contentRect = content->AddComponent<engine::RectTransform>();
        const bool vertical = axis == ScrollAxis::Vertical;
        // A vertical list pins the content to the top edge, takes the list's width and grows down.
        // A horizontal one pins it to the left edge, takes the height and grows right. The zero
        // size delta leaves the length along the scroll axis to be set from the data.
        contentRect->SetAnchorMin({0, vertical ? 1.0f : 0.0f});
        contentRect->SetAnchorMax({vertical ? 1.0f : 0.0f, 1});
        contentRect->SetPivot(vertical ? engine::Vector2{0.5f, 1} : engine::Vector2{0, 0.5f});
        contentRect->SetSizeDelta({0, 0});
        scroll = list->AddComponent<engine::ScrollRect>();
        scroll->SetContent(contentRect);
        scroll->SetHorizontal(!vertical);
        scroll->SetVertical(vertical);
        data = list->AddComponent<QLS_Data>();
        // The data component is wired while the list is inactive, so it wakes with its scroll
        // view, axis and spacing known.
        data->SetScrollRect(scroll);
        data->SetScrollType(axis);
        data->ConfigureSpacing({10, 10});
    }

    void Activate() { list->SetActive(true); }

    engine::RectTransform& contentRect() const { return *content->GetComponent<engine::RectTransform>(); }
    // Writes the raw anchored coordinate of the scroll axis and leaves the other as it was. In a
    // vertical list a positive value moves the content up, so 137 shows what lies 137 below the
    // top.
    void ScrollTo(float along) {
        engine::Vector2 position = contentRect().anchoredPosition();
        position[data->ScrollType() == ScrollAxis::Vertical ? 1 : 0] = along;
        contentRect().SetAnchoredPosition(position);
    }
};

}  // namespace game::testing
