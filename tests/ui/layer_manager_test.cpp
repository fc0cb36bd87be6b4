/*
 * Checks two calls of the layer manager directly, without stepping the host. SetActiveLayerAll
 * must make the manager's canvas group visible and clickable whichever flag it gets, and must cope
 * with having no group. The request for the energy popup must leave one group in the queue, which
 * the test reads there together with its callback.
 */
#include "ui/layer_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas_group.h"

namespace game {
namespace {

// Sets the opposite of all three values in ExpectShown, so a value the call leaves alone fails the
// test.
void Hide(engine::CanvasGroup* group) {
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
}

void ExpectShown(const engine::CanvasGroup* group) {
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(group->blocksRaycasts());
}

TEST(LayerManagerTest, SetActiveLayerAllShowsTheRootGroupWhateverTheFlag) {
    engine::TestHost host;
    engine::GameObject* object = engine::GameObject::Create("layers");
    // Added before the manager, which takes the group on its own object without being told.
    engine::CanvasGroup* own = object->AddComponent<engine::CanvasGroup>();
    Hide(own);
    LayerManager* layers = object->AddComponent<LayerManager>();
    EXPECT_EQ(layers->canvasGroup(), own);
    layers->SetActiveLayerAll(false);
    ExpectShown(own);

    engine::CanvasGroup* other = engine::GameObject::Create("root")->AddComponent<engine::CanvasGroup>();
    Hide(other);
    layers->SetCanvasGroup(other);
    layers->SetActiveLayerAll(true);
    ExpectShown(other);

    LayerManager* bare = engine::GameObject::Create("bare")->AddComponent<LayerManager>();
    EXPECT_EQ(bare->canvasGroup(), nullptr);
    bare->SetActiveLayerAll(true);  // nothing to show
}

TEST(LayerManagerTest, BuyEnergyPopupIsQueuedWithItsCallback) {
    engine::TestHost host;
    LayerManager* layers = engine::GameObject::Create("layers")->AddComponent<LayerManager>();
    int done = 0;
    layers->ShowPopupBuyEnergyLayer([&](LayerGroup*) { ++done; });

    ASSERT_EQ(layers->QueuedGroups().size(), 1u);
    const ShowLayerGroupData& group = layers->QueuedGroups().front();
    EXPECT_EQ(group.LayerTypes, std::vector<LayerType>{LayerType::PopupBuyEnergyLayer});
    EXPECT_EQ(group.LayerGroupType, LayerGroupType::Popup);
    EXPECT_TRUE(group.AddToStack);
    EXPECT_FALSE(group.CloseOtherLayerOver);
    ASSERT_TRUE(group.OnShowComplete);
    // Called by hand with no group, which the test's callback ignores; the count shows that the
    // queued callback is the one passed in.
    group.OnShowComplete(nullptr);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace game
