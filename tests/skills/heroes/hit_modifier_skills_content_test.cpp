/*
 * Loads the shipped skill database, hero database and hero templates and checks that they agree
 * with each other and with the code. A table gives each skill its expected class, hero and cast
 * mode. The loop follows a skill to its hero's config and, for an animated cast, on to that hero's
 * animator controller.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "config/content_object.h"
#include "config/hero_database.h"
#include "engine/anim/animator_controller.h"
#include "engine/content/template_library.h"
#include "engine/test_host.h"
#include "hero/hero_templates.h"
#include "skills/framework/skill_database_so.h"
#include "skills/framework/skill_logic_factory.h"
#include "skills/heroes/bullet_rain_skill.h"
#include "skills/heroes/frost_comet_skill.h"
#include "skills/heroes/frozen_field_skill.h"
#include "skills/heroes/magic_shield_skill.h"
#include "skills/heroes/mushin_skill.h"
#include "skills/heroes/piercing_focus_skill.h"
#include "skills/heroes/protective_qi_skill.h"

namespace game {
namespace {

// Each instantiation has the same signature, so the table can hold its address as a plain function
// pointer. A null skill gives false, and a class derived from Skill would pass too.
template <class Skill>
bool IsA(const BaseAbilities* skill) {
    return dynamic_cast<const Skill*>(skill) != nullptr;
}

// Each shipped skill has its class and logic, belongs to its hero, and an animated cast names a state of
// that hero's animator.
TEST(HitModifierSkillsContentTest, EachSkillIsConfiguredForItsHeroWithItsCastState) {
    engine::TestHost host;
    const std::filesystem::path content(OSTIV_CONTENT_DIR);
    const std::shared_ptr<SkillDatabaseSO> skills = SkillDatabaseSO::Load(content, nullptr);
    const std::shared_ptr<HeroDatabaseSO> heroes = LoadContentObject<HeroDatabaseSO>(content, "HeroDatabase");
    const std::shared_ptr<engine::TemplateLibrary> templates = HeroTemplates::Load(content / "HeroTemplates");
    // The loop uses all three without further checks, so a failed load has to end the test here.
    ASSERT_TRUE(skills && heroes && templates);
    struct Case {
        SkillType type;
        bool (*isItsClass)(const BaseAbilities*);
        int heroId;
        SkillCastMode castMode;
    };
    // Skills are checked by row, so one that is missing from this table goes unchecked even if the
    // database has it.
    const std::vector<Case> cases = {
        {SkillType::MagicShield, &IsA<MagicShieldSkill>, 4, SkillCastMode::Animated},
        {SkillType::Mushin, &IsA<MushinSkill>, 1, SkillCastMode::Instant},
        {SkillType::PiercingFocus, &IsA<PiercingFocusSkill>, 3, SkillCastMode::Instant},
        {SkillType::ProtectiveQi, &IsA<ProtectiveQiSkill>, 6, SkillCastMode::Animated},
        {SkillType::BulletRain, &IsA<BulletRainSkill>, 5, SkillCastMode::Animated},
        {SkillType::FrostComet, &IsA<FrostCometSkill>, 4, SkillCastMode::Animated},
        {SkillType::FrozenField, &IsA<FrozenFieldSkill>, 4, SkillCastMode::Animated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const std::shared_ptr<BaseAbilities> skill = skills->GetSkill(c.type);
        ASSERT_NE(skill, nullptr);
        EXPECT_TRUE(c.isItsClass(skill.get()));
        EXPECT_TRUE(SkillLogicFactory::Has(c.type));
        EXPECT_GT(skill->SkillCoolDown, 0);
        EXPECT_EQ(skill->CastMode, c.castMode);
        const HeroConfig* hero = heroes->GetHeroConfig(c.heroId);
        ASSERT_NE(hero, nullptr);
        const std::vector<int>& exclusive = hero->Data().ExclusiveSkills;
        // The hero's list holds plain integers, hence the cast of the enum.
        EXPECT_NE(std::find(exclusive.begin(), exclusive.end(), static_cast<int>(c.type)), exclusive.end());
        // An instant cast plays no state, so the animator lookup below applies to the animated
        // rows alone.
        if (c.castMode != SkillCastMode::Animated) continue;
        const engine::anim::AnimatorControllerPtr animator =
            templates->FindController(hero->HeroPrefab() + "_Animator");
        ASSERT_NE(animator, nullptr);
        // The result is an index, so 0 is a valid state and a negative value means the animator
        // has none with that hash.
        EXPECT_GE(animator->FindState(skill->CastAnimationStateHash()), 0) << skill->CastAnimationState;
    }
}

}  // namespace
}  // namespace game
