/*
 * Types names into the nickname editor, presses OK and checks what is saved and which popup
 * answers. The editor runs in a real layer manager above the main menu, with its field and button
 * built by the fixture. A valid new name is saved, announced on the event bus and confirmed by a
 * notice. An invalid one brings up a feedback text and leaves the editor open, and an unchanged
 * one just closes it. Player data and the event bus are global, so they are set up and cleared
 * around each test.
 */
#include "screens/profile/ui_popup_edit_nick_name.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/screen_layer_factory.h"
#include "ui/layers/ui_popup_feedback_layer.h"

namespace game {
namespace {

// Frames given to the layer manager after a popup is opened, closed or answered, before its state
// is read.
constexpr int kNickNameFrames = 3;
// Long enough for the feedback notice to fade out.
constexpr int kFeedbackFadeFrames = 60;

// The nickname editor over a root group, with the feedback and notify popups it opens; the saved name
// starts as "Starter".
class UIPopupEditNickNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        DataManager::PlayerData->NickName = "Starter";
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        catalogue->Add(LayerType::PopupEditNickName, [](engine::GameObject& object, LayerType) {
            auto* popup = object.AddComponent<UIPopupEditNickName>();
            engine::GameObject* field = engine::GameObject::Create("field");
            field->SetParent(&object, false);
            popup->inputField = field->AddComponent<engine::InputField>();
            engine::GameObject* ok = engine::GameObject::Create("ok");
            ok->SetParent(&object, false);
            popup->okButton = ok->AddComponent<engine::Button>();
            return popup;
        });
        // The other layers come from the regular factory, since the tests only ask whether they
        // are shown and what the feedback says.
        for (LayerType type :
             {LayerType::MainMenuLayer, LayerType::PopupFeedbackLayer, LayerType::PopupConfirmLayer})
            catalogue->Add(type, &AddLayerOfType);
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        // The main menu is the root group and has to be there first. The editor opens above it, so
        // closing the editor leaves a group to go back to.
        layers->ShowMainMenuLayer();
        host.Step(kNickNameFrames);
        // The handler counts through a pointer to this fixture, so the bus must be reset before
        // the fixture is gone. TearDown does that.
        GameEventBus::OnChangeNameSuccess += engine::Action::Closure([this] { ++nameChanges; });
    }
    void TearDown() override {
        GameEventBus::ResetOnPlay();
        DataManager::PlayerData.reset();
    }

    UIPopupEditNickName& Open() {
        layers->ShowPopupEditNickName();
        host.Step(kNickNameFrames);
        auto* popup = static_cast<UIPopupEditNickName*>(layers->GetLayerBase(LayerType::PopupEditNickName));
        EXPECT_NE(popup, nullptr);
        EXPECT_TRUE(popup->IsActive());
        return *popup;
    }
    bool Shown(LayerType type) const {
        const LayerBase* layer = layers->GetLayerBase(type);
        return layer != nullptr && layer->IsActive();
    }
    // Gives an empty text when no feedback is showing, so a missing notice fails the comparison in
    // the same way as a wrong one.
    std::string FeedbackText() const {
        const auto* feedback =
            dynamic_cast<const UIPopupFeedbackLayer*>(layers->GetLayerBase(LayerType::PopupFeedbackLayer));
        return feedback != nullptr && feedback->IsActive() ? feedback->data().Content : std::string();
    }
    static std::string Saved() { return DataManager::PlayerData->NickName.value_or(""); }

    engine::TestHost host;
    LayerManager* layers = nullptr;
    int nameChanges = 0;
};

TEST_F(UIPopupEditNickNameTest, TheFieldStartsWithTheSavedName) {
    EXPECT_EQ(Open().inputField->text(), "Starter");
}

TEST_F(UIPopupEditNickNameTest, NamesOfThreeToFourteenUtf16UnitsAreSaved) {
    // The names are UTF-8, but the length is counted in UTF-16 units. A two-byte sequence is one
    // unit, so the third name counts 3 with its 5 bytes. A four-byte sequence is two units, so the
    // fourth reaches 3 only with its z. The first and second sit on the limits, 3 and 14.
    const char* accepted[] = {"Kai", "FourteenLetter", "\xC3\xA9t\xC3\xA9", "\xF0\x9F\x98\x80z"};
    for (const char* name : accepted) {
        UIPopupEditNickName& popup = Open();
        popup.inputField->SetText(name);
        popup.okButton->Press();
        host.Step(kNickNameFrames);
        EXPECT_EQ(Saved(), name);
        EXPECT_FALSE(popup.IsActive()) << name;
        EXPECT_TRUE(Shown(LayerType::PopupConfirmLayer)) << "the notice that the name changed";
        // Closes the notice so that the next round opens the editor from the main menu again.
        layers->CloseLastLayerGroup();
        host.Step(kNickNameFrames);
    }
    // One event for each accepted name. This works because each name differs from the one saved
    // before it; a repeated name would count as unchanged.
    EXPECT_EQ(nameChanges, 4);
}

TEST_F(UIPopupEditNickNameTest, InvalidNamesAreRefusedAndThePopupStays) {
    struct Case {
        const char* name;
        const char* term;
    };
    // Names that are empty or only spaces get their own term, the others the one for the length
    // rule. The lengths lie just outside the limits: 2 and 15 units, and a single four-byte
    // sequence that is one character but still 2 units.
    const Case cases[] = {{"", "ui_enter_name_space"},
                          {"   ", "ui_enter_name_space"},
                          {"Ab", "ui_enter_name_rule_fail"},
                          {"FifteenLetters!", "ui_enter_name_rule_fail"},
                          {"\xF0\x9F\x98\x80", "ui_enter_name_rule_fail"}};  // 2 units
    for (const Case& c : cases) {
        UIPopupEditNickName& popup = Open();
        popup.inputField->SetText(c.name);
        popup.okButton->Press();
        host.Step(kNickNameFrames);
        EXPECT_EQ(FeedbackText(), c.term) << c.name;
        EXPECT_TRUE(layers->GetShowingLayerTypes().contains(LayerType::PopupEditNickName)) << c.name;
        // Closes the feedback and the editor together. The longer wait lets the old notice fade
        // out, so the next round can't read the text of the round before.
        layers->CloseAllLayerGroups();
        host.Step(kFeedbackFadeFrames);
    }
    EXPECT_EQ(Saved(), "Starter");
    EXPECT_EQ(nameChanges, 0);
}

TEST_F(UIPopupEditNickNameTest, TheUnchangedNameClosesWithoutSavingOrNotice) {
    UIPopupEditNickName& popup = Open();
    // The field still holds the saved name that it was opened with, so this press submits
    // "Starter" over "Starter".
    popup.okButton->Press();
    host.Step(kNickNameFrames);
    EXPECT_FALSE(popup.IsActive());
    EXPECT_EQ(nameChanges, 0);
    EXPECT_FALSE(Shown(LayerType::PopupConfirmLayer));
}

}  // namespace
}  // namespace game
