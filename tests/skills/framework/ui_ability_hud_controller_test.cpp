/*
 * Checks the ability bar: which slots are open, which skill sits in which slot, and what a slot
 * draws. Skills reach the bar either directly through OnReceiveSkill or by being attached to the
 * hero and picked up by SyncAttachedSkills; a draw then brings icons and cooldowns up to date. The
 * scene helper supplies the bar, hero and manager, while player data and the current stage are
 * static values that tests set before asking the bar to update. Lock state depends on the level,
 * the unlocked skills and a development flag.
 */
#include "skills/framework/ui_ability_hud_controller.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "config/stage_config.h"
#include "engine/scene/destroy.h"
#include "skills/framework/ability_bar_scene.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/ability_slot_view_data.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {
namespace {

using testing::AbilityBarScene;

TEST(UIAbilityHUDControllerTest, OnlyEnabledBarsAreListedAndAResetForgetsOwnerAndSlots) {
    AbilityBarScene scene;
    UIAbilityHUDController* first = scene.bar;
    auto* hidden = engine::GameObject::Create("hidden")->AddComponent<UIAbilityHUDController>();
    auto* destroyed = engine::GameObject::Create("destroyed")->AddComponent<UIAbilityHUDController>();
    hidden->gameObject()->SetActive(false);
    engine::DestroyImmediate(destroyed->gameObject());

    // Starts with a bar that must not be listed, to show that the call replaces the contents
    // instead of adding to them.
    std::vector<UIAbilityHUDController*> bars{hidden};
    UIAbilityHUDController::CopyActiveTo(bars);
    EXPECT_EQ(bars, (std::vector<UIAbilityHUDController*>{first}));
    EXPECT_EQ(UIAbilityHUDController::FirstActive(), first);

    const auto skill = AbilityBarScene::Skill("a");
    const auto other = AbilityBarScene::Skill("b");
    first->abilityOwner = engine::GameObject::Create("owner");
    // Binding the same slot twice must drop the first skill, or two skills would claim one slot.
    first->BindSlotToAbility(scene.Slot(0), skill);
    first->BindSlotToAbility(scene.Slot(0), other);
    EXPECT_EQ(first->BoundSlotOf(skill.get()), nullptr) << "the slot took the other skill";
    EXPECT_EQ(first->BoundSlotOf(other.get()), scene.Slot(0));
    // Set so that the reset below has something to clear; the flag must not last into a new run.
    first->EnableDevelopmentSkillSlots();

    first->ResetForNewRun();
    EXPECT_FALSE(first->abilityOwner);
    EXPECT_EQ(first->BoundSlotOf(other.get()), nullptr);
    EXPECT_FALSE(first->DevelopmentSlotsEnabled());
}

// One row of player data with the expected look of the three slots. The name becomes the test's
// suffix, so it has to stay a plain identifier.
struct LevelCase {
    const char* name;
    int levelDisplay;
    int levelProgress;
    bool stageLoaded;
    std::vector<std::string> shown;
};

class AbilityBarLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(AbilityBarLevelTest, TheLevelOpensSlotsFromTheFirst) {
    const LevelCase& row = GetParam();
    AbilityBarScene scene;
    DataManager::PlayerData->LevelDisplay = row.levelDisplay;
    DataManager::PlayerData->LevelProgress = row.levelProgress;
    // Whether a stage is loaded decides which of the two level numbers the bar goes by.
    if (row.stageLoaded) GameplayManager::CurrentStageConfig = std::make_shared<StageConfigSO>();
    scene.bar->UpdateSlotLockState();
    EXPECT_EQ((std::vector<std::string>{scene.Shows(0), scene.Shows(1), scene.Shows(2)}), row.shown);
}

// With a stage, LevelDisplay opens that many slots, up to the three there are: 1 opens one, 2
// opens two, 5 opens three. Without one, LevelProgress decides, so 2 opens two although
// LevelDisplay is 5. The two numbers differ in each row so that using the wrong one changes the
// result, as 9 would open all slots in the first row.
INSTANTIATE_TEST_SUITE_P(
    Rows, AbilityBarLevelTest,
    ::testing::Values(LevelCase{"Level1", 1, 9, true, {"free", "locked", "locked"}},
                      LevelCase{"Level2", 2, 9, true, {"free", "free", "locked"}},
                      LevelCase{"Level5", 5, 1, true, {"free", "free", "free"}},
                      LevelCase{"ProgressWithoutStage", 5, 2, false, {"free", "free", "locked"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AbilityBarTest, NoUnlockedOwnSkillLocksEverySlotUnlessTheDevelopmentFlagIsSet) {
    AbilityBarScene scene;
    DataManager::PlayerData->HeroMasteryDataList->clear();  // the hero is not owned: nothing unlocked
    scene.bar->UpdateSlotLockState();
    EXPECT_EQ(scene.Shows(0), "locked");
    EXPECT_EQ(scene.Shows(2), "locked");
    // Setting the flag opens the slots by itself, with no further call to update the lock state.
    scene.bar->EnableDevelopmentSkillSlots();
    EXPECT_EQ(scene.Shows(0), "free");
    EXPECT_EQ(scene.Shows(2), "free");
}

TEST(AbilityBarTest, ANewSkillTakesTheFirstFreeUnlockedSlotAndNoneWhenAllAreTakenOrLocked) {
    AbilityBarScene scene;
    // Level 2 with a stage loaded opens two slots, so the third skill has nowhere to go.
    DataManager::PlayerData->LevelDisplay = 2;
    GameplayManager::CurrentStageConfig = std::make_shared<StageConfigSO>();
    const auto a = AbilityBarScene::Skill("a");
    const auto b = AbilityBarScene::Skill("b");
    const auto c = AbilityBarScene::Skill("c");
    scene.bar->OnReceiveSkill(a);
    scene.bar->OnReceiveSkill(b);
    scene.bar->OnReceiveSkill(c);
    EXPECT_EQ(scene.bar->BoundSlotOf(a.get()), scene.Slot(0));
    EXPECT_EQ(scene.bar->BoundSlotOf(b.get()), scene.Slot(1));
    EXPECT_EQ(scene.bar->BoundSlotOf(c.get()), nullptr) << "the third slot is locked at level 2";
    EXPECT_EQ(scene.Shows(0), "Icon/a");
    EXPECT_EQ(scene.Slot(0)->TooltipSkill(), a);
    // A null skill is ignored and takes no slot.
    scene.bar->OnReceiveSkill(nullptr);
    // The skill turned away earlier is not waiting for the slot: it shows as free until that skill
    // is received again.
    scene.bar->UnbindSlot(scene.Slot(0));
    EXPECT_EQ(scene.Shows(0), "free");
    scene.bar->OnReceiveSkill(c);
    EXPECT_EQ(scene.bar->BoundSlotOf(c.get()), scene.Slot(0)) << "a freed slot is taken again";
}

TEST(AbilityBarTest, ADetachedSkillLosesItsBindingAndTheNextUpdateClearsItsSlot) {
    AbilityBarScene scene;
    const auto a = AbilityBarScene::Skill("a");
    const auto b = AbilityBarScene::Skill("b");
    scene.Attach(a);
    scene.Attach(b);
    scene.bar->SyncAttachedSkills();
    AbilityBarScene::Draw();
    EXPECT_EQ(scene.Shows(1), "Icon/b");

    // The skill is taken from the hero's list and from the manager, so that neither still holds it
    // when the bar syncs.
    std::erase(scene.hero->GetCombatStats()->SkillAttached(), b);
    scene.manager->UnregisterAbility(b.get(), scene.hero->gameObject());
    // The sync drops the binding and the draw after it clears the icon. The first skill keeps its
    // slot and does not move.
    scene.bar->SyncAttachedSkills();
    EXPECT_EQ(scene.bar->BoundSlotOf(b.get()), nullptr);
    AbilityBarScene::Draw();
    EXPECT_EQ(scene.Shows(1), "free");
    EXPECT_EQ(scene.Shows(0), "Icon/a");
}

TEST(AbilityBarTest, AFixedBindingKeepsItsSlotWhenTheSkillArrives) {
    AbilityBarScene scene;
    engine::GameObject* screen = engine::GameObject::Create("menu");
    // The parent is inactive while the bar is prepared, so the binding is in place before
    // activation makes the bar set up its slots.
    screen->SetActive(false);
    UIAbilityHUDController* bar = scene.bars.Instantiate(*screen);
    const auto fixed = AbilityBarScene::Skill("fixed");
    bar->slotBindings.push_back({bar->slots[2].Get(), fixed});
    bar->slots.clear();  // the slot list then comes from the bindings alone
    screen->SetActive(true);
    ASSERT_EQ(bar->slots.size(), 1u);
    UIAbilitySlot* fixedSlot = bar->slots[0].Get();
    // Index 2 is the third slot, so its name shows that the binding brought back the slot it was
    // given.
    EXPECT_EQ(fixedSlot->name(), "AbilitySlot3");
    // Were the fixed binding not honoured, the arriving skill would be placed like a new one.
    bar->OnReceiveSkill(fixed);
    EXPECT_EQ(bar->BoundSlotOf(fixed.get()), fixedSlot);
}

TEST(AbilityBarTest, TheCooldownTextIsRebuiltOnlyWhenItsOneDecimalValueChanges) {
    AbilityBarScene scene;
    const auto a = AbilityBarScene::Skill("a");
    scene.Attach(a);
    AbilityRuntimeInstance* instance = scene.manager->GetRuntimeInstance(a.get(), scene.hero->gameObject());
    ASSERT_NE(instance, nullptr);
    scene.bar->SyncAttachedSkills();
    engine::Text* text = scene.Slot(0)->cooldownText.Get();

    // 2.04 rounds to 2.0 at one decimal and is written without the zero.
    instance->CurrentCooldownTimer = 2.04f;
    AbilityBarScene::Draw();
    EXPECT_EQ(text->text(), "2s") << "no trailing zeros";
    // A marker: a rebuild would overwrite it, so its survival shows that the text was left alone.
    text->SetText("kept");
    instance->CurrentCooldownTimer = 2.01f;
    AbilityBarScene::Draw();
    EXPECT_EQ(text->text(), "kept") << "2.01 shows as 2.04 did: not rebuilt";
    instance->CurrentCooldownTimer = 1.5f;
    AbilityBarScene::Draw();
    EXPECT_EQ(text->text(), "1.5s");
    // The overlay shows the remaining share of a ten-second cooldown: 1.5 / 10 is 0.15.
    EXPECT_FLOAT_EQ(scene.Slot(0)->cooldownOverlay->fillAmount(), 0.15f);
    // Covers values that round down to 0.0 and up to 1.0, ones close to a rounding step, and a
    // large one. The slot must agree with the shared formatter in each case.
    for (const float seconds : {0.04f, 0.96f, 9.95f, 12.35f, 123456.7f}) {
        instance->CurrentCooldownTimer = seconds;
        AbilityBarScene::Draw();
        EXPECT_EQ(text->text(), CompactNumberFormatter::Format(seconds, 1) + "s") << "the compact text";
    }

    // Both pairs saturate the scaled value; only the infinity flag tells them apart (the sanitizer build
    // fails on an out-of-range conversion).
    instance->CurrentCooldownTimer = std::numeric_limits<float>::infinity();
    AbilityBarScene::Draw();
    // Copied, because the next draw changes the text it is compared with.
    const std::string infinite = text->text();
    instance->CurrentCooldownTimer = 1e30f;
    AbilityBarScene::Draw();
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->text(), "1E+30s");
    EXPECT_NE(infinite, text->text());
    EXPECT_EQ(infinite.back(), 's');
}

TEST(AbilityBarTest, LockingHidesTheCooldownAtOnceAndUnlockingShowsNothingUntilDrawn) {
    AbilityBarScene scene;
    const auto a = AbilityBarScene::Skill("a");
    scene.Attach(a);
    scene.bar->SyncAttachedSkills();
    // Starts the cooldown, so that there is a text and an overlay for the lock to hide.
    scene.manager->GetRuntimeInstance(a.get(), scene.hero->gameObject())->Trigger();
    AbilityBarScene::Draw();
    UIAbilitySlot* slot = scene.Slot(0);
    ASSERT_TRUE(slot->cooldownText->gameObject()->activeSelf());

    // Checked without a draw in between: locking must hide the cooldown and icon itself.
    slot->SetLocked(true);
    EXPECT_FALSE(slot->cooldownText->gameObject()->activeSelf());
    EXPECT_FALSE(slot->cooldownOverlay->gameObject()->activeSelf());
    EXPECT_FALSE(slot->iconImage->enabled());
    // Unlocking does not bring the old text back; the next draw does, from the cooldown that is
    // still running. It reads 10s because no time has passed since the cast.
    slot->SetLocked(false);
    EXPECT_FALSE(slot->cooldownText->gameObject()->activeSelf());
    EXPECT_FALSE(slot->skillAttachmentGO->activeSelf());
    AbilityBarScene::Draw();
    EXPECT_TRUE(slot->cooldownText->gameObject()->activeSelf());
    EXPECT_EQ(slot->cooldownText->text(), "10s");
}

}  // namespace
}  // namespace game
