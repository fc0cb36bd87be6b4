/*
 * Checks how a popup presents a newly gained skill: its icon, and its name in colour before the
 * description. The skill is described through the DescribeNewSkill link, with LinkFeatures called
 * afresh for each fixture, and its name and description are terms looked up in the localisation.
 * Without the link or the skill the popup is blank.
 */
#include "ui/layers/ui_new_skill_unlocked_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "app/feature_links.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "skills/framework/base_abilities.h"
#include "ui/layers/layer_opener_links.h"

namespace game {
namespace {

// A popup whose icon and text are found by name, the text under a hidden panel; the game's links describe
// the skill.
class UINewSkillUnlockedLayerTest : public ::testing::Test {
protected:
    UINewSkillUnlockedLayerTest() {
        LinkFeatures();
        engine::Localization::Main().SetTerm("en", "skill_fire", "Fireball");
        engine::Localization::Main().SetTerm("en", "skill_fire_des", "Burns the nearest foe.");
        engine::GameObject* object = engine::GameObject::Create("popup");
        // Icon and text are found by name rather than assigned, so the popup stays inactive until
        // its children exist.
        object->SetActive(false);
        popup = object->AddComponent<UINewSkillUnlockedLayer>();
        engine::GameObject* icon = engine::GameObject::Create("SkillIcon");
        icon->SetParent(object, false);
        icon->AddComponent<engine::Image>();
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        panel->SetParent(object, false);
        // Stays hidden for good, so the search for SkillDes has to reach inactive objects too.
        panel->SetActive(false);
        engine::GameObject* text = engine::GameObject::Create("SkillDes");
        text->SetParent(panel, false);
        text->AddComponent<engine::Text>();
        object->SetActive(true);
        skill->Name = "skill_fire";
        skill->Description = "skill_fire_des";
        skill->Icon = "fire_icon";
    }

    engine::TestHost host;
    UINewSkillUnlockedLayer* popup = nullptr;
    std::shared_ptr<BaseAbilities> skill = std::make_shared<BaseAbilities>();
};

TEST_F(UINewSkillUnlockedLayerTest, ShowsTheIconAndTheColouredNameBeforeTheDescription) {
    ASSERT_TRUE(popup->skillIcon) << "found by name";
    ASSERT_TRUE(popup->skillDescription) << "found by name under a hidden panel";
    popup->InitData(skill);
    EXPECT_EQ(popup->skillIcon->sprite(), "fire_icon");
    EXPECT_TRUE(popup->skillIcon->enabled());
    EXPECT_EQ(popup->skillDescription->text(), "<color=#FFD140FF>Fireball</color>: Burns the nearest foe.");
}

TEST_F(UINewSkillUnlockedLayerTest, WithoutASkillOrIconTheIconIsOffAndWithoutASkillTheTextIsEmpty) {
    skill->Icon.clear();
    popup->InitData(skill);
    EXPECT_FALSE(popup->skillIcon->enabled());
    popup->InitData(nullptr);
    EXPECT_FALSE(popup->skillIcon->enabled());
    EXPECT_EQ(popup->skillDescription->text(), "");
}

TEST_F(UINewSkillUnlockedLayerTest, WithoutTheGameLinksTheNoticeShowsNothing) {
    // The links are shared beyond this test; the next fixture calls LinkFeatures again before it
    // relies on them.
    LayerOpenerLinks::Get().DescribeNewSkill = nullptr;
    popup->InitData(skill);
    EXPECT_FALSE(popup->skillIcon->enabled());
    EXPECT_EQ(popup->skillDescription->text(), "");
}

TEST(UINewSkillUnlockedLayerColorTest, ChannelsAreClampedScaledAndRounded) {
    // Each channel is held to 0..1, multiplied by 255 and rounded: 0.82 gives 209.1, so D1; 0.25
    // gives 63.75, so 64 or 40 in hex; 0.5 gives 127.5, so 128 or 80. The first colour is the one
    // put on the skill's name above.
    const std::pair<engine::Vector4, const char*> cases[] = {
        {{1.0f, 0.82f, 0.25f, 1.0f}, "FFD140FF"},
        {{2.0f, -1.0f, 0.5f, 0.0f}, "FF008000"},
    };
    for (const auto& [color, hex] : cases) EXPECT_EQ(UINewSkillUnlockedLayer::ColorToHexRGBA(color), hex);
}

}  // namespace
}  // namespace game
