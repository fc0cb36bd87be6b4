#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/start_up_fixture.h"
#include "engine/fx/world_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"

namespace game::testing {
namespace {

// Every object's name (a copy's without its "(Clone)" mark, so template names count too) and every text a
// shown label carries.
struct ShownTexts {
    std::set<std::string, std::less<>> names;
    std::vector<std::string> texts;

    void Walk(const engine::GameObject& object) {
        std::string_view name = object.name();
        constexpr std::string_view kCloneMark = "(Clone)";
        if (name.ends_with(kCloneMark)) name.remove_suffix(kCloneMark.size());
        names.emplace(name);
        if (const auto* text = object.GetComponent<engine::Text>();
            text != nullptr && object.activeInHierarchy() && text->enabled() && !text->text().empty())
            texts.push_back(text->text());
        const engine::Transform* transform = object.transform();
        for (int i = 0; i < transform->childCount(); ++i) Walk(*transform->GetChild(i)->gameObject());
    }
};

// A label left at its node's name would show the layout's innards: none of the first run's frame does.
TEST_F(StartUpTest, NoTextTheFirstRunShowsIsANodeOrTemplateName) {
    Start(false);
    host_.Step(240);
    ShownTexts shown;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        for (const engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            shown.Walk(*root);
    }
    for (const engine::WorldText* label : engine::WorldText::live())
        if (label->IsDrawn() && !label->text().empty()) shown.texts.push_back(label->text());
    ASSERT_FALSE(shown.texts.empty()) << "the run's HUD shows texts";
    for (const std::string& text : shown.texts) EXPECT_FALSE(shown.names.contains(text)) << text;
}

}  // namespace
}  // namespace game::testing
