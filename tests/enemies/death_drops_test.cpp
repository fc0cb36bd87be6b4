/*
 * Checks what an enemy throws when it dies: the chance of each drop, the double reward of the
 * Fortune set, the split of gold into pieces, and a run mode that refuses drops. A test builds an
 * enemy whose config holds just the drops it needs, calls SpawnDrops directly in place of a kill,
 * and reads the thrown drops back from DropTemplates::Active. Tests with several deaths return the
 * drops to the pool in between, because the count and the list cover whatever is still out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/enemy_config.h"
#include "core/pool/pool_holder.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/test_host.h"
#include "registry_test_enemies.h"
#include "run/drop_test_scene.h"
#include "run/economy_control.h"
#include "run/equipment/set_effect_run.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"

namespace game::testing {
namespace {

// A component that is not an EconomyControl, used to plant a wrong object under a drop's pool key.
class NotADrop : public engine::Behaviour {};

class NoDropsRunMode : public RecordingRunMode {
public:
    using RecordingRunMode::RecordingRunMode;
    bool SpawnsEnemyDrops() override { return false; }
};

// An enemy with the given drops, the drop templates (gold in goldPieces pieces) and the pool holder;
// the double-reward chance of the equipment set is set per test and ended afterwards.
class DeathDropsTest : public ::testing::Test {
protected:
    // The smallest and largest count are the same number, so the number of gold pieces is fixed
    // and does not depend on a draw.
    explicit DeathDropsTest(int goldPieces = 1)
        : drops(nlohmann::json{{"minGoldVisualDropCount", goldPieces},
                               {"maxGoldVisualDropCount", goldPieces}}) {}
    ~DeathDropsTest() override { EndRunWithSet(); }

    BaseEnemyControl* EnemyDropping(std::vector<EnemyEconomyDrop> economyDrops) {
        BaseEnemyControl* enemy = SpawnTestEnemy({4, 0.2f, 0}, {.speed = 0});
        EnemyConfigs config;
        config.EconomyDrops = std::move(economyDrops);
        enemy->Init(&config, 1);
        return enemy;
    }
    static void SetFortuneChance(float percent) {
        BeginRunWithSet(EquipmentSetType::Fortune, EquipmentSetEffectType::DoubleRewardResources,
                        {.FortuneDoubleChancePercent = percent});
    }
    static void ReturnAll() {
        for (EconomyControl* drop : DropTemplates::Active()) drop->ReturnToPool();
    }

    // Members are built in this order and destroyed in reverse, so the engine is up before the
    // drop templates exist and outlives them.
    engine::TestHost host;
    DropTemplates drops;
};

TEST_F(DeathDropsTest, TheDropChanceIsAPercentClampedTo0And100) {
    // 150 must act like 100 and -5 like 0. Twenty deaths in a row have to agree, so a chance that
    // was really left to luck would show up as a differing count.
    const std::pair<float, size_t> cases[] = {{150, 1}, {100, 1}, {-5, 0}, {0, 0}};
    for (const auto& [chance, expected] : cases) {
        BaseEnemyControl* enemy =
            EnemyDropping({{.EconomyType = EconomyType::Gem, .Amount = 1, .DropChance = chance}});
        for (int death = 0; death < 20; ++death) {
            enemy->SpawnDrops();
            EXPECT_EQ(EconomyControl::ActiveDropCount(), expected) << chance;
            ReturnAll();
        }
    }
}

class FiveGoldPiecesTest : public DeathDropsTest {
protected:
    FiveGoldPiecesTest() : DeathDropsTest(5) {}
};

// Gold of 10 with a certain doubling puts 20 on the first piece, 10 of it as the bonus. The other
// four carry 0, so the five pieces add up to 20 and not to 100.
TEST_F(FiveGoldPiecesTest, OnlyTheFirstGoldPieceCarriesTheFortuneValueAndThePiecesFanOut) {
    SetFortuneChance(100);
    EnemyDropping({{.EconomyType = EconomyType::Gold, .Amount = 10, .DropChance = 100}})->SpawnDrops();
    const std::vector<EconomyControl*> pieces = DropTemplates::Active();
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_FLOAT_EQ(pieces[0]->Amount(), 20);
    EXPECT_FLOAT_EQ(pieces[0]->FortuneBonusAmount(), 10);
    EXPECT_FALSE(pieces[0]->IsVisualOnly());
    for (size_t i = 1; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]->Amount(), 0) << i;
        EXPECT_EQ(pieces[i]->FortuneBonusAmount(), 0) << i;
        EXPECT_TRUE(pieces[i]->IsVisualOnly()) << i;
        // Each piece is 72° on from the first, each with up to 12° of its own jitter.
        const float apart = pieces[i]->DropAngleOffset() - pieces[0]->DropAngleOffset();
        // Both pieces in the difference have their own jitter, so the error can reach 12 + 12 =
        // 24. Piece 2 is due at 144 and passes between 120 and 168.
        EXPECT_NEAR(apart, 72.0f * static_cast<float>(i), 24.0f) << i;
        EXPECT_GE(pieces[i]->transform()->position().y, 0.8f) << "gold starts at least 0.8 up";
    }
}

TEST_F(DeathDropsTest, TheFortuneIsRolledOncePerDeathForAllItsDrops) {
    SetFortuneChance(50);
    BaseEnemyControl* enemy =
        EnemyDropping({{.EconomyType = EconomyType::Gold, .Amount = 1, .DropChance = 100},
                       {.EconomyType = EconomyType::Gem, .Amount = 3, .DropChance = 100}});
    std::set<float> fortunes;
    // At 50 percent, 24 separate rolls come out all alike about once in eight million tries, so
    // both outcomes can be expected in the set.
    for (int death = 0; death < 24; ++death) {
        enemy->SpawnDrops();
        const std::vector<EconomyControl*> thrown = DropTemplates::Active();
        ASSERT_EQ(thrown.size(), 2u);
        // The gold amount is 1, so the first drop's amount is the death's multiplier itself, 1 or
        // 2. The gems must then be 3 or 6; a roll for each drop would sooner or later pair 1 with
        // 6.
        const float fortune = thrown[0]->Amount();
        EXPECT_FLOAT_EQ(thrown[1]->Amount(), 3 * fortune) << death;
        fortunes.insert(fortune);
        ReturnAll();
    }
    EXPECT_EQ(fortunes, (std::set<float>{1, 2}));
}

TEST_F(DeathDropsTest, ARunModeWithoutDropsDrawsNoRandomNumber) {
    std::vector<std::string> log;
    auto* gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    gameplay->SetRunMode(std::make_unique<NoDropsRunMode>(&log));
    SetFortuneChance(50);
    BaseEnemyControl* enemy =
        EnemyDropping({{.EconomyType = EconomyType::Gold, .Amount = 5, .DropChance = 50}});
    // A copy of the shared generator, taken before the call. If both give the same next number
    // afterwards, SpawnDrops has drawn nothing, although the two chances of 50 would each need a
    // roll in a run with drops.
    engine::RandomSource expected = engine::Random::Shared();
    enemy->SpawnDrops();
    EXPECT_EQ(EconomyControl::ActiveDropCount(), 0u);
    EXPECT_EQ(engine::Random::Shared().NextUInt64(), expected.NextUInt64());
}

TEST_F(DeathDropsTest, APooledObjectThatIsNotADropGoesBackToThePool) {
    EconomyControl* gemTemplate = drops.Template(EconomyType::Gem);
    auto* stranger = engine::GameObject::Create("stranger")->AddComponent<NotADrop>();
    // Filed under the gem template's key, the stranger is what the pool hands out for the next
    // gem. The spawn must log the error, switch the object off again and count no drop.
    drops.pool->Release(stranger, PoolHolder::GetKey(*gemTemplate));
    engine::LogCapture capture;
    EnemyDropping({{.EconomyType = EconomyType::Gem, .Amount = 1, .DropChance = 100}})->SpawnDrops();
    EXPECT_FALSE(stranger->gameObject()->activeSelf());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "not a drop"));
    EXPECT_EQ(EconomyControl::ActiveDropCount(), 0u);
}

}  // namespace
}  // namespace game::testing
