#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "../../../bench/arena_scene.h"
#include "engine/platform/random.h"

namespace game {
namespace {

// Frames of the arena frame's scene the outcome covers, at three times the speed so that the crowd reaches
// the arrows' range within them.
constexpr int kArenaOutcomeFrames = 60;
constexpr int kArenaOutcomeEnemies = 1000;
constexpr float kArenaOutcomeTimeMulti = 3.0f;
// The outcome of today's arena: every change to the enemies' store and the broadphase keeps it.
constexpr uint64_t kRecordedArenaOutcome = 3589176412043388024ull;

// FNV-1a over the values folded in.
struct OutcomeHash {
    uint64_t value = 14695981039346656037ull;

    void Fold(int64_t number) {
        for (int byte = 0; byte < 8; ++byte) {
            value ^= static_cast<uint64_t>(number >> (8 * byte)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
    // To a thousandth, so that the builds' different float code gives the same outcome.
    void Fold(float number) { Fold(static_cast<int64_t>(std::lround(number * 1000.0f))); }
};

struct ArenaOutcome {
    uint64_t hash = 0;
    int kills = 0;
};

struct ArenaRun {
    int jobWorkers;
    CustomCollisionManager::Broadphase broadphase;
};

// The kills, then each enemy in spawn order: alive or not, health left (so its hits) and where it stands.
ArenaOutcome RunArena(const ArenaRun& run) {
    engine::Random::Seed(63);
    const bench::ArenaDamageRules enemiesTakeDamage(true);
    bench::ArenaScene arena(kArenaOutcomeEnemies, run.jobWorkers);
    EXPECT_TRUE(arena.Ready());
    EXPECT_EQ(arena.EnemyCount(), kArenaOutcomeEnemies);
    CustomCollisionManager::Instance()->SetBroadphase(run.broadphase);
    arena.SetTimeMulti(kArenaOutcomeTimeMulti);
    for (int frame = 0; frame < kArenaOutcomeFrames; ++frame) {
        arena.TopUpArrows();
        arena.Step();
    }
    OutcomeHash hash;
    hash.Fold(int64_t{arena.Registry().TotalKill});
    for (const BaseEnemyControl* enemy : arena.Enemies()) {
        hash.Fold(int64_t{enemy->IsActiveState()});
        hash.Fold(enemy->Stats().Health);
        const engine::Vector3 at = enemy->transform()->position();
        hash.Fold(at.x);
        hash.Fold(at.y);
        hash.Fold(at.z);
    }
    return {hash.value, arena.Registry().TotalKill};
}

class ArenaOutcomeTest : public ::testing::TestWithParam<ArenaRun> {};

TEST_P(ArenaOutcomeTest, HitsKillsAndPositionsAreTheRecordedOnes) {
    const ArenaOutcome outcome = RunArena(GetParam());
    // An arena where nothing is hit would pin nothing.
    EXPECT_GT(outcome.kills, 0);
    EXPECT_EQ(outcome.hash, kRecordedArenaOutcome) << outcome.kills << " kills";
}

INSTANTIATE_TEST_SUITE_P(WorkersAndBroadphases, ArenaOutcomeTest,
                         ::testing::Values(ArenaRun{0, CustomCollisionManager::Broadphase::Grid},
                                           ArenaRun{7, CustomCollisionManager::Broadphase::Grid},
                                           ArenaRun{0, CustomCollisionManager::Broadphase::BruteForce},
                                           ArenaRun{7, CustomCollisionManager::Broadphase::BruteForce}));

}  // namespace
}  // namespace game
