#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/destroy.h"
#include "engine/text/font.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_test_scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_state.h"

namespace engine::testing {

// Puts a configured layout group on the container of a fresh scene.
using MakeLayoutGroup = std::function<void(LayoutScene&)>;

// The changes a group must lay out again by the next draw. Each starts from three children of 120 x 60
// (the first with the label "ab" when a font is at hand), laid out and drawn once; after the change and one
// draw, every child stands where a full rebuild of the same state puts it. A change the group's rules do
// not react to (named in `ignored`) only has to match; every other one moves or resizes some child.
inline void ExpectEveryChangeLaidOutByTheNextDraw(const MakeLayoutGroup& makeGroup,
                                                  const std::set<std::string>& ignored = {}) {
    using Children = std::vector<GameObject*>;
    struct Change {
        const char* name;
        std::function<void(LayoutScene&, Children&)> apply;
        std::function<void(Children&)> prepare = {};  // before the first draw; may be empty
    };
    const bool hasFont = Font::Default() != nullptr;
    const Change changes[] = {
        {"a child added",
         [](LayoutScene& s, Children& c) {
             c.push_back(LayoutScene::AddChild(s.container, {120, 60}));
         }},
        {"a child destroyed",
         [](LayoutScene&, Children& c) {
             DestroyImmediate(c[0]);
             c.erase(c.begin());
         }},
        {"a child moved out",
         [](LayoutScene& s, Children& c) {
             c[0]->SetParent(s.canvas, false);
             c.erase(c.begin());
         }},
        {"a child moved to the end",
         [](LayoutScene&, Children& c) { c[0]->transform()->SetAsLastSibling(); }},
        {"a child switched off", [](LayoutScene&, Children& c) { c[0]->SetActive(false); }},
        {"a child switched on", [](LayoutScene&, Children& c) { c[0]->SetActive(true); },
         [](Children& c) { c[0]->SetActive(false); }},
        {"the container widened",
         [](LayoutScene& s, Children&) {
             s.container->GetComponent<RectTransform>()->SetSizeDelta({900, 400});
         }},
        {"a child resized",
         [](LayoutScene&, Children& c) {
             c[0]->GetComponent<RectTransform>()->SetSizeDelta({200, 90});
         }},
        {"a child's text set",
         [](LayoutScene&, Children& c) {
             if (Text* label = c[0]->GetComponent<Text>()) label->SetText("a much longer label");
         }},
    };
    const auto same = [](Rect a, Rect b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f &&
               std::abs(a.width - b.width) < 1e-3f && std::abs(a.height - b.height) < 1e-3f;
    };
    for (const Change& change : changes) {
        if (std::string(change.name) == "a child's text set" && !hasFont) continue;
        SCOPED_TRACE(change.name);
        LayoutScene scene;
        makeGroup(scene);
        Children children;
        for (int i = 0; i < 3; ++i) children.push_back(LayoutScene::AddChild(scene.container, {120, 60}));
        if (hasFont) {
            auto* label = children[0]->AddComponent<Text>();
            label->SetWrap(false);
            label->SetText("ab");
        }
        if (change.prepare) change.prepare(children);
        UiDrawState::Capture();
        std::map<const GameObject*, Rect> before;
        for (const GameObject* child : children) before[child] = LayoutScene::Placed(child);

        change.apply(scene, children);
        for (const GameObject* child : children) before.try_emplace(child, LayoutScene::Placed(child));
        UiDrawState::Capture();
        std::map<const GameObject*, Rect> drawn;
        bool moved = false;
        for (const GameObject* child : children) {
            drawn[child] = LayoutScene::Placed(child);
            moved = moved || !same(drawn[child], before[child]);
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(*scene.container->GetComponent<RectTransform>());
        for (size_t i = 0; i < children.size(); ++i) {
            const Rect rebuilt = LayoutScene::Placed(children[i]);
            const Rect& shown = drawn[children[i]];
            EXPECT_TRUE(same(shown, rebuilt))
                << "child " << i << " drawn at " << shown.x << ", " << shown.y << " (" << shown.width << " x "
                << shown.height << "), laid out at " << rebuilt.x << ", " << rebuilt.y << " ("
                << rebuilt.width << " x " << rebuilt.height << ")";
        }
        if (!ignored.contains(change.name)) {
            EXPECT_TRUE(moved) << "the change moved no child";
        }
        DestroyImmediate(scene.canvas);
    }
}

}  // namespace engine::testing
