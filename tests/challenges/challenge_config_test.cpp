/*
 * Checks challenge configurations from a single reward entry up to a whole file. The plain tests
 * build objects in memory and cover rounding, ladder lookup, boss ids, unlock texts and defaults.
 * The loading tests write small JSON files into the test host's data folder, where the file's name
 * selects the kind of challenge and that kind's validation then fills in or overrides settings.
 */
#include "challenges/challenge_config_so.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "challenges/challenge_config_kinds.h"
#include "engine/platform/log.h"
#include "engine/test_host.h"

namespace game {
namespace {

// One conversion: type, item id and amount go in, quantity and rarity are expected out. The item
// id stands on both sides, because the conversion keeps it unchanged.
struct AmountCase {
    RewardType type;
    int32_t itemId;
    float amount;
    int32_t quantity;
    RarityType rarity;
};

class ChallengeRewardEntryTest : public ::testing::TestWithParam<AmountCase> {};

// Halves round to even; a rarity shard's item id is its rarity, any other reward's rarity is Common; an
// amount that is not a number, or out of range, gives a defined quantity.
TEST_P(ChallengeRewardEntryTest, BecomesARewardItem) {
    const AmountCase& param = GetParam();
    const RewardItem item = ChallengeRewardEntry(param.type, param.amount, param.itemId).ToRewardItem();
    EXPECT_EQ(item, (RewardItem{param.type, param.itemId, param.quantity, param.rarity}));
}

// 2.5 gives 2 and 3.5 gives 4, both the even neighbour. Item id 3 gives Epic on a rarity shard but
// Common on gold. NaN becomes 0 and 1e30 is held at 2,000,000,000, because a plain cast of either
// to int32_t is undefined.
INSTANTIATE_TEST_SUITE_P(Amounts, ChallengeRewardEntryTest,
                         ::testing::Values(AmountCase{RewardType::Gem, 0, 2.5f, 2, RarityType::Common},
                                           AmountCase{RewardType::Gem, 0, 3.5f, 4, RarityType::Common},
                                           AmountCase{RewardType::Chest, 1, 2.4f, 2, RarityType::Common},
                                           AmountCase{RewardType::RarityShard, 3, 5, 5, RarityType::Epic},
                                           AmountCase{RewardType::Gold, 3, 5, 5, RarityType::Common},
                                           AmountCase{RewardType::Gem, 0, NAN, 0, RarityType::Common},
                                           AmountCase{RewardType::Gem, 0, 1e30f, 2000000000,
                                                      RarityType::Common}));

// A ladder numbered 1, 2, 4 and 2 again: its top is its count, rung 3 is missing, the first 2 is found.
TEST(ChallengeConfigTest, TryGetDifficultyFindsTheFirstEntryOfAPositiveDifficulty) {
    ChallengeConfigSO config;
    for (const int32_t number : {1, 2, 4, 2}) {
        ChallengeDifficultyConfig rung;
        rung.Difficulty = number;
        config.Difficulties.push_back(rung);
    }
    EXPECT_EQ(config.MaxDifficulty(), 4);
    const struct {
        int32_t difficulty;
        int index;  // -1: not found
    } cases[] = {{0, -1}, {-3, -1}, {1, 0}, {2, 1}, {3, -1}, {4, 2}, {5, -1}};
    for (const auto& c : cases) {
        // Starts at a real rung instead of null, so a miss shows that the lookup writes null to
        // its output. The last rung is a duplicate 2 and is not an expected hit, so a leftover
        // pointer cannot pass for a result.
        const ChallengeDifficultyConfig* entry = &config.Difficulties[3];
        EXPECT_EQ(config.TryGetDifficulty(c.difficulty, entry), c.index >= 0) << c.difficulty;
        EXPECT_EQ(entry, c.index >= 0 ? &config.Difficulties[static_cast<size_t>(c.index)] : nullptr)
            << c.difficulty;
    }
    EXPECT_EQ(ChallengeConfigSO{}.MaxDifficulty(), 0);
}

TEST(ChallengeConfigTest, TheBossIdsRepeatOverTheRungs) {
    EquipmentChallengeConfigSO config;
    EXPECT_EQ(config.GetBossEnemyId(3), 0) << "no ids";
    config.BossEnemyIds = {7, 8, 9};
    // From 1 upwards the id is the one at (difficulty - 1) modulo 3, so 4 wraps round to 7 and 5
    // to 8. Difficulties below 1 take the first id.
    const std::vector<std::pair<int32_t, int32_t>> cases{{-2, 7}, {0, 7}, {1, 7}, {2, 8},
                                                         {3, 9},  {4, 7}, {5, 8}};
    for (const auto& [difficulty, id] : cases) EXPECT_EQ(config.GetBossEnemyId(difficulty), id) << difficulty;
}

TEST(ChallengeConfigTest, TheUnlockTextFormsNeedTheirTargets) {
    ChallengeConfigSO config;
    EXPECT_FALSE(config.HasStageUnlockText());
    EXPECT_FALSE(config.HasFeatureUnlockText());
    // A text form needs its flag and a target together. With both flags on, the stage form works
    // at once through the default stage 1, while the feature form waits for a layer type; setting
    // the stage id to 0 switches the stage form off again.
    config.UnlockByStage = true;
    config.UnlockByFeature = true;
    EXPECT_TRUE(config.HasStageUnlockText()) << "stage 1 by default";
    EXPECT_FALSE(config.HasFeatureUnlockText()) << "no screen named";
    config.UnlockStageId = 0;
    config.UnlockFeatureLayerType = LayerType::PetLayer;
    EXPECT_FALSE(config.HasStageUnlockText());
    EXPECT_TRUE(config.HasFeatureUnlockText());
}

TEST(ChallengeConfigTest, AnAttemptCapBelowOneIsUnlimited) {
    for (const auto& [cap, unlimited] :
         std::vector<std::pair<int32_t, bool>>{{-1, true}, {0, true}, {1, false}}) {
        // The cap alone decides: 0 and -1 both mean no limit, and 1 is the smallest cap that is
        // counted.
        ChallengeAttemptConfig attempts;
        attempts.DailyRecoveryCap = cap;
        EXPECT_EQ(attempts.IsUnlimited(), unlimited) << cap;
    }
}

// One kind and the settings its validation must leave behind. The name is both the prefix of the
// file, so that "Energy" gives "EnergyChallengeConfig", and the suffix of the test's name.
struct KindCase {
    const char* name;
    ChallengeType type;
    LayerType targetLayer;
    bool hasBoss;
    bool drops;
    bool heroAttacks;
};

class ChallengeKindTest : public ::testing::TestWithParam<KindCase> {
protected:
    // Writes the file of the kind: type and screen left out, drops and hero attacks on, HasBoss the
    // opposite of the kind's, no attempt rules; one rung.
    std::shared_ptr<ChallengeConfigSO> LoadWritten(const std::string& name) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and Load reads it complete. Writing HasBoss inverted makes sure that the
        // expected value can come from validation alone.
        std::ofstream(host.dataFolder() / (name + ".json"))
            << R"({"HasBoss": )" << (GetParam().hasBoss ? "false" : "true")
            << R"(, "EnemyDropsEnabled": true, "HeroAttacksEnabled": true, "Attempts": null,)"
            << R"( "Difficulties": [{"Difficulty": 1, "Stage": "Missing"}]})";
        return ChallengeConfigSO::Load(host.dataFolder(), name);
    }

    engine::TestHost host;
};

// Each kind's validation runs at load and sets what the kind imposes; a type or screen given stays.
TEST_P(ChallengeKindTest, LoadingValidatesTheKind) {
    const KindCase& param = GetParam();
    const std::shared_ptr<ChallengeConfigSO> config =
        LoadWritten(std::string(param.name) + "ChallengeConfig");
    ASSERT_NE(config, nullptr);
    // Neither the type nor the screen was in the file, so validation supplied both. Equipment has
    // no screen to impose and stays at None.
    EXPECT_EQ(config->ChallengeType, param.type);
    EXPECT_EQ(config->TargetLayerType, param.targetLayer);
    EXPECT_EQ(config->HasBoss, param.hasBoss);
    // The file turned both settings on. Equipment's validation turns the drops off again and Pet's
    // turns the hero attacks off.
    EXPECT_EQ(config->EnemyDropsEnabled, param.drops);
    EXPECT_EQ(config->HeroAttacksEnabled, param.heroAttacks);
    EXPECT_FALSE(config->Attempts) << "null attempt rules are absent";
    ASSERT_EQ(config->Difficulties.size(), 1u);
    EXPECT_EQ(config->Difficulties[0].StageConfig, nullptr) << "a missing stage leaves the rung without";

    config->ChallengeType = ChallengeType::Pet;
    config->TargetLayerType = LayerType::ShopLayer;
    // A second validation now meets values that are already set. The Energy configuration, for
    // example, keeps Pet and ShopLayer instead of going back to Energy and EnergyChallengeLayer:
    // type and screen are filled in when unset, whereas the settings above are forced.
    config->OnValidate();
    EXPECT_EQ(config->ChallengeType, ChallengeType::Pet);
    EXPECT_EQ(config->TargetLayerType, LayerType::ShopLayer);
}

// The last argument names the cases after their kind instead of by index. GoogleTest needs such
// names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChallengeKindTest,
    ::testing::Values(KindCase{"Energy", ChallengeType::Energy, LayerType::EnergyChallengeLayer, false, true,
                               true},
                      KindCase{"Equipment", ChallengeType::Equipment, LayerType::None, true, false, true},
                      KindCase{"Pet", ChallengeType::Pet, LayerType::PetLayer, true, true, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ChallengeKindLoadTest, AFileOfNoKindIsLeftOutWithAnError) {
    engine::TestHost host;
    // The content is valid JSON, so the refusal comes from the name, whose prefix "Boss" matches
    // none of the kinds.
    std::ofstream(host.dataFolder() / "BossChallengeConfig.json") << "{}";
    // Has to exist before Load runs, or the error would be logged before anything captures it.
    engine::LogCapture log;
    EXPECT_EQ(ChallengeConfigSO::Load(host.dataFolder(), "BossChallengeConfig"), nullptr);
    EXPECT_TRUE(log.Contains("no challenge kind")) << "refused in silence";
}

// What a file leaves out: the designers' defaults.
TEST(ChallengeConfigTest, ANewConfigurationHoldsTheDefaults) {
    const ChallengeConfigSO config;
    EXPECT_EQ(config.UnlockTextKey, "challenge_unlock_after");
    EXPECT_EQ(config.UnlockStageId, 1);
    EXPECT_EQ(config.BaseEnemyHealth, 100);
    EXPECT_EQ(config.BaseEnemyAttack, 10);
    EXPECT_EQ(config.BaseBossHealth, 1000);
    EXPECT_EQ(config.BaseBossAttack, 20);
    EXPECT_TRUE(config.UseEnemyBaseStats && config.UseBossBaseStats && config.EnemyDropsEnabled &&
                config.HeroAttacksEnabled);
    EXPECT_EQ(config.PreRunUpgradeRounds, 5);
    EXPECT_EQ(config.PreRunUpgradeCardsPerRound, 3);
    EXPECT_EQ(config.PreRunUpgradePicksPerRound, 2);
    // Attempt rules are present by default: a file that leaves them out has three attempts a day,
    // while one that writes null has no rules, and without rules no run can start.
    ASSERT_TRUE(config.Attempts);
    EXPECT_EQ(config.Attempts->DailyRecoveryCap, 3);
    EXPECT_EQ(config.Attempts->DailyResetHour, 0);
    EXPECT_EQ(config.Attempts->MaxExtraAttemptsPerDay, 0);
    EXPECT_EQ(config.Attempts->AttemptsPerAd, 1);
    const ChallengeDifficultyConfig rung;
    EXPECT_EQ(rung.Difficulty, 1);
    EXPECT_EQ(rung.EnemyStatMultiplier, 1);
    EXPECT_EQ(rung.EnemyAttackMultiplier + rung.BossHealthMultiplier + rung.BossAttackMultiplier, 0);
}

}  // namespace
}  // namespace game
