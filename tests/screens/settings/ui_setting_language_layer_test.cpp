/*
 * Drives the language screen, where switching an item on only marks a pending language and the
 * apply button makes it current. SetUp gives the catalogue a builder for the screen, and the tests
 * open it through the layer manager, flip item toggles and then apply or close. The applied list
 * records the language change events, so it shows whether a change was announced as well as made.
 * Language and event bus are static and are reset after each test.
 */
#include "screens/settings/ui_setting_language_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"
#include "screens/settings/language_item_spawner.h"
#include "screens/settings/ui_language_item.h"
#include "settings_screen_fixture.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Enough frames for the layer to finish opening or closing.
constexpr int kLanguageOpenFrames = 3;

// The language screen with "en", "fr" and "de" built by its spawner, shown through a layer manager over a
// root group; the languages applied are recorded.
class UISettingLanguageLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the screen is built, because the current language decides which item starts
        // switched on.
        engine::Localization::Main().SetLanguage("en");
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        catalogue->Add(LayerType::SettingLanguageLayer,
                       [this](engine::GameObject& object, LayerType) { return BuildScreen(object); });
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        layers->hasLayerRoot = false;
        // The handler captures this fixture; resetting the bus in TearDown removes it before the
        // fixture is destroyed.
        GameEventBus::OnLanguageChanged.Register(ActionSealed<std::string>::Handler::Closure(
            [this](std::string name) { applied.push_back(name); }));
    }
    void TearDown() override {
        GameEventBus::ResetOnPlay();
        engine::Localization::Main().SetLanguage("en");
    }

    LayerBase* BuildScreen(engine::GameObject& object) {
        auto* screen = object.AddComponent<UISettingLanguageLayer>();
        auto* spawner = object.AddComponent<LanguageItemSpawner>();
        auto* container = testing::AddSettingsNode<engine::RectTransform>(object, "list");
        engine::GameObject* itemObject = engine::GameObject::Create("item");
        itemObject->SetParent(&object, false);
        // The template is switched off before its components are added, so they do not wake half
        // wired. It hangs beside the list container and not inside it, which keeps it apart from
        // the items spawned there.
        itemObject->SetActive(false);
        auto* toggle = itemObject->AddComponent<engine::Toggle>();
        auto* effector = itemObject->AddComponent<ToggleEffector>();
        effector->Toggle = toggle;
        auto* item = itemObject->AddComponent<UILanguageItem>();
        item->m_switchAnimator = effector;
        item->textDisplay = testing::AddSettingsNode<engine::Text>(*itemObject, "name");
        spawner->itemTemplate = item;
        spawner->languageItemContainer = container->gameObject()->transform();
        spawner->languages = {"en", "fr", "de"};
        // Spawned by hand once the template, container and languages are set, since Spawn reads
        // all three. The items therefore exist before the screen is given its spawner.
        spawner->Spawn();
        screen->languageItems = spawner;
        screen->applyButton = testing::AddSettingsNode<engine::Button>(object, "apply");
        return screen;
    }

    // Shows the layer and steps until it is open; it also serves to reopen it after a close. The
    // checks use EXPECT because gtest's ASSERT macros need a function that returns void.
    UISettingLanguageLayer& Open() {
        layers->ShowSettingLanguageLayer();
        host.Step(kLanguageOpenFrames);
        auto* screen =
            static_cast<UISettingLanguageLayer*>(layers->GetLayerBase(LayerType::SettingLanguageLayer));
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(screen->IsActive());
        return *screen;
    }
    // Items follow the order of the spawner's languages, so 0 is "en", 1 is "fr" and 2 is "de". An
    // index past the end throws from at().
    static UILanguageItem& Item(UISettingLanguageLayer& screen, std::size_t index) {
        return *screen.languageItems->spawnedItems.at(index).Get();
    }
    // Gives one entry per item in spawn order, so {true, false, false} means that "en" alone is
    // on. Comparing the whole vector also catches a second item left on.
    static std::vector<bool> Switches(UISettingLanguageLayer& screen) {
        std::vector<bool> on;
        for (const auto& item : screen.languageItems->spawnedItems)
            on.push_back(item->m_switchAnimator->Toggle->isOn());
        return on;
    }

    engine::TestHost host;
    LayerManager* layers = nullptr;
    std::vector<std::string> applied;
};

TEST_F(UISettingLanguageLayerTest, SpawnerBuildsOneNamedItemPerLanguageWithTheCurrentOneOn) {
    UISettingLanguageLayer& screen = Open();
    ASSERT_EQ(screen.languageItems->spawnedItems.size(), 3u);
    EXPECT_EQ(Item(screen, 1).languageDescription, "fr");
    EXPECT_EQ(Item(screen, 1).textDisplay->text(), "fr");
    EXPECT_EQ(Switches(screen), (std::vector<bool>{true, false, false}));
    // A Spawn that only appended would leave six items here.
    screen.languageItems->Spawn();  // again: the earlier items go
    EXPECT_EQ(screen.languageItems->spawnedItems.size(), 3u);
}

TEST_F(UISettingLanguageLayerTest, ALanguageChangesOnlyOnApply) {
    UISettingLanguageLayer& screen = Open();
    // Works the toggle as a player's choice would. Up to the press on apply, only pendingLanguage
    // may change.
    Item(screen, 1).m_switchAnimator->Toggle->SetIsOn(true);
    EXPECT_EQ(screen.pendingLanguage(), "fr");
    EXPECT_EQ(engine::Localization::Main().CurrentLanguage(), "en");
    EXPECT_TRUE(applied.empty());
    screen.applyButton->Press();
    EXPECT_EQ(engine::Localization::Main().CurrentLanguage(), "fr");
    // Exactly one entry: the change is announced once, and already by the time Press returns.
    EXPECT_EQ(applied, (std::vector<std::string>{"fr"}));
    host.Step(kLanguageOpenFrames);
    EXPECT_FALSE(screen.IsActive());
}

TEST_F(UISettingLanguageLayerTest, ClosingWithoutApplyKeepsTheLanguageAndReopeningShowsIt) {
    UISettingLanguageLayer& screen = Open();
    Item(screen, 2).m_switchAnimator->Toggle->SetIsOn(true);
    // Closes the screen through the manager, so the apply button plays no part and the pending
    // "de" is dropped.
    layers->CloseLastLayerGroup();
    host.Step(kLanguageOpenFrames);
    EXPECT_EQ(engine::Localization::Main().CurrentLanguage(), "en");
    UISettingLanguageLayer& again = Open();
    // Opening has to take the pending language from the current one again. Otherwise the abandoned
    // "de" would still be waiting, and the next apply would switch to it.
    EXPECT_EQ(again.pendingLanguage(), "en");
    EXPECT_EQ(Switches(again), (std::vector<bool>{true, false, false}));
    again.applyButton->Press();  // the active language: only closes
    EXPECT_TRUE(applied.empty());
    host.Step(kLanguageOpenFrames);
    EXPECT_FALSE(again.IsActive());
}

}  // namespace
}  // namespace game
