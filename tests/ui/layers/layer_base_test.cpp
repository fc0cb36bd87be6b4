#include "ui/layers/layer_base.h"

#include <gtest/gtest.h>

#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace game {
namespace {

class TestLayer : public LayerBase {};

// A layer with its canvas and canvas group on its own object, counting its show and hide events.
class LayerBaseTest : public ::testing::Test {
protected:
    LayerBaseTest() {
        engine::GameObject* object = engine::GameObject::Create("layer");
        canvas = object->AddComponent<engine::Canvas>();
        group = object->AddComponent<engine::CanvasGroup>();
        layer = object->AddComponent<TestLayer>();
        layer->SetCanvas(canvas);
        layer->SetCanvasGroup(group);
        layer->OnShowLayer().AddListener(engine::Delegate<>::Closure([this] { ++shows; }));
        layer->OnHideLayer().AddListener(engine::Delegate<>::Closure([this] { ++hides; }));
    }

    void ExpectVisible(bool visible) const {
        EXPECT_EQ(canvas->enabled(), visible);
        EXPECT_EQ(group->alpha(), visible ? 1.0f : 0.0f);
        EXPECT_EQ(group->interactable(), visible);
        EXPECT_EQ(group->blocksRaycasts(), visible);
    }

    engine::TestHost host;
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* group = nullptr;
    TestLayer* layer = nullptr;
    int shows = 0;
    int hides = 0;
};

TEST_F(LayerBaseTest, HideWithoutEventHidesButTellsNoOne) {
    layer->HideLayerWithoutEvent();
    ExpectVisible(false);
    EXPECT_TRUE(layer->gameObject()->activeSelf());
    EXPECT_EQ(hides, 0);

    layer->HideLayerAsync();
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(shows, 0);
}

TEST_F(LayerBaseTest, ShowActivatesTheObjectAndRaisesTheShowEventOnce) {
    layer->HideLayerWithoutEvent();
    layer->gameObject()->SetActive(false);

    layer->ShowLayerAsync();
    ExpectVisible(true);
    EXPECT_TRUE(layer->gameObject()->activeInHierarchy());
    EXPECT_EQ(shows, 1);

    layer->HideLayerWithoutEvent();
    layer->ShowLayerWithoutEvent();
    ExpectVisible(true);
    EXPECT_EQ(shows, 1);
}

TEST_F(LayerBaseTest, LayerWithoutCanvasOrGroupStillShowsAndHides) {
    TestLayer* bare = engine::GameObject::Create("bare")->AddComponent<TestLayer>();
    bare->HideLayerWithoutEvent();
    bare->ShowLayerAsync();
    EXPECT_TRUE(bare->gameObject()->activeInHierarchy());
    EXPECT_EQ(bare->layerType(), LayerType::None);
}

}  // namespace
}  // namespace game
