/*
 * Exercises the tooltip service from the outside: tests show skill and reward tooltips for targets
 * on two screens and read back the texts, rows and parents of the resulting objects. The fixture
 * builds inactive templates into the config holder, from which the service makes its tooltips.
 * Language, culture, the player's save and the service are reached statically, so the fixture
 * restores or clears what it sets there. Steps of the host let opening and closing play out where
 * a test depends on them.
 */
#include "tooltips/tooltip_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/culture.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "reward_views/ui_item_template.h"
#include "skills/framework/base_abilities.h"
#include "tooltips/growth_tooltip_data.h"
#include "tooltips/tooltip_templates.h"
#include "tooltips/ui_growth_tooltip.h"
#include "tooltips/ui_skill_tooltip.h"
#include "tooltips/ui_skill_tooltip_trigger.h"
#include "tooltips/ui_tooltip_stat_row.h"
#include "ui/layers/layer_base.h"
#include "ui/tooltip/ui_tooltip.h"

namespace game {
namespace {

// The game's tooltip templates, a run screen and a menu screen, each with a target, and a save.
class TooltipServiceTest : public ::testing::Test {
protected:
    TooltipServiceTest() {
        // Expected texts below are written for English, so neither the machine's settings nor an
        // earlier test may decide the culture and language.
        engine::Culture::SetCurrent(engine::Culture::EnUS());
        terms.SetLanguage("en");
        engine::GameObject* templates = engine::GameObject::Create("templates");
        // Switched off before the templates are built under it, so they stay inactive and serve
        // just as sources for copies.
        templates->SetActive(false);
        BuildTooltipTemplates(*templates, *holder);
        DataManager::PlayerData.emplace();
        skill->Name = "Strike";
        // The cooldown row of the row test shows this as "8s".
        skill->SkillCoolDown = 8;
    }
    ~TooltipServiceTest() override {
        // Terms are cleared while the test's language is still current; then the language and the
        // culture saved at construction come back.
        terms.Clear();
        terms.SetLanguage(previousLanguage);
        DataManager::PlayerData.reset();
        engine::Culture::SetCurrent(previousCulture);
    }

    // Builds a screen with a canvas and a layer, and returns the target inside it, not the screen.
    // Tests reach the screen as the target's parent, which is also where a tooltip is expected to
    // be placed.
    static engine::RectTransform* Screen(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
        object->AddComponent<engine::Canvas>();
        object->AddComponent<LayerBase>(LayerType::GamePlayLayer);
        engine::GameObject* target = engine::GameObject::Create(name + "/target");
        target->SetParent(object, false);
        auto* rect = target->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({100, 100});
        return rect;
    }

    static std::vector<std::string> ActiveRowTexts(const UISkillTooltip& tooltip) {
        std::vector<std::string> texts;
        for (const engine::Ref<UITooltipStatRow>& row : tooltip.Rows()) {
            // Rows no longer needed stay in the list as inactive objects, so they are left out of
            // the visible texts.
            if (row->gameObject()->activeSelf()) texts.push_back(row->text->text());
        }
        return texts;
    }

    static RewardItem Reward(RewardType type, int32_t itemId = 0) {
        RewardItem reward;
        reward.RewardType = type;
        reward.ItemId = itemId;
        reward.Quantity = 1;
        return reward;
    }

    // Declared first, so it exists before the members below create game objects and goes after
    // them.
    engine::TestHost host;
    // Members are initialized before the constructor's body runs, so this and previousLanguage
    // hold the state from before the fixture changed it.
    const engine::Culture& previousCulture = engine::Culture::Current();
    engine::Localization& terms = engine::Localization::Main();
    // A test may switch the language: the next test in this process starts from the one before.
    const std::string previousLanguage = terms.CurrentLanguage();
    ConfigHolder* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    std::shared_ptr<BaseAbilities> skill = std::make_shared<BaseAbilities>();
    engine::RectTransform* runTarget = Screen("run");
    engine::RectTransform* menuTarget = Screen("menu");
};

TEST_F(TooltipServiceTest, RowsAreMadeOnlyBeyondTheMostEverShownAndSurplusRowsAreHidden) {
    terms.SetTerm("en", "stat_dmg", "Damage");
    terms.SetTerm("en", "cooldown", "Cooldown");
    // The skill itself fills two rows, damage and cooldown, so one extra line makes three.
    const std::vector<TooltipStatLine> one{{TooltipStatType::Count, "Hits: 3"}};
    TooltipService::ShowSkill(skill, runTarget, TooltipDirection::Up, nullptr, &one);
    UISkillTooltip* tooltip = TooltipService::SkillTooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(ActiveRowTexts(*tooltip), (std::vector<std::string>{"Damage: -", "Cooldown: 8s", "Hits: 3"}));
    EXPECT_EQ(tooltip->Rows()[0]->icon->sprite(), "UI/Tooltip/StatDamage");
    // A copy of the references, to compare object identity after the next call.
    const std::vector<engine::Ref<UITooltipStatRow>> before = tooltip->Rows();

    const std::vector<TooltipStatLine> three{
        {TooltipStatType::None, "a"}, {TooltipStatType::None, "b"}, {TooltipStatType::None, "c"}};
    TooltipService::ShowSkill(skill, runTarget, TooltipDirection::Up, nullptr, &three);
    // Two rows of the skill and three lines need five rows: the three from before are reused in
    // place and two are made.
    ASSERT_EQ(tooltip->Rows().size(), 5u);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(tooltip->Rows()[i].Raw(), before[i].Raw()) << i;
    // Row 2 showed a Count line before and now holds one of type None, which leaves the earlier
    // sprite in place.
    EXPECT_EQ(tooltip->Rows()[2]->icon->sprite(), "UI/Tooltip/StatCount") << "no icon of its own: kept";

    // Without extra lines two rows remain visible; the other three are hidden but kept for later
    // use.
    TooltipService::ShowSkill(skill, runTarget, TooltipDirection::Up, nullptr, nullptr);
    EXPECT_EQ(tooltip->Rows().size(), 5u);
    EXPECT_EQ(ActiveRowTexts(*tooltip).size(), 2u);
    EXPECT_TRUE(tooltip->IsShowingFor(runTarget));
}

TEST_F(TooltipServiceTest, TheSingleInstanceMovesToTheScreenItIsShownForAndDiesWithIt) {
    TooltipService::ShowSkill(skill, runTarget, TooltipDirection::Up, nullptr, nullptr);
    UISkillTooltip* first = TooltipService::SkillTooltip();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), runTarget->transform()->parent());
    EXPECT_EQ(first->Tooltip()->panel->transform()->parent(), first->transform())
        << "the copy's box moves its own panel, not the template's";

    // The same object is expected again, now under the other screen, so a pointer taken earlier
    // remains valid across the move.
    TooltipService::ShowSkill(skill, menuTarget, TooltipDirection::Down, nullptr, nullptr);
    EXPECT_EQ(TooltipService::SkillTooltip(), first);
    EXPECT_EQ(first->transform()->parent(), menuTarget->transform()->parent());
    TooltipService::HideIfShowingFor(runTarget);
    EXPECT_TRUE(first->IsShowingFor(menuTarget)) << "shown for another target: left alone";

    // The tooltip is a child of the menu screen by now and is destroyed with it. The service must
    // then report none instead of a dead object, and the next call must build a new one.
    engine::DestroyImmediate(menuTarget->transform()->parent()->gameObject());
    EXPECT_EQ(TooltipService::SkillTooltip(), nullptr);
    TooltipService::ShowSkill(skill, runTarget, TooltipDirection::Up, nullptr, nullptr);
    ASSERT_NE(TooltipService::SkillTooltip(), nullptr) << "made anew from the template";
    EXPECT_EQ(TooltipService::SkillTooltip()->transform()->parent(), runTarget->transform()->parent());
}

TEST_F(TooltipServiceTest, ATappedSkillIconOpensItsTooltipAndAnotherSkillClosesIt) {
    // Equal to the rectangle Screen gives its root, so the press is made at the size the screens
    // were laid out for.
    engine::Screen::SetResolution(1080, 1920);
    menuTarget->gameObject()->AddComponent<engine::Image>();
    auto* trigger = menuTarget->gameObject()->AddComponent<UISkillTooltipTrigger>();
    // The press itself succeeds, which shows that the missing tooltip comes from the missing skill
    // and not from a target that cannot be hit.
    const engine::UiPress empty = engine::UiDriver().Press("menu/target");
    ASSERT_TRUE(empty) << empty;
    EXPECT_EQ(TooltipService::SkillTooltip(), nullptr) << "no skill yet";

    trigger->SetSkill(skill, nullptr);
    const engine::UiPress press = engine::UiDriver().Press("menu/target");
    ASSERT_TRUE(press) << press;
    ASSERT_NE(TooltipService::SkillTooltip(), nullptr);
    EXPECT_TRUE(TooltipService::SkillTooltip()->IsShowingFor(menuTarget));
    EXPECT_EQ(TooltipService::SkillTooltip()->titleText->text(), "Strike");
    trigger->SetSkill(skill, nullptr);
    EXPECT_TRUE(TooltipService::SkillTooltip()->IsShowingFor(menuTarget)) << "the same skill keeps it open";
    // A different object counts as another skill, even though the trigger and its target are the
    // same.
    trigger->SetSkill(std::make_shared<BaseAbilities>(), nullptr);
    // Closing takes some frames. The tooltip object survives it, so the next line can still ask
    // whom it is showing for.
    host.Step(30);
    EXPECT_FALSE(TooltipService::SkillTooltip()->IsShowingFor(menuTarget));
}

TEST_F(TooltipServiceTest, OwnedAmountsAreTheBalancesOfTheRewardsType) {
    GameResources& balances = *DataManager::PlayerData->GameResources;
    balances.ChangeResource(ResourceTypes::Gold, 120);
    balances.ChangeResource(ResourceTypes::Gem, 7);
    // The last argument tells key kinds apart: 2 keys of kind 1 and 5 of kind 3. The key reward
    // below has item id 3 and so must give 5, neither 2 nor the sum 7.
    balances.ChangeResource(ResourceTypes::Key, 2, 1);
    balances.ChangeResource(ResourceTypes::Key, 5, 3);
    struct Case {
        RewardItem reward;
        int32_t own;
    };
    // -1 stands for a type without a balance, here chests and heroes, which keeps it distinct from
    // owning 0; a null reward gives the same.
    const Case cases[] = {{Reward(RewardType::Chest), -1},
                          {Reward(RewardType::Key, 3), 5},
                          {Reward(RewardType::Gold), 120},
                          {Reward(RewardType::Gem), 7},
                          {Reward(RewardType::Hero), -1}};
    for (const Case& c : cases) EXPECT_EQ(GrowthTooltipData::GetOwn(&c.reward), c.own);
    EXPECT_EQ(GrowthTooltipData::GetOwn(nullptr), -1);
}

TEST_F(TooltipServiceTest, AnUntranslatedRewardShowsItsTypeAndNoDescription) {
    // No term is set in this test, so the title falls back to the name of the reward type.
    const RewardItem chest = Reward(RewardType::Chest);
    TooltipService::ShowGrowth(&chest, runTarget, TooltipDirection::Up);
    UIGrowthTooltip* tooltip = TooltipService::GrowthTooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->titleText->text(), "Chest");
    EXPECT_FALSE(tooltip->detailText->gameObject()->activeSelf());
    EXPECT_FALSE(tooltip->ownText->gameObject()->activeSelf()) << "no balance for chests";
    // Either way of hiding the quantity will do: the text component switched off or its object
    // inactive.
    EXPECT_FALSE(tooltip->itemTemplate->quantityText->enabled() &&
                 tooltip->itemTemplate->quantityText->gameObject()->activeInHierarchy());
}

TEST_F(TooltipServiceTest, ALanguageChangeRefillsAndReshowsAtTheSameTarget) {
    DataManager::PlayerData->GameResources->ChangeResource(ResourceTypes::Gold, 40);
    // English gets a name alone, so the description and the French owned text asserted later can
    // come from nowhere but the refill.
    terms.SetTerm("en", "reward_name_Gold", "Gold");
    terms.SetTerm("fr", "reward_name_Gold", "Or");
    terms.SetTerm("fr", "reward_desc_Gold", "Pièces");
    terms.SetTerm("fr", "ui_own_number", "Vous avez {0}");
    const RewardItem gold = Reward(RewardType::Gold);
    TooltipService::ShowGrowth(&gold, runTarget, TooltipDirection::Left);
    UIGrowthTooltip* tooltip = TooltipService::GrowthTooltip();
    ASSERT_NE(tooltip, nullptr);
    // Lets the opening animation run, so that the scale read below lies beyond its starting value.
    host.Step(30);
    ASSERT_TRUE(tooltip->IsShowingFor(runTarget));
    const float grown = tooltip->Tooltip()->panel->transform()->localScale().x;

    terms.SetLanguage("fr");
    // The language is switched before the event is raised, because the refill it triggers reads
    // the current terms.
    GameEventBus::OnLanguageChanged.Invoke("fr");
    EXPECT_EQ(tooltip->titleText->text(), "Or");
    EXPECT_EQ(tooltip->detailText->text(), "Pièces");
    EXPECT_EQ(tooltip->ownText->text(), "Vous avez 40");
    EXPECT_TRUE(tooltip->IsShowingFor(runTarget));
    EXPECT_EQ(tooltip->Tooltip()->CurrentDirection, TooltipDirection::Left);
    // Read without a host step in between: a smaller scale than before means the opening animation
    // began again.
    EXPECT_LT(tooltip->Tooltip()->panel->transform()->localScale().x, grown) << "grows anew";
}

TEST_F(TooltipServiceTest, AMalformedOwnedTranslationFallsBackToTheFormatAndAMalformedFormatToTheNumber) {
    // Capture starts before the first malformed text is tried, so the errors checked at the end
    // are caught.
    engine::LogCapture log;
    // FormatOwn is called on the template directly; no tooltip has to be shown for it.
    UIGrowthTooltip& tooltip = *holder->GrowthTooltipTemplate.Get();
    // Three ways to be malformed: an argument that is not supplied, a brace left open and a lone
    // closing brace. Each must give the tooltip's own format.
    for (const char* bad : {"{1}", "{0", "}"}) {
        terms.SetTerm("en", "ui_own_number", bad);
        EXPECT_EQ(tooltip.FormatOwn(12), "You own: <color=#FFD21F>12</color>") << bad;
    }
    terms.SetTerm("en", "ui_own_number", "Owned {0}");
    EXPECT_EQ(tooltip.FormatOwn(12), "Owned 12");
    terms.Clear();
    EXPECT_EQ(tooltip.FormatOwn(12), "You own: <color=#FFD21F>12</color>") << "untranslated";
    const std::string kept = tooltip.ownFormat;
    // The terms were cleared above, so FormatOwn falls to ownFormat; as that is malformed too, the
    // bare number is what remains.
    tooltip.ownFormat = "{0";
    EXPECT_EQ(tooltip.FormatOwn(12), "12");
    // Put back so that the template again holds a usable format.
    tooltip.ownFormat = kept;
    // The two errors name their source, the translation or the tooltip's own field, so each
    // fallback is shown to have been reported.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "translation of ui_own_number"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ownFormat"));
}

}  // namespace
}  // namespace game
