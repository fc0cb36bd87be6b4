/*
 * Looks up components by object name and component type in a small popup tree built on a test
 * host. A lookup needs both to match on one object; a miss on either yields null.
 */
#include "ui/widgets/find_component_by_name.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {
namespace {

// popup
//   Hidden (inactive)
//     ButtonBuy: Text       <- the wrong kind
//     ButtonBuy: Button     <- found first although inactive
//   ButtonBuy: Button
TEST(FindComponentByNameTest, FindsTheFirstPartOfTheKindByNameInactiveOnesIncluded) {
    engine::TestHost host;
    engine::GameObject* popup = engine::GameObject::Create("popup");
    auto child = [](engine::GameObject* parent, const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetParent(parent, false);
        return object;
    };
    engine::GameObject* hidden = child(popup, "Hidden");
    hidden->SetActive(false);
    child(hidden, "ButtonBuy")->AddComponent<engine::Text>();
    auto* hiddenBuy = child(hidden, "ButtonBuy")->AddComponent<engine::Button>();
    child(popup, "ButtonBuy")->AddComponent<engine::Button>();

    // hiddenBuy lies one level below the popup's own ButtonBuy, so this holds only if the search
    // goes down into Hidden before it looks at the popup's next child.
    EXPECT_EQ(FindComponentByName<engine::Button>(*popup, "ButtonBuy"), hiddenBuy);
    EXPECT_NE(FindComponentByName<engine::Text>(*popup, "ButtonBuy"), nullptr);
    EXPECT_EQ(FindComponentByName<engine::Button>(*popup, "txtCost"), nullptr);
    EXPECT_EQ(FindComponentByName<engine::Text>(*popup, "Hidden"), nullptr) << "a name without the kind";
}

}  // namespace
}  // namespace game
