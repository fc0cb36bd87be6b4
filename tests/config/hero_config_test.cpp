#include "config/hero_config.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/config_holder.h"
#include "engine/test_host.h"
#include "events/carnival/carnival_runtime.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_database_so.h"
#include "skills/heroes/engetsu_skill.h"
#include "support/carnival_status_stand_in.h"

namespace game {
namespace {

// A Carnival hero is bought with gems only once no carnival is under way; while the carnival runs, the hero
// screen sends the player to it instead.
TEST(HeroUnlockRulesTest, HowEachKindOfHeroIsObtained) {
    struct Row {
        HeroUnlockType unlock;
        IAPCategory pack;
        CarnivalStatus carnival;
        bool gems, carnivalOffer, viaPack;
    };
    const CarnivalStatus none{};
    const CarnivalStatus running{.Running = true, .Ongoing = true};
    // Ongoing without Running blocks the gem purchase and offers no carnival either, so for a time
    // the hero cannot be obtained at all. A status with only SummaryPending set no longer blocks
    // gems.
    const CarnivalStatus notStartedYet{.Ongoing = true};
    const CarnivalStatus settled{.SummaryPending = true};
    // The Gem and Unavailable rows use a running carnival to show that it does not affect them. An
    // IAP hero also needs a pack: with None there is no way to get it.
    const Row rows[] = {
        {HeroUnlockType::Gem, IAPCategory::None, running, true, false, false},
        {HeroUnlockType::Carnival, IAPCategory::None, none, true, false, false},
        {HeroUnlockType::Carnival, IAPCategory::None, running, false, true, false},
        {HeroUnlockType::Carnival, IAPCategory::None, notStartedYet, false, false, false},
        {HeroUnlockType::Carnival, IAPCategory::None, settled, true, false, false},
        {HeroUnlockType::IAP, IAPCategory::StarterPack, none, false, false, true},
        {HeroUnlockType::IAP, IAPCategory::None, none, false, false, false},
        {HeroUnlockType::Unavailable, IAPCategory::StarterPack, running, false, false, false},
    };
    testing::CarnivalStatusStandIn carnival;
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(row.unlock) << " running "
                                          << row.carnival.Running << " ongoing " << row.carnival.Ongoing);
        carnival.Set(row.carnival);
        const HeroConfig hero(HeroData{.HeroID = 7, .UnlockType = row.unlock, .UnlockPack = row.pack});
        EXPECT_EQ(hero.CanBuyWithGem(), row.gems);
        EXPECT_EQ(hero.CanGoToCarnival(), row.carnivalOffer);
        EXPECT_EQ(hero.CanUnlockWithPack(), row.viaPack);
    }
}

TEST(HeroConfigTest, TheExclusiveSkillsListIsOneObjectRefilledWhenTheSkillDatabaseChanges) {
    engine::TestHost host;
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    // Types 2 and 1 are the two skills added below, listed in reverse, and 99 matches no skill.
    HeroConfig hero(HeroData{.HeroID = 1, .ExclusiveSkills = {2, 1, 99}});
    // This reference, first and refilled all name the same vector, so its contents change under
    // whoever holds it. Keeping an earlier state takes a copy.
    const std::vector<std::shared_ptr<BaseAbilities>>& empty = hero.ExclusiveSkills();
    EXPECT_TRUE(empty.empty()) << "no skill database";

    auto engetsu = std::make_shared<EngetsuSkill>();
    auto issen = std::make_shared<EngetsuSkill>();
    // A changed type is enough to make the second EngetsuSkill count as a different skill.
    issen->SkillType = SkillType::Issen;
    holder->SkillDatabase = std::make_shared<SkillDatabaseSO>();
    holder->SkillDatabase->SetSkills({engetsu});
    const std::vector<std::shared_ptr<BaseAbilities>>& first = hero.ExclusiveSkills();
    EXPECT_EQ(&first, &empty);
    EXPECT_EQ(first, (std::vector<std::shared_ptr<BaseAbilities>>{engetsu})) << "unknown types left out";

    holder->SkillDatabase->SetSkills({engetsu, issen});
    const std::vector<std::shared_ptr<BaseAbilities>>& refilled = hero.ExclusiveSkills();
    EXPECT_EQ(&refilled, &first) << "the same list object after a Version change";
    EXPECT_EQ(refilled, (std::vector<std::shared_ptr<BaseAbilities>>{issen, engetsu}))
        << "in the record's order";

    // The database is unchanged here, so its version cannot trigger the refill; a cache kept
    // across Set would still list both skills.
    hero.Set(HeroData{.HeroID = 1, .ExclusiveSkills = {1}}, nullptr);
    EXPECT_EQ(hero.ExclusiveSkills(), (std::vector<std::shared_ptr<BaseAbilities>>{engetsu}))
        << "Set drops the cache";
    // Taking the database away must empty the list instead of leaving the last skills in it.
    holder->SkillDatabase = nullptr;
    EXPECT_TRUE(hero.ExclusiveSkills().empty());
}

}  // namespace
}  // namespace game
