/*
 * Drives a stat item whose label and icon are wired by hand, reading the label back after a direct
 * write, after a run stopped part way and after one that reaches its target.
 */
#include "screens/hero/ui_hero_stat_item.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

class UIHeroStatItemTest : public ::testing::Test {
protected:
    UIHeroStatItemTest() {
        engine::GameObject* object = engine::GameObject::Create("Stat");
        item = object->AddComponent<UIHeroStatItem>();
        engine::GameObject* value = engine::GameObject::Create("Value");
        value->SetParent(object, false);
        item->valueText = value->AddComponent<engine::Text>();
        item->iconImage = object->AddComponent<engine::Image>();
    }

    engine::TestHost host;
    UIHeroStatItem* item = nullptr;
};

TEST_F(UIHeroStatItemTest, AShareShowsInHundredthsWithItsSuffixAndNoIconHidesTheImage) {
    // The shown number is the value times the multiplier: 0.25 × 100 gives 25. SetValue passes the
    // number alone, so 12.5% can only come from what Setup left behind.
    item->Setup(0.25f, "", "%", 100.0f);
    EXPECT_EQ(item->valueText->text(), "25%");
    EXPECT_FALSE(item->iconImage->enabled());
    item->SetValue(0.125f);
    EXPECT_EQ(item->valueText->text(), "12.5%") << "the kept suffix and multiplier";
}

TEST_F(UIHeroStatItemTest, ACountRunsToItsTargetAndAStoppedOneKeepsWhereItStood) {
    int completions = 0;
    item->AnimateValue(
        10.0f, 20.0f, 1.0f, [&completions] { ++completions; }, "", 1.0f);
    // The starting value is written by the call itself, before the host has stepped once.
    EXPECT_EQ(item->valueText->text(), "10");
    host.Step(30);
    const std::string midway = item->valueText->text();
    EXPECT_NE(midway, "10");
    EXPECT_NE(midway, "20");
    item->StopAnimation();
    // Enough further steps that a run still alive would have moved the text on or reported its
    // completion.
    host.Step(60);
    EXPECT_EQ(item->valueText->text(), midway);
    EXPECT_EQ(completions, 0);

    item->AnimateValue(
        1.0f, 2.0f, 0.5f, [&completions] { ++completions; }, "x", 1.0f);
    host.Step(60);
    EXPECT_EQ(item->valueText->text(), "2x");
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace game
