/*
 * Drives a navigation bar of five tabs with presses on the tabs' toggles, tab changes sent through
 * GameEventBus and direct calls on the bar. A press asks for a tab, which stays pending until the
 * bus confirms it or the tab withdraws; a report for some other tab is dropped meanwhile. The
 * highlight follows over later frames, so the tests step the host before they read where it came
 * to rest. The hooks in LayerOpenerLinks outlive a test, so one that counts into a local is set
 * back to nullptr before that local goes.
 */
#include "ui/layers/ui_navigation_bar_layer.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game_event_bus.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "support/layer_catalogue.h"
#include "ui/layers/bottom_nav_tab_toggles.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_links.h"
#include "ui/layers/ui_popup_feedback_layer.h"
#include "ui/widgets/animations/toggle_effector.h"
#include "ui/widgets/state_handles/image_state_handle.h"

namespace game {
namespace {

// A bar 1000 wide with its five tabs 200 apart (Home at x -400 ... Pet at 400) and a highlight.
class UINavigationBarLayerTest : public ::testing::Test {
protected:
    UINavigationBarLayerTest() {
        engine::GameObject* object = engine::GameObject::Create("bar");
        // Inactive while it is being put together, so that the bar and its tabs first wake at the
        // end of the constructor, with the highlight, the links and all five toggles in place.
        object->SetActive(false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({1000.0f, 200.0f});
        bar = object->AddComponent<UINavigationBarLayer>();
        engine::GameObject* highlight = engine::GameObject::Create("highlight");
        highlight->SetParent(object, false);
        bar->selectedBackground = highlight->AddComponent<engine::RectTransform>();
        // A width unlike the tabs' 180, so the width checked in the first test has to come from a
        // tab, whose own rect serves as its checkmark.
        bar->selectedBackground->SetSizeDelta({50.0f, 10.0f});
        AddTab<HomeToggle>(*object, BottomBarTabType::Home);
        AddTab<ShopToggle>(*object, BottomBarTabType::Shop);
        AddTab<HeroButton>(*object, BottomBarTabType::Hero);
        AddTab<EquipmentToggle>(*object, BottomBarTabType::Equipment);
        AddTab<PetToggle>(*object, BottomBarTabType::Pet);
        object->SetActive(true);
    }

    template <class Toggle>
    void AddTab(engine::GameObject& parent, BottomBarTabType tab) {
        engine::GameObject* object = engine::GameObject::Create("tab");
        object->SetParent(&parent, false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        // The place comes from the number of tabs already in the list: none gives -400, two give 0
        // and four give 400. So the order of the calls sets the order on the bar, and the push has
        // to stay after this.
        rect->SetAnchoredPosition(
            {-400.0f + 200.0f * static_cast<float>(bar->bottomBarToggles.size()), 0.0f});
        rect->SetSizeDelta({180.0f, 120.0f});
        // The engine toggle goes on before its effector: Press and the tests reach it through the
        // effector's Toggle, which nothing here assigns.
        object->AddComponent<engine::Toggle>();
        auto* effector = object->AddComponent<ToggleEffector>();
        effector->Reset();
        auto* toggle = object->AddComponent<Toggle>();
        toggle->TabType = tab;
        toggle->toggleEffector = effector;
        toggle->navigationBar = bar;
        toggle->checkmark = rect;
        engine::ObjectLink<BottomNavToggle> link;
        link = toggle;
        bar->bottomBarToggles.push_back(link);
    }

    float HighlightX() const { return bar->selectedBackground->anchoredPosition().x; }
    // Dereferences the lookup as it comes, so the tab must be one the constructor added.
    BottomNavToggle& Tab(BottomBarTabType tab) const { return *bar->FindToggle(tab); }
    // A press on the tab, as a finger switches its toggle on.
    void Press(BottomBarTabType tab) const { Tab(tab).toggleEffector->Toggle->SetIsOn(true); }

    engine::TestHost host;
    UINavigationBarLayer* bar = nullptr;
};

TEST_F(UINavigationBarLayerTest, TheFirstPlacementIsInstantAndLaterOnesSlideInATenthOfASecond) {
    EXPECT_EQ(UINavigationBarLayer::CurrentTabType(), BottomBarTabType::Home);
    // No frame has been stepped yet, so the highlight was put here at once and did not slide.
    EXPECT_FLOAT_EQ(HighlightX(), -400.0f);
    EXPECT_FLOAT_EQ(bar->selectedBackground->rect().width, 180.0f) << "the checkmark's width";

    // Nothing was pressed, so no request is pending and the report is taken as it comes. The
    // target is -400 + 200 * 3 = 200.
    GameEventBus::SetBottomBarTabActive(BottomBarTabType::Equipment, false);
    EXPECT_EQ(UINavigationBarLayer::CurrentTabType(), BottomBarTabType::Equipment);
    EXPECT_FLOAT_EQ(HighlightX(), -400.0f) << "not yet moved";
    host.Step(3);
    EXPECT_GT(HighlightX(), -400.0f);
    EXPECT_LT(HighlightX(), 200.0f);
    host.Step(4);
    EXPECT_FLOAT_EQ(HighlightX(), 200.0f);
    EXPECT_FALSE(Tab(BottomBarTabType::Equipment).toggleEffector->Toggle->interactable()) << "the shown tab";
    EXPECT_TRUE(Tab(BottomBarTabType::Home).toggleEffector->Toggle->interactable());
}

TEST_F(UINavigationBarLayerTest, ANewerRequestReplacesAnOlderOneWhoseConfirmationIsIgnored) {
    Press(BottomBarTabType::Hero);
    EXPECT_EQ(bar->pendingTab(), BottomBarTabType::Hero);
    Press(BottomBarTabType::Shop);
    EXPECT_EQ(bar->pendingTab(), BottomBarTabType::Shop);

    // Shop is now the pending tab, so this late report for Hero changes nothing; the one for Shop
    // below matches, makes Shop the current tab and clears the request.
    GameEventBus::SetBottomBarTabActive(BottomBarTabType::Hero, false);
    EXPECT_EQ(UINavigationBarLayer::CurrentTabType(), BottomBarTabType::Home)
        << "the hero screen's confirmation";
    GameEventBus::SetBottomBarTabActive(BottomBarTabType::Shop, false);
    EXPECT_EQ(UINavigationBarLayer::CurrentTabType(), BottomBarTabType::Shop);
    EXPECT_FALSE(bar->pendingTab());
    host.Step(8);
    EXPECT_FLOAT_EQ(HighlightX(), -200.0f);
}

TEST_F(UINavigationBarLayerTest, AWithdrawnRequestReturnsTheHighlightAndTabNoneHidesIt) {
    Press(BottomBarTabType::Pet);  // no layer manager: the pet tab withdraws its own request
    EXPECT_FALSE(bar->pendingTab());
    host.Step(8);
    // Home's place; a highlight left with the withdrawn request would stand at Pet's 400.
    EXPECT_FLOAT_EQ(HighlightX(), -400.0f);

    // None has no tab to stand under, so the highlight's object is switched off, and the next real
    // tab has to switch it on again.
    GameEventBus::SetBottomBarTabActive(BottomBarTabType::None, false);
    EXPECT_FALSE(bar->selectedBackground->gameObject()->activeSelf()) << "the challenge screen";
    GameEventBus::SetBottomBarTabActive(BottomBarTabType::Home, false);
    EXPECT_TRUE(bar->selectedBackground->gameObject()->activeSelf());
}

TEST_F(UINavigationBarLayerTest, OnASubPageItsOwnTabStaysPressable) {
    GameEventBus::SetBottomBarTabActive(BottomBarTabType::Hero, false);
    EXPECT_FALSE(bar->OnTogglePressed(&Tab(BottomBarTabType::Hero))) << "already shown";
    // Hero is current and its press is refused until the bar is told a sub-page is showing. Then
    // the first press is accepted and becomes the request, and the second, for the same tab, is
    // refused as a repeat.
    bar->SetSubpageTabActive(BottomBarTabType::Hero);
    EXPECT_TRUE(Tab(BottomBarTabType::Hero).toggleEffector->Toggle->interactable());
    EXPECT_TRUE(bar->OnTogglePressed(&Tab(BottomBarTabType::Hero)));
    EXPECT_FALSE(bar->OnTogglePressed(&Tab(BottomBarTabType::Hero))) << "already asked for";
}

TEST_F(UINavigationBarLayerTest, TheEquipmentTabShowsItsStateTellsTheTutorialAndIsNotPressableWhileOn) {
    auto& equipment = static_cast<EquipmentToggle&>(Tab(BottomBarTabType::Equipment));
    engine::GameObject* tab = equipment.gameObject();
    auto* look = tab->AddComponent<engine::Image>();
    auto* state = tab->AddComponent<ImageStateHandle>();
    state->image = look;
    state->imageStateDataList = {{.Index = 0, .Sprite = "tab_off"}, {.Index = 1, .Sprite = "tab_on"}};
    equipment.imageState = state;
    EXPECT_EQ(EquipmentToggle::TutorialTarget().Get(), tab->GetComponent<engine::RectTransform>());

    equipment.toggleEffector->SetIsOnWithoutNotify(true);
    // Set to the opposite of what is expected, so the false below has to come from the tab's own
    // refresh.
    equipment.toggleEffector->Toggle->SetInteractable(true);
    // Setting the state without notice leaves the tab's look as it was; switching the tab off and
    // on makes it read the state again.
    tab->SetActive(false);
    tab->SetActive(true);
    EXPECT_EQ(look->sprite(), "tab_on");
    EXPECT_FALSE(equipment.toggleEffector->Toggle->interactable()) << "the selected tab";
    equipment.toggleEffector->SetIsOnWithoutNotify(false);
    tab->SetActive(false);
    tab->SetActive(true);
    EXPECT_TRUE(equipment.toggleEffector->Toggle->interactable());

    int told = 0;
    // The links outlive this test and the hook holds a reference to a local, hence the reset right
    // after the press.
    LayerOpenerLinks::Get().EquipmentTabPressed = [&told] { ++told; };
    equipment.OnClick();
    LayerOpenerLinks::Get().EquipmentTabPressed = nullptr;
    EXPECT_EQ(told, 1) << "the tutorial hears the press";

    engine::Destroy(tab);
    host.Step();
    EXPECT_FALSE(EquipmentToggle::TutorialTarget()) << "cleared with its tab";
}

// The shop tab takes its state again whenever the features open by progression change, while enabled; it
// tells the equipment tutorial of a press only while the shop is unlocked.
TEST_F(UINavigationBarLayerTest, TheShopTabRefreshesOnEachFeatureChangeAndTellsTheTutorialWhenUnlocked) {
    auto& shop = static_cast<ShopToggle&>(Tab(BottomBarTabType::Shop));
    engine::GameObject* tab = shop.gameObject();
    auto* look = tab->AddComponent<engine::Image>();
    auto* state = tab->AddComponent<ImageStateHandle>();
    state->image = look;
    state->imageStateDataList = {{.Index = 0, .Sprite = "tab_off"}, {.Index = 1, .Sprite = "tab_on"}};
    shop.imageState = state;
    EXPECT_EQ(ShopToggle::TutorialTarget().Get(), tab->GetComponent<engine::RectTransform>());
    engine::Toggle& toggle = *shop.toggleEffector->Toggle;

    shop.toggleEffector->SetIsOnWithoutNotify(true);
    toggle.SetInteractable(true);
    GameEventManager::OnProgressionFeatureAccessChanged.Invoke();
    EXPECT_EQ(look->sprite(), "tab_on");
    EXPECT_FALSE(toggle.interactable()) << "the selected tab";
    shop.toggleEffector->SetIsOnWithoutNotify(false);
    GameEventManager::OnProgressionFeatureAccessChanged.Invoke();
    EXPECT_TRUE(toggle.interactable());
    tab->SetActive(false);
    shop.toggleEffector->SetIsOnWithoutNotify(true);
    // With the toggle on, a refresh would turn this false, as it did above; that it stays true
    // shows the disabled tab heard nothing.
    toggle.SetInteractable(true);
    GameEventManager::OnProgressionFeatureAccessChanged.Invoke();
    EXPECT_TRUE(toggle.interactable()) << "not listening while disabled";
    tab->SetActive(true);

    int told = 0;
    bool unlocked = false;
    LayerOpenerLinks& links = LayerOpenerLinks::Get();
    // Holds unlocked by reference, so the same hook answers no for the first press and yes for the
    // second.
    links.IsLayerUnlocked = [&unlocked](LayerType layerType) {
        return layerType == LayerType::ShopLayer && unlocked;
    };
    links.ShopTabPressed = [&told] { ++told; };
    shop.OnClick();
    unlocked = true;
    shop.OnClick();
    links.IsLayerUnlocked = nullptr;
    links.ShopTabPressed = nullptr;
    EXPECT_EQ(told, 1) << "only the press on the unlocked shop";
}

TEST_F(UINavigationBarLayerTest, ThePetTabWithoutPetDataTellsWhyAndReturnsToTheActiveTab) {
    auto catalogue = std::make_shared<testing::LayerCatalogue>();
    catalogue->Add(LayerType::PopupFeedbackLayer, [](engine::GameObject& object, LayerType) -> LayerBase* {
        return object.AddComponent<UIPopupFeedbackLayer>();
    });
    engine::GameObject* object = engine::GameObject::Create("layers");
    object->AddComponent<engine::CanvasGroup>();
    auto* layers = object->AddComponent<LayerManager>();
    layers->layerReferenceSO = catalogue;
    int told = 0;
    LayerOpenerLinks& links = LayerOpenerLinks::Get();
    links.IsPetDataReady = [] { return false; };
    links.PetTabPressed = [&told] { ++told; };
    EXPECT_EQ(PetToggle::TutorialTarget().Get(),
              Tab(BottomBarTabType::Pet).gameObject()->GetComponent<engine::RectTransform>());

    // This one press tells the tutorial, opens the popup and takes back its own request, so Home
    // stays current and the highlight ends at -400.
    Press(BottomBarTabType::Pet);
    host.Step(8);
    links.IsPetDataReady = nullptr;
    links.PetTabPressed = nullptr;
    EXPECT_EQ(told, 1) << "the pet screen is unlocked: the tutorial hears the press";
    EXPECT_FALSE(bar->pendingTab());
    EXPECT_EQ(UINavigationBarLayer::CurrentTabType(), BottomBarTabType::Home);
    EXPECT_FLOAT_EQ(HighlightX(), -400.0f);
    // The cast gives null both for a missing layer and for one of another type, and the assertion
    // stops the test before popup is used.
    auto* popup = dynamic_cast<UIPopupFeedbackLayer*>(layers->GetLayerBase(LayerType::PopupFeedbackLayer));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->data().Content, "Dữ liệu Pet chưa sẵn sàng.");
}

}  // namespace
}  // namespace game
