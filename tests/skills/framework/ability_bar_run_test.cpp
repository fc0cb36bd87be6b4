/*
 * Follows one skill from unlock to tooltip on the ability bar of a running game. The shield is
 * unlocked through the service, triggered on the manager's instance, and then watched on its slot
 * while frames are stepped: no overlay in the active phase, then a shrinking overlay and a
 * countdown text. Pressing the slot at the end must open a tooltip with the skill's stats.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_driver.h"
#include "roguelike/hero_skill_unlock_service.h"
#include "run/recording_run_mode.h"
#include "skills/framework/ability_bar_scene.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_database_so.h"
#include "skills/heroes/magic_shield_skill.h"
#include "tooltips/tooltip_service.h"
#include "tooltips/tooltip_templates.h"
#include "tooltips/ui_skill_tooltip.h"
#include "tooltips/ui_tooltip_stat_row.h"
#include "ui/layers/layer_base.h"
#include "ui/tooltip/ui_tooltip.h"

namespace game {
namespace {

using testing::AbilityBarScene;

// A looping run of the mage with the run screen's bar; his shield is attached the development way.
TEST(AbilityBarRunTest, TheShieldCoolsDownOnTheBarAfterItsActivePhaseAndItsSlotOpensTheTooltip) {
    engine::Screen::SetResolution(1080, 1920);
    AbilityBarScene scene(HeroLogicType::Mage, {static_cast<int>(SkillType::MagicShield)});
    engine::GameObject* templates = engine::GameObject::Create("templates");
    // Deactivated before it is filled, so that templates built under it never become active in the
    // scene themselves.
    templates->SetActive(false);
    BuildTooltipTemplates(*templates, *scene.holder);
    std::vector<std::string> log;
    auto* run = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    run->SetRunMode(std::make_unique<testing::RecordingRunMode>(&log));
    run->ChangeState(GameplayState::Ready);
    ASSERT_EQ(run->CurrentState(), GameplayState::Loop);
    engine::GameObject* screen = scene.bar->transform()->parent()->gameObject();
    screen->AddComponent<engine::Canvas>();
    screen->AddComponent<LayerBase>(LayerType::GamePlayLayer);
    // Same size as the resolution set at the start, so the layout covers the whole screen.
    screen->GetComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});

    const auto shield = std::make_shared<MagicShieldSkill>();
    shield->Name = "Magic Shield";
    shield->Icon = "Icons/MagicShield";
    shield->SkillCoolDown = 2;
    shield->duration = 0.5f;
    scene.holder->SkillDatabase = std::make_shared<SkillDatabaseSO>();
    // The database has to know the shield before the unlock below, and both share the same object,
    // so the later lookup by pointer finds it.
    scene.holder->SkillDatabase->SetSkills({shield});
    std::string message;
    ASSERT_TRUE(HeroSkillUnlockService::TryUnlock(scene.hero, shield, message)) << message;
    AbilityRuntimeInstance* instance =
        scene.manager->GetRuntimeInstance(shield.get(), scene.hero->gameObject());
    ASSERT_NE(instance, nullptr);
    UIAbilitySlot* slot = scene.Slot(0);
    EXPECT_EQ(scene.Shows(0), "Icons/MagicShield");

    instance->Trigger();
    scene.host.Step();
    EXPECT_TRUE(instance->IsActive);
    EXPECT_FALSE(slot->cooldownOverlay->gameObject()->activeSelf()) << "no cooldown while the shield is up";
    ASSERT_TRUE(scene.host.StepUntil([instance] { return !instance->IsActive; }, 60));
    scene.host.Step();  // the bar draws before the skills' timers run
    ASSERT_TRUE(slot->cooldownOverlay->gameObject()->activeSelf());
    EXPECT_NEAR(slot->cooldownOverlay->fillAmount(), 1, 0.02);
    // Collects each distinct countdown text in the order it appears, starting with the one shown
    // at full cooldown; a repeated text is not added again.
    std::vector<std::string> texts{slot->cooldownText->text()};
    float lastFill = slot->cooldownOverlay->fillAmount();
    // Ends when the overlay hides. The limit of 150 frames only keeps a stuck cooldown from
    // looping forever, and the check after the loop then fails.
    for (int frame = 0; frame < 150 && slot->cooldownOverlay->gameObject()->activeSelf(); ++frame) {
        scene.host.Step();
        // The fill may stand still between two frames but must not grow during a cooldown.
        EXPECT_LE(slot->cooldownOverlay->fillAmount(), lastFill);
        lastFill = slot->cooldownOverlay->fillAmount();
        if (slot->cooldownText->text() != texts.back()) texts.push_back(slot->cooldownText->text());
    }
    EXPECT_FALSE(slot->cooldownOverlay->gameObject()->activeSelf()) << "the cooldown ran out";
    EXPECT_FALSE(slot->cooldownText->gameObject()->activeSelf());
    EXPECT_EQ(texts.front(), "2s");
    // One decimal is shown and a trailing zero is dropped, hence 2s and then 1.9s.
    EXPECT_EQ(texts[1], "1.9s");
    EXPECT_EQ(texts.back(), "0s") << "under 0.05 s left, still shown";

    // Only the two row labels get a translation, and they are set before the press so that the
    // tooltip can find them when it opens. The title has no term and falls back to its key.
    engine::Localization& terms = engine::Localization::Main();
    terms.SetTerm("en", "stat_dmg", "Damage");
    terms.SetTerm("en", "cooldown", "Cooldown");
    // The object's name counts from 1 while the scene's slots count from 0, so this is the slot
    // fetched above.
    const engine::UiPress press = engine::UiDriver().Press("AbilitySlot1");
    ASSERT_TRUE(press) << press;
    UISkillTooltip* tooltip = TooltipService::SkillTooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->IsShowingFor(slot->TooltipTarget()));
    ASSERT_GE(tooltip->Rows().size(), 2u);
    EXPECT_EQ(tooltip->titleText->text(), "ui_hero_mage_skill_2") << "its key, untranslated here";
    EXPECT_EQ(tooltip->titleText->text(), "ui_hero_mage_skill_2") << "its key, untranslated here";
    // A search limited to position 0 is a prefix test; the damage value after the label is left
    // open.
    EXPECT_EQ(tooltip->Rows()[0]->text->text().rfind("Damage: ", 0), 0u) << tooltip->Rows()[0]->text->text();
    EXPECT_EQ(tooltip->Rows()[1]->text->text(), "Cooldown: 2s");
    // The localization is shared by the whole process, so the terms are removed to keep them out
    // of later tests.
    terms.Clear();
}

}  // namespace
}  // namespace game
