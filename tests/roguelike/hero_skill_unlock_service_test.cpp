#include "roguelike/hero_skill_unlock_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "core/game_event_bus.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/logic/hero_samurai_logic.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/heroes/engetsu_skill.h"

namespace game {
namespace {

class HeroSkillUnlockServiceTest : public ::testing::Test {
protected:
    HeroSkillUnlockServiceTest() {
        auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->HeroDatabase = std::make_shared<HeroDatabaseSO>();
        holder->HeroDatabase->Heroes.push_back(std::make_shared<HeroConfig>(
            HeroConfig{.HeroID = 1, .LogicType = HeroLogicType::Samurai, .ExclusiveSkills = {1}}));
        holder->HeroDatabase->Normalize();
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        hero->heroId = 1;
        hero->SetLogic(std::make_unique<HeroSamuraiLogic>());
        hero->Init({.DamagePunch = 10, .RangePunch = 2, .CriticalDamage = 2, .RatePunch = 1, .Health = 100});
        engetsu->Name = "Engetsu";
        GameEventBus::OnCombatStats_SkillAttachedChanged += changed;
    }
    ~HeroSkillUnlockServiceTest() override { GameEventBus::OnCombatStats_SkillAttachedChanged -= changed; }

    engine::TestHost host;
    PlayerControl* hero = nullptr;
    std::shared_ptr<EngetsuSkill> engetsu = std::make_shared<EngetsuSkill>();
    int events = 0;
    MulticastDelegate<>::Handler changed = MulticastDelegate<>::Handler::Closure([this] { ++events; });
    std::string message;
};

TEST_F(HeroSkillUnlockServiceTest, ValidationComesFirstAndNamesWhatIsMissing) {
    auto foreign = std::make_shared<EngetsuSkill>();
    foreign->SkillType = SkillType::ShadowDance;
    EXPECT_FALSE(HeroSkillUnlockService::TryUnlock(nullptr, engetsu, message));
    EXPECT_EQ(message, "Hero chưa sẵn sàng.");
    EXPECT_FALSE(HeroSkillUnlockService::TryUnlock(hero, foreign, message));
    EXPECT_EQ(message, "Skill không thuộc hero hiện tại.");
    EXPECT_FALSE(HeroSkillUnlockService::TryUnlock(hero, engetsu, message));
    EXPECT_EQ(message, "AbilitiesManager chưa sẵn sàng.");
    EXPECT_EQ(events, 0);
}

TEST_F(HeroSkillUnlockServiceTest, AttachingTwiceKeepsOneEntryAndRemovingAndReadyingAnswerTheirTexts) {
    AbilitiesManager* manager = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    EXPECT_FALSE(HeroSkillUnlockService::TryResetCooldown(hero, engetsu.get(), message));
    EXPECT_EQ(message, "Engetsu chưa được attach.");
    EXPECT_FALSE(HeroSkillUnlockService::TryRemove(hero, engetsu, message));
    EXPECT_EQ(message, "Engetsu chưa được attach.");
    EXPECT_EQ(events, 0) << "a refusal raises nothing";

    ASSERT_TRUE(HeroSkillUnlockService::TryUnlock(hero, engetsu, message));
    EXPECT_EQ(message, "Đã attach Engetsu.");
    ASSERT_TRUE(HeroSkillUnlockService::TryUnlock(hero, engetsu, message));
    EXPECT_EQ(message, "Engetsu đã được attach và sẵn sàng test.");
    EXPECT_EQ(hero->GetCombatStats()->SkillAttached().size(), 1u);
    manager->StopAllAbilities();
    ASSERT_TRUE(HeroSkillUnlockService::TryUnlock(hero, engetsu, message));
    EXPECT_EQ(message, "Đã khôi phục runtime cho Engetsu.");

    AbilityRuntimeInstance* instance = manager->GetRuntimeInstance(engetsu.get(), hero->gameObject());
    ASSERT_NE(instance, nullptr);
    instance->CurrentCooldownTimer = 5;
    ASSERT_TRUE(HeroSkillUnlockService::TryResetCooldown(hero, engetsu.get(), message));
    EXPECT_EQ(message, "Engetsu sẵn sàng dùng.");
    EXPECT_TRUE(instance->IsReady());

    ASSERT_TRUE(HeroSkillUnlockService::TryRemove(hero, engetsu, message));
    EXPECT_EQ(message, "Đã gỡ Engetsu.");
    EXPECT_TRUE(hero->GetCombatStats()->SkillAttached().empty());
    EXPECT_EQ(manager->GetRuntimeInstance(engetsu.get(), hero->gameObject()), nullptr);
    EXPECT_EQ(events, 4);
}

}  // namespace
}  // namespace game
