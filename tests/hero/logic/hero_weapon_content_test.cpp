/*
 * Loads the hero configs and hero templates from the content folder and checks that they fit
 * together for each logic type from 1 up to Ninja. The config of a type names a prefab, the
 * template library instantiates it, and the resulting hero is followed from its control to its
 * logic, its animator controller and its projectiles. The configs and templates have to be loaded
 * before the loop, and the ASSERT checks end the test before a missing link is dereferenced.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/content_loading.h"
#include "config/config_holder.h"
#include "config/hero_database.h"
#include "engine/anim/animator.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/hero_templates.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/projectiles/kazekiri_projectile.h"

namespace game {
namespace {

const std::filesystem::path kWeaponContent = OSTIV_CONTENT_DIR;

engine::ComponentTypes WeaponContentHeroTypes() {
    engine::ComponentTypes types;
    HeroTemplates::RegisterComponentTypes(types);
    return types;
}

TEST(HeroWeaponContentTest, EveryLogicTypeHasAHeroWhoseModelPlaysAndFiresIt) {
    engine::TestHost host;
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    LoadHeroContent(*holder, kWeaponContent, nullptr);
    ASSERT_NE(holder->HeroDatabase, nullptr);
    engine::TemplateLibrary library{WeaponContentHeroTypes()};
    const engine::TemplateLibrary::LoadReport report = library.LoadFolder(kWeaponContent / "HeroTemplates");
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();

    // Type 0 is left out, and a type with a value above Ninja would not be covered until this
    // bound is raised.
    for (int type = 1; type <= static_cast<int>(HeroLogicType::Ninja); ++type) {
        SCOPED_TRACE(type);
        const HeroConfig* config = nullptr;
        // The loop does not break on a match, so of several heroes sharing a type the last one in
        // the list is tested.
        for (const auto& hero : holder->HeroDatabase->HeroConfigs())
            if (static_cast<int>(hero->LogicType()) == type) config = hero.get();
        ASSERT_NE(config, nullptr) << "a hero of each logic type";
        engine::GameObject* copy = library.Instantiate(config->HeroPrefab(), {}, engine::IdentityRotation());
        ASSERT_NE(copy, nullptr);
        auto* control = copy->GetComponent<PlayerControl>();
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->HeroRefs(), nullptr);
        EXPECT_NE(control->GetSocket("RightHand"), copy->transform()) << "the model's sockets";
        HeroBaseLogic* logic = control->EnsureLogic();
        ASSERT_NE(logic, nullptr);
        // The type comes from the config and the logic from the instantiated hero. Comparing them
        // catches a config whose prefab belongs to a hero of another type, which the null checks
        // would let through.
        EXPECT_EQ(static_cast<int>(logic->type), type);

        const engine::anim::AnimatorControllerPtr& controller =
            control->playerAnimator->Animator()->controller();
        ASSERT_NE(controller, nullptr);
        EXPECT_GE(controller->FindState(logic->IdleAnimationStateHash()), 0);
        // A hash of 0 means that the logic names no level-up state, so there is nothing to look
        // up.
        if (logic->LevelUpAnimationStateHash() != 0) {
            EXPECT_GE(controller->FindState(logic->LevelUpAnimationStateHash()), 0);
        }
        // Two rounds, because asking for the next attack state also advances the turn: a logic
        // that alternates hands answers with its second state in round two.
        for (int attack = 0; attack < 2; ++attack) {
            const int state = controller->FindState(logic->GetNextBasicAttackAnimationStateHash());
            ASSERT_GE(state, 0) << "attack " << attack;
            EXPECT_GT(controller->states()[static_cast<size_t>(state)].length, 0.0f);
            EXPECT_FALSE(controller->states()[static_cast<size_t>(state)].events.empty()) << "its hit event";
        }
        engine::Transform* projectiles = copy->transform()->Find("Projectiles");
        ASSERT_NE(projectiles, nullptr);
        // An empty node would let the loop below pass without checking anything, so the count is
        // asserted first.
        ASSERT_GT(projectiles->childCount(), 0);
        for (int i = 0; i < projectiles->childCount(); ++i)
            EXPECT_NE(projectiles->GetChild(i)->gameObject()->GetComponent<KazekiriProjectile>(), nullptr);
    }
}

}  // namespace
}  // namespace game
