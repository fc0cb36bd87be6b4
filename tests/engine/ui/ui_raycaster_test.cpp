/*
 * Casts at one fixed screen point and checks which graphic comes back on top, then checks how
 * nested canvas groups combine. Each table row holds a change to a scene of two overlapping
 * canvases and the name of the object expected afterwards. The parameterised test builds that
 * scene afresh for its row, applies the change and only then casts. The first row changes nothing
 * and gives the baseline, a2, against which the others read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_raycaster.h"
#include "ui_test_scene.h"

namespace engine::testing {
namespace {

// Canvas "a" (order 5) holds images a1 and a2 (a2 the later sibling); canvas "b" (order 1), made
// later, holds image b. All cover the screen.
struct Layers {
    GameObject* a;
    GameObject* a1;
    GameObject* a2;
    GameObject* b;
    GameObject* bImage;
};

struct RoutingCase {
    const char* name;
    std::function<void(Layers&)> change;
    // A name rather than a Layers member, because the nested row expects an object that its own
    // change creates.
    const char* expectedTop;  // nullptr: nothing is hit
};

const RoutingCase kCases[] = {
    {"higher canvas order, later sibling", [](Layers&) {}, "a2"},
    {"sibling order changed", [](Layers& l) { l.a2->transform()->SetAsFirstSibling(); }, "a1"},
    {"not a raycast target", [](Layers& l) { l.a2->GetComponent<Image>()->SetRaycastTarget(false); }, "a1"},
    {"inactive object", [](Layers& l) { l.a2->SetActive(false); }, "a1"},
    {"disabled graphic", [](Layers& l) { l.a2->GetComponent<Image>()->SetEnabled(false); }, "a1"},
    {"point outside the rectangle",
     [](Layers& l) {
         // On the 1000 wide screen a2 now spans x from 0 to 200, so the cast at x 500 misses it
         // and lands on a1 behind.
         l.a2->GetComponent<RectTransform>()->SetAnchorMax({0.2f, 1});
     },
     "a1"},
    {"group lets raycasts through",
     [](Layers& l) { l.a->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "b"},
    {"disabled group has no effect",
     [](Layers& l) {
         auto* group = l.a->AddComponent<CanvasGroup>();
         group->SetBlocksRaycasts(false);
         group->SetEnabled(false);
     },
     "a2"},
    {"non-interactable group still blocks",
     [](Layers& l) { l.a->AddComponent<CanvasGroup>()->SetInteractable(false); }, "a2"},
    {"transparent group still blocks", [](Layers& l) { l.a->AddComponent<CanvasGroup>()->SetAlpha(0); },
     "a2"},
    {"disabled canvas", [](Layers& l) { l.a->GetComponent<Canvas>()->SetEnabled(false); }, "b"},
    {"lower canvas raised", [](Layers& l) { l.b->GetComponent<Canvas>()->SetSortingOrder(6); }, "b"},
    {"nested canvas sorts on its own",
     [](Layers& l) { UIBuilder::MakeImage("nested", UIBuilder::MakeCanvas("inner", 9, l.b)); }, "nested"},
    {"nested canvas without override sorts with its parent",
     [](Layers& l) {
         // Order 9 would win, as in the row above, but with the override off the inner canvas
         // ranks with b at order 1, below a at 5. MakeCanvas turns the override on for a nested
         // canvas, so it has to be switched off afterwards.
         GameObject* inner = UIBuilder::MakeCanvas("inner", 9, l.b);
         inner->GetComponent<Canvas>()->SetOverrideSorting(false);
         UIBuilder::MakeImage("nested", inner);
     },
     "a2"},
    {"everything let through",
     [](Layers& l) {
         // The group covers only canvas a; b has to go too, or the cast would fall through to its
         // image.
         l.a->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         l.b->SetActive(false);
     },
     nullptr},
};

class UIRaycasterTest : public ::testing::TestWithParam<RoutingCase> {
protected:
    TestHost host;
    UIBuilder ui;
};

TEST_P(UIRaycasterTest, TopMostHitFollowsOrderAndFilters) {
    Layers layers{};
    layers.a = UIBuilder::MakeCanvas("a", 5);
    layers.a1 = UIBuilder::MakeImage("a1", layers.a);
    layers.a2 = UIBuilder::MakeImage("a2", layers.a);
    layers.b = UIBuilder::MakeCanvas("b", 1);
    layers.bImage = UIBuilder::MakeImage("b", layers.b);
    GetParam().change(layers);

    Graphic* top = UIRaycaster::RaycastTop({500, 1000});
    if (GetParam().expectedTop == nullptr) {
        EXPECT_EQ(top, nullptr);
    } else {
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->gameObject()->name(), GetParam().expectedTop);
    }
}

INSTANTIATE_TEST_SUITE_P(Routing, UIRaycasterTest, ::testing::ValuesIn(kCases), [](const auto& test) {
    std::string name = test.param.name;
    // gtest accepts only letters, digits and underscores here, so the spaces and commas of a row's
    // text are replaced; two rows must still differ after that. The cast matters because isalnum
    // is undefined for negative char values.
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

TEST(CanvasGroupTest, ParentsMultiplyAlphaAndAllMustBeInteractable) {
    TestHost host;
    UIBuilder ui;
    GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
    GameObject* panel = UIBuilder::MakeImage("panel", canvas);
    GameObject* icon = UIBuilder::MakeImage("icon", panel);
    auto* outer = canvas->AddComponent<CanvasGroup>();
    auto* inner = panel->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    // Three factors of 0.5, the two groups and the image's own colour, give 0.125.
    icon->GetComponent<Image>()->SetColor({1, 1, 1, 0.5f});
    EXPECT_FLOAT_EQ(icon->GetComponent<Image>()->EffectiveAlpha(), 0.125f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*icon));
    outer->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*icon));
    // Alpha is held to at most 1, so 7 reads back as 1.
    inner->SetAlpha(7.0f);
    EXPECT_EQ(inner->alpha(), 1.0f);
}

}  // namespace
}  // namespace engine::testing
