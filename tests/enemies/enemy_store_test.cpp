#include "enemies/enemy_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "enemies/base_enemy_control.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "registry_test_enemies.h"

namespace game {
namespace {

// A store of four enemies spawned along x, each at x = its number.
class EnemyStoreTest : public ::testing::Test {
protected:
    EnemyStoreTest() {
        for (int i = 0; i < 4; ++i) {
            const engine::Vector3 at(static_cast<float>(i), 0.0f, 0.0f);
            BaseEnemyControl* enemy = testing::SpawnTestEnemy(at, {});
            enemies.push_back(enemy);
            handles.push_back(store.Add(enemy));
        }
    }

    // Every handle the store still holds finds its own enemy and that enemy's data.
    void ExpectEntriesFollowTheirEnemies() const {
        for (size_t i = 0; i < handles.size(); ++i) {
            if (!store.Contains(handles[i])) continue;
            const int entry = store.DenseIndex(handles[i]);
            EXPECT_EQ(store.Owner(entry), enemies[i]) << "enemy " << i;
            EXPECT_EQ(store.Place(entry).x, static_cast<float>(i)) << "enemy " << i;
            EXPECT_EQ(&store.TransformOf(entry), enemies[i]->transform()) << "enemy " << i;
        }
    }

    engine::TestHost host;
    EnemyStore store{8};
    std::vector<BaseEnemyControl*> enemies;
    std::vector<EnemyHandle> handles;
};

TEST_F(EnemyStoreTest, RemovalMovesTheLastEntryIntoTheGapAndOnlyTheRemovedHandleStopsMatching) {
    store.Remove(handles[1]);

    EXPECT_EQ(store.Count(), 3);
    EXPECT_FALSE(store.Contains(handles[1]));
    EXPECT_EQ(store.DenseIndex(handles[3]), 1) << "the last entry fills the gap";
    ExpectEntriesFollowTheirEnemies();

    // The freed slot is given out again under a new generation: the old handle still matches nothing.
    const EnemyHandle reused = store.Add(enemies[1]);
    EXPECT_EQ(reused.slot, handles[1].slot);
    EXPECT_FALSE(store.Contains(handles[1]));
    EXPECT_TRUE(store.Contains(reused));
    EXPECT_EQ(store.DenseIndex(reused), 3);
    EXPECT_EQ(store.Place(3).x, 1.0f) << "a new entry starts where its enemy stands";
}

// A transform reads and writes its entry's place and facing, through swap and pop; an enemy that leaves
// keeps where it stood, and moves on its own again.
TEST_F(EnemyStoreTest, EachTransformReadsAndWritesItsOwnEntryWhereverSwapAndPopMovesIt) {
    const engine::Quaternion turned = glm::angleAxis(1.0f, engine::Vector3(0.0f, 1.0f, 0.0f));
    enemies[3]->transform()->SetPosition({3.0f, 0.0f, 5.0f});
    enemies[3]->transform()->SetRotation(turned);
    store.Remove(handles[0]);
    ASSERT_EQ(store.DenseIndex(handles[3]), 0);
    EXPECT_EQ(store.Place(0), engine::Vector3(3.0f, 0.0f, 5.0f));
    EXPECT_EQ(store.Facing(0), turned);

    store.MoveTo(0, {4.0f, 0.0f, 4.0f});
    store.SetFacing(0, engine::IdentityRotation());
    EXPECT_EQ(enemies[3]->transform()->position(), engine::Vector3(4.0f, 0.0f, 4.0f));
    EXPECT_EQ(enemies[3]->transform()->rotation(), engine::IdentityRotation());

    store.Remove(handles[3]);
    EXPECT_EQ(enemies[3]->transform()->position(), engine::Vector3(4.0f, 0.0f, 4.0f)) << "it stays put";
    EXPECT_EQ(enemies[0]->transform()->position().x, 0.0f) << "one that left at first stays put too";
    enemies[3]->transform()->SetPosition({9.0f, 0.0f, 0.0f});
    EXPECT_EQ(store.Place(store.DenseIndex(handles[2])).x, 2.0f) << "the entry it left is not written";
}

TEST(EnemyStoreLifetimeTest, AStoreThatGoesGivesItsEnemiesTheirPositionsBack) {
    engine::TestHost host;
    BaseEnemyControl* enemy = testing::SpawnTestEnemy({1.0f, 0.0f, 2.0f}, {});
    {
        EnemyStore store(2);
        store.MoveTo(store.DenseIndex(store.Add(enemy)), {5.0f, 0.0f, 6.0f});
    }
    EXPECT_EQ(enemy->transform()->position(), engine::Vector3(5.0f, 0.0f, 6.0f));
    enemy->transform()->SetPosition({7.0f, 0.0f, 7.0f});
    EXPECT_EQ(enemy->transform()->position(), engine::Vector3(7.0f, 0.0f, 7.0f));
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
