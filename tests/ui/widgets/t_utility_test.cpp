/*
 * Checks UI helpers against live engine objects: fallback values, listener registration over a
 * list of buttons, short number text, and a label that follows the current language. Each test
 * that creates game objects first constructs a TestHost, which stays in scope until the test ends.
 * The localization test also works on state reached through statics, the main Localization and the
 * language event on GameEventBus, so it checks that its listener is gone and clears its terms at
 * the end.
 */
#include "ui/widgets/t_utility.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game_event_bus.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/widgets/i2_tmp_localization.h"
#include "ui/widgets/tmp_text_extensions.h"

namespace game {
namespace {

struct Clicks : engine::Behaviour {
    int count = 0;
    void Hit() { ++count; }
};

TEST(TUtilityTest, FallBacks) {
    // Zero and negative values both give way to the fallback; 1 is the smallest positive value and
    // is kept.
    EXPECT_EQ(T_Utility::ZeroReplace(0, 5), 5);
    EXPECT_EQ(T_Utility::ZeroReplace(-3, 5), 5);
    EXPECT_EQ(T_Utility::ZeroReplace(1, 5), 1);
    EXPECT_EQ(T_Utility::NullReplace("", "none"), "none");
    EXPECT_EQ(T_Utility::NullReplace("set", "none"), "set");
    EXPECT_EQ(T_Utility::EN_Culture().name, "en-US");
}

TEST(TUtilityTest, OneActionOnThreeButtonsIsRegisteredAndRemovedAgain) {
    engine::TestHost host;
    Clicks* clicks = engine::GameObject::Create("clicks")->AddComponent<Clicks>();
    std::vector<engine::Ref<engine::Button>> buttons;
    for (int i = 0; i < 3; ++i)
        buttons.emplace_back(engine::GameObject::Create("b")->AddComponent<engine::Button>());
    // The null entry makes both list calls below cope with an empty slot; the loops stop at 3 so
    // that they never dereference it.
    buttons.emplace_back(nullptr);
    const engine::Action action = engine::Action::Bind<&Clicks::Hit>(clicks);

    T_Utility::RegisterListener(buttons, action);
    for (int i = 0; i < 3; ++i) buttons[static_cast<size_t>(i)]->Press();
    EXPECT_EQ(clicks->count, 3);

    // This Action is built anew, so removal has to match on the bound target and method, not on
    // the Action object that was registered.
    T_Utility::RemoveListener(buttons, engine::Action::Bind<&Clicks::Hit>(clicks));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(buttons[static_cast<size_t>(i)]->onClick().listenerCount(), 0);

    T_Utility::SetActive(buttons[0].Get(), false);
    EXPECT_FALSE(buttons[0]->gameObject()->activeSelf());
    T_Utility::SetActive(nullptr, true);
}

TEST(TMPTextExtensionsTest, WritesTheShortNumberForm) {
    engine::TestHost host;
    auto* label = engine::GameObject::Create("label")->AddComponent<engine::Text>();
    // 2,340,000 is 2 whole millions with 340,000 left over, and the two digits after the M are
    // that rest in ten-thousands: 34.
    TMPTextExtensions::SetShortNumber(label, 2'340'000);
    EXPECT_EQ(label->text(), "2M34");
    TMPTextExtensions::SetShortNumber(nullptr, 1);
}

TEST(I2TMPLocalizationTest, ShowsItsTermAndFollowsLanguageChangesWhileEnabled) {
    engine::TestHost host;
    engine::Localization& terms = engine::Localization::Main();
    terms.SetTerm("en", "ui_play", "Play");
    terms.SetTerm("fr", "ui_play", "Jouer");
    terms.SetLanguage("en");
    engine::GameObject* object = engine::GameObject::Create("label");
    // The object is inactive while its components are added and the term is set, so the later
    // SetActive(true) enables the component with its term in place.
    object->SetActive(false);
    auto* label = object->AddComponent<engine::Text>();
    auto* localized = object->AddComponent<I2_TMP_Localization>();
    localized->i2Text = "ui_play";
    localized->OnValidate();
    object->SetActive(true);
    EXPECT_EQ(label->text(), "Play");

    // The language is switched before the event is raised, so a listener that looks up its term
    // during Invoke already gets the French text.
    terms.SetLanguage("fr");
    GameEventBus::OnLanguageChanged.Invoke("fr");
    EXPECT_EQ(label->text(), "Jouer");

    object->SetActive(false);
    terms.SetLanguage("en");
    GameEventBus::OnLanguageChanged.Invoke("en");
    // The label keeps its French text because disabling the component dropped its subscription,
    // which the zero count below confirms.
    EXPECT_EQ(label->text(), "Jouer");
    EXPECT_EQ(GameEventBus::OnLanguageChanged.Actions().Size(), 0u);

    // A term with no entry shows its own key as the text.
    localized->i2Text = "ui_missing";
    object->SetActive(true);
    EXPECT_EQ(label->text(), "ui_missing");
    terms.Clear();
}

}  // namespace
}  // namespace game
