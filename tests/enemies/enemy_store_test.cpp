#include "enemies/enemy_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "enemies/base_enemy_control.h"
#include "engine/test_host.h"
#include "registry_test_enemies.h"

namespace game {
namespace {

// A store of four enemies, each entry's position set to where its enemy was spawned.
class EnemyStoreTest : public ::testing::Test {
protected:
    EnemyStoreTest() {
        for (int i = 0; i < 4; ++i) {
            const engine::Vector3 at(static_cast<float>(i), 0.0f, 0.0f);
            BaseEnemyControl* enemy = testing::SpawnTestEnemy(at, {});
            enemies.push_back(enemy);
            handles.push_back(store.Add(enemy));
            store.Positions[store.DenseIndex(handles.back())] = at;
        }
    }

    // Every handle the store still holds finds its own enemy and that enemy's data.
    void ExpectEntriesFollowTheirEnemies() const {
        for (size_t i = 0; i < handles.size(); ++i) {
            if (!store.Contains(handles[i])) continue;
            const int entry = store.DenseIndex(handles[i]);
            EXPECT_EQ(store.Owner(entry), enemies[i]) << "enemy " << i;
            EXPECT_EQ(store.Positions[entry].x, static_cast<float>(i)) << "enemy " << i;
            EXPECT_EQ(&store.TransformOf(entry), enemies[i]->transform()) << "enemy " << i;
        }
    }

    engine::TestHost host;
    EnemyStore store{8};
    std::vector<BaseEnemyControl*> enemies;
    std::vector<EnemyHandle> handles;
};

TEST_F(EnemyStoreTest, RemovalMovesTheLastEntryIntoTheGapAndOnlyTheRemovedHandleStopsMatching) {
    store.SetPositionCurrent(store.DenseIndex(handles[3]), true);
    store.Remove(handles[1]);

    EXPECT_EQ(store.Count(), 3);
    EXPECT_FALSE(store.Contains(handles[1]));
    EXPECT_EQ(store.DenseIndex(handles[3]), 1) << "the last entry fills the gap";
    EXPECT_TRUE(store.IsPositionCurrent(1));
    ExpectEntriesFollowTheirEnemies();

    // The freed slot is given out again under a new generation: the old handle still matches nothing.
    const EnemyHandle reused = store.Add(enemies[1]);
    EXPECT_EQ(reused.slot, handles[1].slot);
    EXPECT_FALSE(store.Contains(handles[1]));
    EXPECT_TRUE(store.Contains(reused));
    EXPECT_EQ(store.DenseIndex(reused), 3);
    EXPECT_FALSE(store.IsPositionCurrent(3)) << "a new entry's position is not yet current";
}

TEST_F(EnemyStoreTest, RemovingInAnyOrderKeepsEveryRemainingEntryWithItsEnemy) {
    for (const int removed : {3, 0, 2, 1}) {
        store.Remove(handles[static_cast<size_t>(removed)]);
        ExpectEntriesFollowTheirEnemies();
    }
    EXPECT_EQ(store.Count(), 0);
}

// The moved set follows its entries through swap and pop: each enemy moved once counts once, a removed one
// leaves with its move, and forgetting empties it.
TEST_F(EnemyStoreTest, TheMovedSetFollowsItsEnemiesAndLeavesWithThem) {
    EXPECT_FALSE(store.HasMoves());
    store.MoveTo(store.DenseIndex(handles[3]), {7.0f, 0.0f, 0.0f});
    store.MoveTo(store.DenseIndex(handles[3]), {8.0f, 0.0f, 0.0f});
    EXPECT_EQ(enemies[3]->transform()->position(), engine::Vector3(8.0f, 0.0f, 0.0f));
    store.Remove(handles[0]);
    EXPECT_EQ(store.DenseIndex(handles[3]), 0) << "the last entry fills the gap";
    EXPECT_TRUE(store.WasMoved(0));
    for (int entry = 1; entry < store.Count(); ++entry) EXPECT_FALSE(store.WasMoved(entry)) << entry;

    store.Remove(handles[3]);
    EXPECT_FALSE(store.HasMoves()) << "the only moved enemy left";
    store.MoveTo(store.DenseIndex(handles[1]), {1.0f, 0.0f, 1.0f});
    ASSERT_TRUE(store.HasMoves());
    store.ForgetMoves();
    EXPECT_FALSE(store.HasMoves());
    EXPECT_FALSE(store.WasMoved(store.DenseIndex(handles[1])));
}

TEST_F(EnemyStoreTest, ClearingEndsEveryHandleAndLeavesRoomForAFullStore) {
    store.Clear();
    for (const EnemyHandle& handle : handles) EXPECT_FALSE(store.Contains(handle));
    EXPECT_FALSE(store.Contains(EnemyHandle{})) << "a default handle names nothing";
    for (int i = 0; i < store.Capacity(); ++i) EXPECT_TRUE(store.Contains(store.Add(enemies[0])));
    EXPECT_TRUE(store.IsFull());
}

}  // namespace
}  // namespace game
