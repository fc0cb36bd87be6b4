/*
 * Exercises the service that attaches a skill to a hero, removes it and resets its cooldown. Each
 * call answers with a bool and writes a Vietnamese text into the message, and the tests compare
 * both. The fixture provides the hero, his configuration and a database with one skill, but no
 * AbilitiesManager; a test creates that when it needs one, because refusing without it is a case
 * of its own. A handler on the static event bus counts how often the attached skills are reported
 * as changed.
 */
#include "roguelike/hero_skill_unlock_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "core/game_event_bus.h"
#include "engine/test_host.h"
#include "engine/ui/rect_transform.h"
#include "hero/combat_stats.h"
#include "hero/logic/hero_samurai_logic.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/hud_ability_bars.h"
#include "skills/framework/skill_database_so.h"
#include "skills/framework/ui_ability_hud_controller.h"
#include "skills/heroes/engetsu_skill.h"

namespace game {
namespace {

class HeroSkillUnlockServiceTest : public ::testing::Test {
protected:
    HeroSkillUnlockServiceTest() {
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->HeroDatabase = std::make_shared<HeroDatabaseSO>();
        // Skills are listed here by the number of their SkillType; one that is not in the list
        // does not belong to the hero.
        holder->HeroDatabase->SetHeroes({std::make_shared<HeroData>(
            HeroData{.HeroID = 1, .LogicType = HeroLogicType::Samurai, .ExclusiveSkills = {1}})});
        holder->SkillDatabase = std::make_shared<SkillDatabaseSO>();
        holder->SkillDatabase->SetSkills({engetsu});
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        // The id and the logic are set before Init, and the databases are filled before that, so
        // the hero finds his record when he starts.
        hero->heroId = 1;
        hero->SetLogic(std::make_unique<HeroSamuraiLogic>());
        hero->Init({.DamagePunch = 10, .RangePunch = 2, .CriticalDamage = 2, .RatePunch = 1, .Health = 100});
        engetsu->Name = "Engetsu";
        GameEventBus::OnCombatStats_SkillAttachedChanged += changed;
    }
    // The event is static and outlives the fixture. A handler left behind would call a closure
    // whose this pointer is dead.
    ~HeroSkillUnlockServiceTest() override { GameEventBus::OnCombatStats_SkillAttachedChanged -= changed; }

    engine::TestHost host;
    ConfigHolder* holder = nullptr;
    PlayerControl* hero = nullptr;
    std::shared_ptr<EngetsuSkill> engetsu = std::make_shared<EngetsuSkill>();
    int events = 0;
    // Kept as a member because removing it needs the same handler that was added.
    MulticastDelegate<>::Handler changed = MulticastDelegate<>::Handler::Closure([this] { ++events; });
    std::string message;
};

TEST_F(HeroSkillUnlockServiceTest, ValidationComesFirstAndNamesWhatIsMissing) {
    auto foreign = std::make_shared<EngetsuSkill>();
    foreign->SkillType = SkillType::ShadowDance;
    EXPECT_FALSE(HeroSkillUnlockService::TryUnlock(nullptr, engetsu, message));
    EXPECT_EQ(message, "Hero chưa sẵn sàng.");
    // The first has another skill type. The second has the same type as the hero's skill but is a
    // different object from the one in the database. Both are refused alike, so a matching type is
    // not enough.
    for (const auto& other : {foreign, std::make_shared<EngetsuSkill>()}) {
        EXPECT_FALSE(HeroSkillUnlockService::TryUnlock(hero, other, message))
            << "not the hero's own skill object";
        EXPECT_EQ(message, "Skill không thuộc hero hiện tại.");
    }
    // The hero and the skill are right this time, so the missing manager is reported. In the loop
    // above it was missing too, but the skill was checked first.
    EXPECT_FALSE(HeroSkillUnlockService::TryUnlock(hero, engetsu, message));
    EXPECT_EQ(message, "AbilitiesManager chưa sẵn sàng.");
    EXPECT_EQ(events, 0);
}

TEST_F(HeroSkillUnlockServiceTest, AttachingTwiceKeepsOneEntryAndRemovingAndReadyingAnswerTheirTexts) {
    // The manager is never handed to the service; creating it in the scene is enough for it to be
    // found.
    AbilitiesManager* manager = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    EXPECT_FALSE(HeroSkillUnlockService::TryResetCooldown(hero, engetsu.get(), message));
    EXPECT_EQ(message, "Engetsu chưa được attach.");
    EXPECT_FALSE(HeroSkillUnlockService::TryRemove(hero, engetsu, message));
    EXPECT_EQ(message, "Engetsu chưa được attach.");
    EXPECT_EQ(events, 0) << "a refusal raises nothing";

    // TryUnlock has three successful outcomes: a first attach, a repeat while the runtime is
    // alive, and a repeat after the runtime was lost. Each has its own text, and none adds a
    // second entry.
    ASSERT_TRUE(HeroSkillUnlockService::TryUnlock(hero, engetsu, message));
    EXPECT_EQ(message, "Đã attach Engetsu.");
    ASSERT_TRUE(HeroSkillUnlockService::TryUnlock(hero, engetsu, message));
    EXPECT_EQ(message, "Engetsu đã được attach và sẵn sàng test.");
    EXPECT_EQ(hero->GetCombatStats()->SkillAttached().size(), 1u);
    // Ends the runtime but leaves the skill attached, which leads to the third outcome.
    manager->StopAllAbilities();
    ASSERT_TRUE(HeroSkillUnlockService::TryUnlock(hero, engetsu, message));
    EXPECT_EQ(message, "Đã khôi phục runtime cho Engetsu.");

    AbilityRuntimeInstance* instance = manager->GetRuntimeInstance(engetsu.get(), hero->gameObject());
    ASSERT_NE(instance, nullptr);
    // The timer is set on the manager's own instance, so the reset must act on that instance for
    // IsReady to turn true.
    instance->CurrentCooldownTimer = 5;
    ASSERT_TRUE(HeroSkillUnlockService::TryResetCooldown(hero, engetsu.get(), message));
    EXPECT_EQ(message, "Engetsu sẵn sàng dùng.");
    EXPECT_TRUE(instance->IsReady());

    ASSERT_TRUE(HeroSkillUnlockService::TryRemove(hero, engetsu, message));
    EXPECT_EQ(message, "Đã gỡ Engetsu.");
    EXPECT_TRUE(hero->GetCombatStats()->SkillAttached().empty());
    // Removal has to drop the runtime as well as the list entry. The instance pointer from above
    // must not be used from here on.
    EXPECT_EQ(manager->GetRuntimeInstance(engetsu.get(), hero->gameObject()), nullptr);
    // Counts the whole test: three unlocks, one reset and one removal succeed, yet only four
    // events are raised.
    EXPECT_EQ(events, 4);
}

// The refusals' texts, spelled out byte by byte so that a change of the sources' encoding cannot hide.
TEST_F(HeroSkillUnlockServiceTest, EachRefusalAnswersItsTextInUtf8) {
    auto mystery = std::make_shared<EngetsuSkill>();
    mystery->Name = "Mystery";
    // The hero's list and the database both contain this skill, so it passes the ownership check
    // and meets the later refusal that the hero does not support it.
    mystery->SkillType = static_cast<SkillType>(99);
    holder->HeroDatabase->SetHeroes({std::make_shared<HeroData>(
        HeroData{.HeroID = 1, .LogicType = HeroLogicType::Samurai, .ExclusiveSkills = {1, 99}})});
    holder->SkillDatabase->SetSkills({engetsu, mystery});
    holder->HeroDatabase->EnsureBuilt();  // the hero holds his config: it takes the new record now
    struct Row {
        // The calls run in the loop below, not while the table is built. That is why the third row
        // can still be refused for want of a manager that the fourth row creates.
        std::function<bool()> call;
        // A hex escape in C++ takes in every hex digit that follows. The literals are therefore
        // split before letters such as a or c: "\xb0" followed directly by an a would be read as
        // one escape.
        const char* bytes;
    };
    // In order: the ability manager appears before the last two.
    const Row rows[] = {
        {[this] { return HeroSkillUnlockService::TryRemove(nullptr, engetsu, message); },
         "Hero ch\xc6\xb0"
         "a s\xe1\xba\xb5n s\xc3\xa0ng."},
        {[this] { return HeroSkillUnlockService::TryUnlock(hero, nullptr, message); },
         "Skill kh\xc3\xb4ng thu\xe1\xbb\x99"
         "c hero hi\xe1\xbb\x87n t\xe1\xba\xa1i."},
        {[this] { return HeroSkillUnlockService::TryResetCooldown(hero, engetsu.get(), message); },
         "AbilitiesManager ch\xc6\xb0"
         "a s\xe1\xba\xb5n s\xc3\xa0ng."},
        {[this, mystery] {
             engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
             return HeroSkillUnlockService::TryUnlock(hero, mystery, message);
         },
         "Mystery ch\xc6\xb0"
         "a \xc4\x91\xc6\xb0\xe1\xbb\xa3"
         "c h\xe1\xbb\x97 tr\xe1\xbb\xa3 b\xe1\xbb\x9fi hero hi\xe1\xbb\x87n t\xe1\xba\xa1i."},
        {[this] { return HeroSkillUnlockService::TryRemove(hero, engetsu, message); },
         "Engetsu ch\xc6\xb0"
         "a \xc4\x91\xc6\xb0\xe1\xbb\xa3"
         "c attach."},
    };
    for (const Row& row : rows) {
        EXPECT_FALSE(row.call());
        EXPECT_EQ(message, row.bytes);
    }
    // Covers all rows together: no refusal may report a change of the attached skills.
    EXPECT_EQ(events, 0);
}

// A bar hidden while the skill is attached shows every slot open when it comes back.
TEST_F(HeroSkillUnlockServiceTest, EveryAbilityBarOpensItsDevelopmentSlotsHiddenOrNot) {
    // Without a manager TryUnlock would refuse and no bar would be touched.
    engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    engine::GameObject* screen = engine::GameObject::Create("screen");
    screen->AddComponent<engine::RectTransform>();
    const testing::HudAbilityBars bars;
    UIAbilityHUDController* shown = bars.Instantiate(*screen);
    UIAbilityHUDController* hidden = bars.Instantiate(*screen);
    // Deactivated before the unlock, so a search that passes over inactive objects would miss this
    // bar.
    hidden->gameObject()->SetActive(false);
    ASSERT_TRUE(HeroSkillUnlockService::TryUnlock(hero, engetsu, message));
    EXPECT_TRUE(shown->DevelopmentSlotsEnabled());
    // Asked while the bar is still inactive: its slots must be opened at the unlock itself and not
    // when it is shown again.
    EXPECT_TRUE(hidden->DevelopmentSlotsEnabled());
}

}  // namespace
}  // namespace game
