/*
 * Plays the basic attack sound for a hero missing from the database, one whose entry names no
 * sound and one with a sound of his own. Both the default and the own clip are counted, so the own
 * sound has to replace the default and not add to it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "core/sound/sound_test_fixture.h"
#include "engine/scene/game_object.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_control.h"

namespace game {
namespace {

class QuietLogic final : public HeroBaseLogic {
public:
    QuietLogic() : HeroBaseLogic(HeroLogicType::Mage) {}
    void OnInitStates() override {}
};

TEST_F(SoundManagerTest, TheBasicAttackSoundIsTheHerosOwnElseTheDefault) {
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    holder->HeroDatabase = std::make_shared<HeroDatabaseSO>();
    holder->HeroDatabase->SetHeroes(
        {std::make_shared<HeroData>(HeroData{.HeroID = 1, .BasicAttackSound = AudioClipName::None}),
         std::make_shared<HeroData>(HeroData{.HeroID = 2, .BasicAttackSound = AudioClipName::sfx_level_up})});
    struct Case {
        int heroId;
        bool defaultSound;
    };
    // Id 0 has no entry in the database and id 1 has one with None; both must fall back to the
    // default.
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.heroId);
        host.Step(20);  // clear of the repeat guard
        // The passes share one output, so starts left from an earlier case would be counted again.
        Output().Clear();
        auto* hero = engine::GameObject::Create("hero")->AddComponent<PlayerControl>();
        hero->heroId = c.heroId;
        hero->SetLogic(std::make_unique<QuietLogic>());
        hero->Logic()->PlayBasicAttackSound();
        // The default sound plays one of its two variants.
        const int defaultStarts = Starts("sfx_player_attack") + Starts("sfx_player_attack_2");
        EXPECT_EQ(defaultStarts, c.defaultSound ? 1 : 0);
        EXPECT_EQ(Starts("sfx_level_up"), c.defaultSound ? 0 : 1);
    }
}

}  // namespace
}  // namespace game
