/*
 * Checks the small Fortune widgets outside the main screens: the token bar, the menu button that
 * appears while its wheel runs, and the limit button that stands in for a real one. The first two
 * read the static Fortune runtime, so their fixture links it to a service whose clock is a plain
 * variable and puts the old links back afterwards. Tests change time, balances or the source
 * button, then trigger the sync or event that makes the widget read them again. The limit button
 * needs no runtime and is tested on two small hierarchies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service_fixture.h"
#include "screens/fortune/fortune_token_bar.h"
#include "screens/fortune/mm_fortune_button.h"
#include "screens/fortune/ui_fortune_limit_button.h"
#include "support/counting_layers.h"
#include "support/ui_nodes.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

using testing::kFortuneDay;
using testing::kFortuneDayD;

using testing::Child;

engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text) {
    // The text component is returned so that a caller can go on to set its font or rich text.
    engine::Text* label = Child(parent, name)->AddComponent<engine::Text>();
    label->SetText(text);
    return label;
}

// The Fortune runtime serving a service on the fixture's clock, the equipment wheel running from D.
class FortuneWidgetsTest : public testing::FortuneServiceTest {
protected:
    FortuneWidgetsTest() {
        config->TokenSpriteAsset = "FortuneTokens";
        config->PetFortune->Records[0]->DisplayName = "Pet Fortune";
        config->PetFortune->MenuIcon = "UI/Menu/FortunePet";
        // The clock reads the member on each call, so assigning it moves time; the service notices
        // at its next Sync.
        service = std::make_shared<FortuneService>(config, FortuneRepository([this] { ++saves; }),
                                                   [this] { return now; });
        FortuneRuntime::Service = service;
        FortuneRuntime::Link({.Initialize = [] { return true; },
                              .Clear = {},
                              .IsActive = [this](FortuneType type) { return service->IsActive(type); }});
        SetUnlocked(FortuneType::Equipment, true);
        SetUnlocked(FortuneType::Pet, true);
        // Both types are unlocked before this first sync, which starts the equipment wheel; the
        // pet wheel has to wait for it to end.
        EXPECT_TRUE(service->Sync());
    }
    ~FortuneWidgetsTest() override {
        // The linked IsActive captures this fixture, so it must be replaced before the fixture
        // goes away.
        FortuneRuntime::Link(savedLinks_);
        FortuneRuntime::Service.reset();
        // The safe area is static and the notch test shrinks it; the full screen is restored for
        // whichever test comes next.
        engine::Screen::SetSafeArea({0, 0, static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height())});
    }

    // A menu button of the type on an object with its label and icon, made inactive so the type is set
    // before it wakes.
    MMFortuneButton* MenuButton(FortuneType type) {
        engine::GameObject* object = engine::GameObject::Create("fortuneButton");
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        auto* button = object->AddComponent<MMFortuneButton>();
        button->fortuneType = type;
        button->titleText = Label(object, "Label", "");
        button->iconImage = Child(object, "Icon")->AddComponent<engine::Image>();
        object->SetActive(true);
        return button;
    }

    std::shared_ptr<FortuneService> service;

private:
    // Initialised before the constructor body runs, so it holds the links as they were before the
    // body replaces them.
    FortuneRuntime::Links savedLinks_ = FortuneRuntime::CurrentLinks();
};

TEST_F(FortuneWidgetsTest, TheTokenBarHangsBelowTheNotchInTheParentsFont) {
    engine::Screen::SetResolution(1000, 2000);
    // Leaves 88 pixels free at the top. At the canvas scale of 2 that is 44 units, and 20 more
    // units of margin put the bar at -64.
    engine::Screen::SetSafeArea({0, 0, 1000, 2000 - 88});
    engine::GameObject* screen = engine::GameObject::Create("screen");
    screen->AddComponent<engine::RectTransform>();
    screen->AddComponent<engine::Canvas>()->SetScaleFactor(2.0f);
    const std::shared_ptr<engine::Font> font = engine::Font::DefaultBold();
    // If both fonts were the same, the font check below would pass even for a bar that ignored its
    // parent.
    ASSERT_NE(font, engine::Font::Default());
    // The title sits one level down, so the bar has to search the parent's descendants to find its
    // font.
    Label(Child(screen, "Header"), "Title", "")->SetFont(font);

    FortuneTokenBar* bar = FortuneTokenBar::Attach(screen->transform(), {ResourceTypes::FortuneSpinToken});
    ASSERT_NE(bar, nullptr);
    auto* rect = bar->gameObject()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0.0f, -64.0f})) << "44 units of notch, then 20";
    // A negative width is relative to the anchors: the bar is 40 units narrower than the span they
    // cover, 20 on each side with the centred pivot.
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{-40.0f, 70.0f}));
    EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0.0f, 1.0f}));
    EXPECT_EQ(rect->pivot(), (engine::Vector2{0.5f, 1.0f}));
    ASSERT_NE(bar->Label(), nullptr);
    EXPECT_EQ(bar->Label()->font(), font);
    EXPECT_EQ(bar->Label()->fontSize(), 44.0f);
    EXPECT_EQ(bar->Label()->alignment(), engine::TextAlignment::MiddleRight);
    EXPECT_FALSE(bar->Label()->raycastTarget());
    ASSERT_NE(bar->Label()->spriteAsset(), nullptr);
    EXPECT_NE(bar->Label()->spriteAsset()->Find("spintoken"), nullptr);
    EXPECT_EQ(bar->transform()->parent(), screen->transform());
}

TEST_F(FortuneWidgetsTest, AttachReusesTheBarAndShowsEachBalanceAfterItsSprite) {
    engine::GameObject* screen = Child(nullptr, "screen");
    Child(screen, "Other");
    // Changed without an event, so the bar shows these balances only because Attach reads them.
    DataManager::ChangeResource(ResourceTypes::FortuneSpinToken, 5, ActiveEvent::No, IsSave::No);
    DataManager::ChangeResource(ResourceTypes::Gem, 1500, ActiveEvent::No, IsSave::No);
    FortuneTokenBar* first =
        FortuneTokenBar::Attach(screen->transform(), {ResourceTypes::FortuneEquipmentToken});
    // Added after the bar, so it becomes the last child and would be drawn over it. The second
    // Attach has to move the bar back to the end, index 2 of three children.
    Child(screen, "Later");
    FortuneTokenBar* again =
        FortuneTokenBar::Attach(screen->transform(), {ResourceTypes::FortuneSpinToken, ResourceTypes::Gem});
    EXPECT_EQ(again, first);
    EXPECT_EQ(screen->transform()->childCount(), 3);
    EXPECT_EQ(screen->transform()->GetChild(2), first->transform()) << "drawn on top";
    // The resources follow the order passed to the second Attach, which replaces the first list.
    // 1500 is shortened to 1K50, while 5 is written as it is.
    EXPECT_EQ(again->Label()->text(), "<sprite name=spintoken> 5   <sprite name=gem> 1K50");

    DataManager::ChangeResource(ResourceTypes::FortuneSpinToken, 1, ActiveEvent::No, IsSave::No);
    // The balance went from 5 to 6 silently; this event makes the bar read it again.
    GameEventBus::OnFortuneDataChanged.Invoke();
    EXPECT_EQ(again->Label()->text(), "<sprite name=spintoken> 6   <sprite name=gem> 1K50");
    EXPECT_EQ(FortuneTokenBar::Attach(nullptr, {}), nullptr);
}

// Needs no fixture, as the sprite name depends on the resource type alone. Gold shows the fallback
// to the gem sprite.
TEST(FortuneTokenBarTest, EachTokenHasItsSpriteAndAnyOtherResourceIsAGem) {
    const std::vector<std::pair<ResourceTypes, std::string>> cases = {
        {ResourceTypes::FortuneEquipmentToken, "equipmenttoken"},
        {ResourceTypes::FortunePetToken, "pettoken"},
        {ResourceTypes::FortuneSpinToken, "spintoken"},
        {ResourceTypes::Gold, "gem"},
        {ResourceTypes::Gem, "gem"}};
    for (const auto& [resource, name] : cases) EXPECT_EQ(FortuneTokenBar::SpriteName(resource), name);
}

TEST_F(FortuneWidgetsTest, ThePetButtonHidesWhileEquipmentRunsAndShowsOnTheChange) {
    MMFortuneButton* pet = MenuButton(FortuneType::Pet);
    MMFortuneButton* equipment = MenuButton(FortuneType::Equipment);
    EXPECT_FALSE(pet->gameObject()->activeSelf());
    EXPECT_EQ(pet->Shown(), FortuneType::None);
    EXPECT_TRUE(equipment->gameObject()->activeSelf());

    // Ten seconds after the equipment wheel's three days end, when the pet wheel takes over.
    now = kFortuneDayD + 3 * kFortuneDay + 10;
    ASSERT_TRUE(service->Sync());
    // Refresh was not called, so the button must keep listening for the change even while its own
    // object is inactive.
    EXPECT_TRUE(pet->gameObject()->activeSelf()) << "shown by the change event";
    EXPECT_EQ(pet->Shown(), FortuneType::Pet);
    EXPECT_EQ(pet->titleText->text(), "Pet Fortune");
    EXPECT_EQ(pet->iconImage->sprite(), "UI/Menu/FortunePet");
    EXPECT_FALSE(equipment->gameObject()->activeSelf());

    FortuneRuntime::Service.reset();
    // Dropping the service raises no event, so the button has to be refreshed by hand.
    pet->Refresh();
    EXPECT_FALSE(pet->gameObject()->activeSelf()) << "no runtime, no button";
}

TEST_F(FortuneWidgetsTest, OpenShowsTheBannerFirstAndTheMainScreenAfter) {
    auto catalogue = std::make_shared<testing::CountingLayerCatalogue>(std::vector<LayerType>{
        LayerType::MainMenuLayer, LayerType::NavigationBarLayer, LayerType::CurrencyLayer,
        LayerType::HeartLayer, LayerType::GemLayer, LayerType::MaintainInternetLayer,
        LayerType::FortuneEquipmentBannerLayer, LayerType::FortuneEquipmentLayer});
    engine::GameObject* object = engine::GameObject::Create("layers");
    object->AddComponent<engine::CanvasGroup>();
    LayerManager* layers = object->AddComponent<LayerManager>();
    layers->layerReferenceSO = catalogue;
    layers->ShowMainMenuLayer();
    // Lets the main menu finish showing before the button opens anything on top of it.
    host_.Step(3);

    MMFortuneButton* button = MenuButton(FortuneType::Equipment);
    button->Open();
    host_.Step(3);
    EXPECT_EQ(catalogue->Shows(LayerType::FortuneEquipmentBannerLayer), 1);
    EXPECT_EQ(catalogue->Shows(LayerType::FortuneEquipmentLayer), 0);

    // The banner marks itself opened when shown.
    service->MarkBannerOpened(FortuneType::Equipment);
    // The counting layer does not mark the banner as the real one would, so the test did it. The
    // same Open call now goes to the main screen, and the banner's count stays at 1.
    button->Open();
    host_.Step(3);
    EXPECT_EQ(catalogue->Shows(LayerType::FortuneEquipmentBannerLayer), 1);
    EXPECT_EQ(catalogue->Shows(LayerType::FortuneEquipmentLayer), 1);
}

// A real button and its look-alike, each a root with an "Icon" and a "Timer" label.
class FortuneLimitButtonTest : public ::testing::Test {
protected:
    FortuneLimitButtonTest() {
        source = Root("source");
        // The two roots start out different in text, rich text and icon visibility, so each
        // mirrored property can be seen to change.
        Label(source, "Timer", "12:00:00")->SetRichText(false);
        copy = Root("copy");
        Label(copy, "Timer", "");
        copy->transform()->GetChild(0)->gameObject()->SetActive(false);
        limit = copy->AddComponent<UIFortuneLimitButton>();
        limit->source = source;
    }
    static engine::GameObject* Root(const std::string& name) {
        engine::GameObject* root = Child(nullptr, name);
        // The icon is added first and so is child 0; the label added by the constructor becomes
        // child 1, which is where Timer looks for it.
        Child(root, "Icon");
        return root;
    }
    static const engine::Text& Timer(engine::GameObject* root) {
        return *root->transform()->GetChild(1)->gameObject()->GetComponent<engine::Text>();
    }

    engine::TestHost host;
    engine::GameObject* source = nullptr;
    engine::GameObject* copy = nullptr;
    UIFortuneLimitButton* limit = nullptr;
};

TEST_F(FortuneLimitButtonTest, LimitedHidesTheSourceAndMirrorsItsChildren) {
    // Swaps which root is visible and mirrors the children at once, without a separate Sync.
    limit->SetLimited(true);
    EXPECT_FALSE(source->activeSelf());
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(Timer(copy).text(), "12:00:00");
    EXPECT_FALSE(Timer(copy).richText());
    EXPECT_TRUE(copy->transform()->GetChild(0)->gameObject()->activeSelf());

    // The source is hidden by now but still holds the current text, and Sync copies from it all
    // the same.
    source->transform()->GetChild(1)->gameObject()->GetComponent<engine::Text>()->SetText("11:59:59");
    limit->Sync();
    EXPECT_EQ(Timer(copy).text(), "11:59:59") << "the countdown runs on the copy";

    limit->SetLimited(false);
    EXPECT_TRUE(source->activeSelf());
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(FortuneLimitButtonTest, OnlySameShapedHierarchiesAreCopied) {
    // The copy now has four nodes against the source's three. Nothing is copied at all, not even
    // to the nodes that still match, so the timer stays empty and the icon inactive.
    Child(copy, "Extra");
    limit->SetLimited(true);
    EXPECT_EQ(Timer(copy).text(), "") << "one more child than the source";
    EXPECT_FALSE(copy->transform()->GetChild(0)->gameObject()->activeSelf());

    std::vector<engine::Transform*> collected;
    // Placed under the first child, so that depth-first order, with Inner before Timer, differs
    // from going level by level.
    Child(copy->transform()->GetChild(0)->gameObject(), "Inner")->SetActive(false);
    // The list starts with the root itself, and a parent comes before its children. Pairing two
    // hierarchies by position relies on this order.
    UIFortuneLimitButton::Collect(copy->transform(), collected);
    std::vector<std::string> names;
    for (engine::Transform* each : collected) names.push_back(each->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"copy", "Icon", "Inner", "Timer", "Extra"}))
        << "hierarchy order, inactive ones included";
}

TEST_F(FortuneLimitButtonTest, NotLimitedLeavesAShownSourceAlone) {
    // The copy was active until now, so this call has to hide it while leaving the source visible.
    limit->SetLimited(false);
    EXPECT_TRUE(source->activeSelf());
    EXPECT_FALSE(copy->activeSelf());
    limit->Sync();
    EXPECT_EQ(Timer(copy).text(), "") << "a hidden copy is not synced";
}

}  // namespace
}  // namespace game
