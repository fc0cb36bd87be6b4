#include "screens/shop/ui_shop_layer.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace game {
namespace {

// The shop's list: a 400 tall viewport over offers 1000 tall, shown at its top.
class UIShopLayerTest : public ::testing::Test {
protected:
    UIShopLayerTest() {
        engine::GameObject* root = engine::GameObject::Create("ShopLayer");
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 2000});
        root->AddComponent<engine::Canvas>();
        engine::GameObject* viewport = engine::GameObject::Create("Viewport");
        viewport->SetParent(root, false);
        viewport->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
        viewport->AddComponent<engine::RectMask2D>();
        engine::GameObject* content = engine::GameObject::Create("Content");
        content->SetParent(viewport, false);
        auto* contentRect = content->AddComponent<engine::RectTransform>();
        contentRect->SetAnchorMin({0, 1});
        contentRect->SetAnchorMax({1, 1});
        contentRect->SetPivot({0.5f, 1});
        contentRect->SetSizeDelta({0, 1000});
        list = viewport->AddComponent<engine::ScrollRect>();
        list->SetContent(contentRect);
        list->SetHorizontal(false);
        shop = root->AddComponent<UIShopLayer>();
        shop->scrollRect = list;
        host.Step();
        list->SetVerticalNormalizedPosition(1);
    }

    engine::TestHost host;
    engine::ScrollRect* list = nullptr;
    UIShopLayer* shop = nullptr;
};

TEST_F(UIShopLayerTest, AScrollOfNoTimeJumpsToTheBottomAFrameLater) {
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        list->SetVerticalNormalizedPosition(1);
        shop->ScrollOffersToBottom(duration);
        EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1.0f) << "not in the frame of the request";
        host.Step(2);
        EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0.0f);
        EXPECT_FALSE(shop->IsScrolling());
    }
}

TEST_F(UIShopLayerTest, AGlideEndsExactlyAtTheBottomAndANewerScrollTakesOver) {
    shop->ScrollOffersToBottom(0.5f);
    host.Step(10);
    const float halfway = list->verticalNormalizedPosition();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    host.Step(40);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0.0f);

    list->SetVerticalNormalizedPosition(1);
    shop->ScrollOffersToBottom(10.0f);
    host.Step(5);
    shop->ScrollOffersToBottom(0.0f);
    host.Step(2);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0.0f) << "the newer scroll alone moves the list";
    host.Step(10);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0.0f);
}

TEST_F(UIShopLayerTest, WithoutItsScrollAreaNothingScrolls) {
    shop->scrollRect = nullptr;
    shop->ScrollOffersToBottom(0.0f);
    host.Step(2);
    EXPECT_FALSE(shop->IsScrolling());
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1.0f);
}

}  // namespace
}  // namespace game
