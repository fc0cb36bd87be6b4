/*
 * Pins the collision manager's overlap tests, layer rules and immediate queries, using real
 * colliders and the exact order of their log lines. The geometric checks are called directly on
 * pairs or points, while the queries are judged by which notifications they raise. Several tests
 * add listeners that move or switch off colliders in the middle of a sweep, which fixes how the
 * manager must treat enemies it has not reached yet. Loops that make colliders for each case
 * switch them off again, because all cases share one manager.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "run/collision/collision_test_fixture.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;
using Layer = CustomCollisionLayer;
using Log = std::vector<std::string>;

class CustomCollisionChecksTest : public CollisionTest {};

// Radii 0.5 and 0.5, heights 1 and 1 unless a case says otherwise; the second collider stands at `offset`.
TEST_F(CustomCollisionChecksTest, CylindersOverlapIncludingTouching) {
    struct Case {
        const char* what;
        Vector3 offset;
        bool ignoreHeightFirst;
        bool ignoreHeightSecond;
        Vector3 secondScale;
        bool overlaps;
    };
    const Vector3 one(1.0f);
    // Both limits are 1.0: the radii add up to 0.5 + 0.5, and so do the half heights. A distance
    // of exactly 1.0 therefore still counts as touching, while 1.001 does not.
    const std::vector<Case> cases = {
        {"touching on the ground", {1.0f, 0.0f, 0.0f}, false, false, one, true},
        {"just apart on the ground", {1.001f, 0.0f, 0.0f}, false, false, one, false},
        {"touching in height", {0.0f, 1.0f, 0.0f}, false, false, one, true},
        {"just apart in height", {0.0f, 1.001f, 0.0f}, false, false, one, false},
        {"far above, the first ignores height", {0.5f, 50.0f, 0.0f}, true, false, one, true},
        {"far above, the second ignores height", {0.5f, -50.0f, 0.0f}, false, true, one, true},
        {"ignoring height still needs the ground circles", {1.5f, 0.0f, 0.0f}, true, true, one, false},
        {"a negative scale keeps radius and height",
         {1.0f, 1.0f, 0.0f},
         false,
         false,
         {-1.0f, -1.0f, -1.0f},
         true},
        {"a negative scale does not grow it",
         {1.001f, 0.0f, 0.0f},
         false,
         false,
         {-1.0f, -1.0f, -1.0f},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CustomCylinderCollider* first = Make("first", {.ignoreHeight = c.ignoreHeightFirst});
        CustomCylinderCollider* second =
            Make("second", {.position = c.offset, .ignoreHeight = c.ignoreHeightSecond});
        // A scale of -1 must count as size 1. Taken with its sign, the second radius would be -0.5
        // and the sum 0, and the contact at distance 1.0 would be lost.
        second->transform()->SetLocalScale(c.secondScale);
        EXPECT_EQ(CustomCollisionManager::CylindersOverlap(*first, *second), c.overlaps);
        // The answer must not depend on the order of the arguments, even when just one of the two
        // ignores height.
        EXPECT_EQ(CustomCollisionManager::CylindersOverlap(*second, *first), c.overlaps);
        // A sweep that stands still is the point test.
        EXPECT_EQ(CustomCollisionManager::SweptCylinderOverlaps(*first, first->WorldCenter(),
                                                                first->WorldCenter(), *second),
                  c.overlaps);
        // Switched off so that this pair cannot meet the colliders of the next case at the same
        // spot.
        first->gameObject()->SetActive(false);
        second->gameObject()->SetActive(false);
    }
}

TEST_F(CustomCollisionChecksTest, BothMasksMustNameTheOtherLayer) {
    struct Case {
        Layer layerA, maskA, layerB, maskB;
        bool collide;
    };
    // In the second row the projectile names the enemy but the enemy names only the player, so
    // they do not collide. In the third the player's mask holds two layers, and one matching layer
    // is enough.
    const std::vector<Case> cases = {
        {Layer::PlayerProjectile, Layer::Enemy, Layer::Enemy, Layer::PlayerProjectile, true},
        {Layer::PlayerProjectile, Layer::Enemy, Layer::Enemy, Layer::Player, false},
        {Layer::Player, Layer::EnemyProjectile | Layer::Pickup, Layer::EnemyProjectile, Layer::Player, true},
        {Layer::Default, Layer::All, Layer::Enemy, Layer::None, false},
        {Layer::Default, Layer::All, Layer::Default, Layer::All, true},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        const Case& c = cases[index];
        // Both stand at the default position and overlap fully, so the layers alone decide the
        // result.
        CustomCylinderCollider* a = Make("a", {.layer = c.layerA, .mask = c.maskA});
        CustomCylinderCollider* b = Make("b", {.layer = c.layerB, .mask = c.maskB});
        EXPECT_EQ(CustomCollisionManager::CanCollide(*a, *b), c.collide);
        EXPECT_EQ(CustomCollisionManager::CanCollide(*b, *a), c.collide);
        // The checks never pair what cannot collide, whichever side asks.
        Manager().CheckOverlapsImmediately(a);
        // The pair is already entered by the first call, so asking from the other side must add
        // nothing: the expected two lines are one enter for each collider.
        Manager().CheckOverlapsImmediately(b);
        EXPECT_EQ(TakeLog().size(), c.collide ? 2u : 0u);
        a->gameObject()->SetActive(false);
        b->gameObject()->SetActive(false);
        // Switching off an entered pair raises exits, which must not be counted in the next case.
        TakeLog();
    }
}

TEST_F(CustomCollisionChecksTest, DistanceToASegment) {
    struct Case {
        const char* what;
        Vector2 point, a, b;
        float expected;
    };
    // The expected values are squared distances. For the first, the nearest point to (1, 2) is (1,
    // 0), so the distance is 2 and the result 4. Past either end the end point itself is nearest:
    // (-1, 1) to (0, 0) gives 1 + 1 = 2. With no length there is nothing to divide by, and the
    // distance is to the single point: 9 + 16 = 25.
    const std::vector<Case> cases = {
        {"beside the middle", {1.0f, 2.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}, 4.0f},
        {"beyond the end", {5.0f, 0.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}, 9.0f},
        {"before the start", {-1.0f, 1.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}, 2.0f},
        {"a segment of no length", {3.0f, 4.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, 25.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(CustomCollisionManager::DistancePointToSegmentSquared(c.point, c.a, c.b), c.expected);
    }
}

// A projectile of radius 0.25 and height 0.5 moving from `from` to `to` past an enemy of radius 0.5 and
// height 1 at the origin (centre y 0.5).
TEST_F(CustomCollisionChecksTest, SweepsFindWhatThePathTouches) {
    struct Case {
        const char* what;
        Vector3 from, to;
        bool hits;
    };
    // On the ground contact reaches 0.25 + 0.5 = 0.75 from the enemy's axis, so z = 0.75 grazes
    // and 0.76 passes. In height the half heights also add up to 0.75, so around the centre at 0.5
    // the limit is y = 1.25. Stopping at x = -0.8 leaves a gap of 0.05. The dive starts and ends
    // far outside the enemy, so testing the end points alone would miss it.
    const std::vector<Case> cases = {
        {"through the middle", {-5.0f, 0.5f, 0.0f}, {5.0f, 0.5f, 0.0f}, true},
        {"grazing the side", {-5.0f, 0.5f, 0.75f}, {5.0f, 0.5f, 0.75f}, true},
        {"passing beside", {-5.0f, 0.5f, 0.76f}, {5.0f, 0.5f, 0.76f}, false},
        {"stopping short", {-5.0f, 0.5f, 0.0f}, {-0.8f, 0.5f, 0.0f}, false},
        {"passing over", {-5.0f, 1.26f, 0.0f}, {5.0f, 1.26f, 0.0f}, false},
        {"grazing the top", {-5.0f, 1.25f, 0.0f}, {5.0f, 1.25f, 0.0f}, true},
        {"diving through from above", {0.0f, 30.0f, 0.0f}, {0.0f, -30.0f, 0.0f}, true},
    };
    CustomCylinderCollider* enemy = Make("enemy", Enemy({}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The projectile already stands at the end of its path, because CheckSweptOverlaps is
        // given only the start and takes the end from the collider.
        CustomCylinderCollider* projectile = Make("arrow", Projectile(c.to));
        EXPECT_EQ(CustomCollisionManager::SweptCylinderOverlaps(*projectile, c.from, c.to, *enemy), c.hits);
        // False even on a hit: the result tells whether the projectile was switched off during the
        // sweep, not whether it touched something.
        EXPECT_FALSE(Manager().CheckSweptOverlaps(projectile, c.from));
        EXPECT_EQ(TakeLog(), c.hits ? (std::vector<std::string>{"enter arrow enemy", "enter enemy arrow"})
                                    : std::vector<std::string>{});
        projectile->gameObject()->SetActive(false);
        TakeLog();
    }
}

TEST_F(CustomCollisionChecksTest, ASweepHitsInRegistrationOrderUntilTheProjectileIsReturned) {
    // The far enemy is filed first, so it is hit first.
    Make("far", Enemy({4.0f, 0.0f, 0.0f}));
    // Nearer to the start of the path, yet hit second, since distance plays no part in the order.
    Make("near", Enemy({2.0f, 0.0f, 0.0f}));
    CustomCylinderCollider* piercing = Make("piercing", Projectile({6.0f, 0.5f, 0.0f}));
    // This projectile stays active through its hits, so the sweep goes on to the second enemy and
    // returns false.
    EXPECT_FALSE(Manager().CheckSweptOverlaps(piercing, {0.0f, 0.5f, 0.0f}));
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"enter piercing far", "enter far piercing",
                                                   "enter piercing near", "enter near piercing"}));

    CustomCylinderCollider* arrow = Make("arrow", Projectile({6.0f, 0.5f, 0.0f}));
    // The arrow is told of a hit before the enemy is. Switching it off here therefore puts both
    // exits in the log ahead of the far enemy's enter, and the sweep ends with true.
    arrow->CollisionEntered += engine::Delegate<CustomCylinderCollider*>::Closure(
        [arrow](CustomCylinderCollider*) { arrow->gameObject()->SetActive(false); });
    EXPECT_TRUE(Manager().CheckSweptOverlaps(arrow, {0.0f, 0.5f, 0.0f}));
    // Returned to its pool, the arrow leaves with exits at once; the near enemy is never told.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"enter arrow far", "exit arrow far", "exit far arrow",
                                                   "enter far arrow"}));
    // An invalid collider checks nothing.
    EXPECT_FALSE(Manager().CheckSweptOverlaps(arrow, {0.0f, 0.5f, 0.0f}));
}

// From its first hit on, a sweep tests the rest of the enemies on its path as they stand when it reaches
// them: the first hit's listener may move them, switch them off, enter them itself or rebuild the grid.
TEST_F(CustomCollisionChecksTest, AfterTheFirstHitTheRestAreTestedAsTheyStand) {
    // What the first enemy's listener does to the second enemy, the arrow and a collider filed before all.
    struct Touched {
        CustomCylinderCollider* second;
        CustomCylinderCollider* arrow;
        CustomCylinderCollider* filedFirst;
    };
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below can capture nothing; they get the manager
        // and the colliders as arguments.
        void (*onFirstHit)(CustomCollisionManager&, const Touched&);
        Log hits;
    };
    const Log all{"enter arrow first",  "enter first arrow", "enter arrow second",
                  "enter second arrow", "enter arrow third", "enter third arrow"};
    // When the listener sweeps the arrow again, that inner sweep enters the second and third
    // enemies. The outer sweep then reaches pairs already entered and must not report them twice,
    // so the log is the same as when nothing happens.
    const std::vector<Case> cases = {
        {"nothing", [](CustomCollisionManager&, const Touched&) {}, all},
        {"moves the second off the path",
         [](CustomCollisionManager&, const Touched& t) {
             // The path runs along z = 0, so z = 10 is far out of reach.
             t.second->transform()->SetPosition({2.0f, 0.0f, 10.0f});
         },
         {"enter arrow first", "enter first arrow", "enter arrow third", "enter third arrow"}},
        {"switches the second off",
         [](CustomCollisionManager&, const Touched& t) { t.second->gameObject()->SetActive(false); },
         {"enter arrow first", "enter first arrow", "enter arrow third", "enter third arrow"}},
        {"sweeps the arrow again, which enters the others",
         [](CustomCollisionManager& manager, const Touched& t) {
             (void)manager.CheckSweptOverlaps(t.arrow, {-3.0f, 0.5f, 0.0f});
         },
         all},
        // Every filed collider stands one place earlier in the new grid.
        {"rebuilds the grid without the collider filed first",
         [](CustomCollisionManager& manager, const Touched& t) {
             // Taking out the collider filed first shifts the places of the others, so a place
             // remembered from before the rebuild would point at the wrong collider.
             t.filedFirst->gameObject()->SetActive(false);
             manager.InvalidateQueryIndex();
             // The candidates themselves are not wanted: collecting them makes the manager rebuild
             // the stale grid while the outer sweep is still running, and they are handed back at
             // once.
             manager.ReleaseCandidates(
                 manager.CollectCandidates(t.arrow, {-3.0f, 0.5f, 0.0f}, {-3.0f, 0.5f, 0.0f}));
         },
         all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // It stands at z = -9, away from the path, and the arrow's mask does not name its layer,
        // so it never appears in the log.
        CustomCylinderCollider* filedFirst = Make("filedFirst", {.layer = CustomCollisionLayer::Default,
                                                                 .mask = CustomCollisionLayer::All,
                                                                 .position = {0.0f, 0.0f, -9.0f}});
        CustomCylinderCollider* first = Make("first", Enemy({0.0f, 0.0f, 0.0f}));
        CustomCylinderCollider* second = Make("second", Enemy({2.0f, 0.0f, 0.0f}));
        CustomCylinderCollider* third = Make("third", Enemy({4.0f, 0.0f, 0.0f}));
        CustomCylinderCollider* arrow = Make("arrow", Projectile({6.0f, 0.5f, 0.0f}));
        const Touched touched{second, arrow, filedFirst};
        // The listener sits on the enemy, which is told after the arrow, and runs after the
        // enemy's own log line. Both lines of the first hit are thus written before the scene
        // changes.
        first->CollisionEntered += engine::Delegate<CustomCylinderCollider*>::Closure(
            [this, &c, touched](CustomCylinderCollider*) { c.onFirstHit(Manager(), touched); });
        EXPECT_FALSE(Manager().CheckSweptOverlaps(arrow, {-3.0f, 0.5f, 0.0f}));
        EXPECT_EQ(TakeLog(), c.hits);
        // The pairs entered above raise exits here, and the log is emptied so they do not reach
        // the next case.
        for (CustomCylinderCollider* collider : {filedFirst, first, second, third, arrow})
            collider->gameObject()->SetActive(false);
        TakeLog();
    }
}

// An enemy near the path's end (inside the path's box, not on the path) moved onto the path by the first
// hit's listener, which marks the grid stale as a writer outside the registry does, is hit by the same
// sweep.
TEST_F(CustomCollisionChecksTest, AnEnemyMovedOntoThePathByAHitIsHitBySameSweep) {
    CustomCylinderCollider* first = Make("first", Enemy({0.0f, 0.0f, 0.0f}));
    // From the path's end at (6, 0) this is 0.6 away on both axes, about 0.85 in all and beyond
    // the reach of 0.75. The boxes around the path and the enemy still overlap, as the arrow's
    // side reaches x = 6.25 and the enemy's begins at 6.1.
    CustomCylinderCollider* second = Make("second", Enemy({6.6f, 0.0f, 0.6f}));
    CustomCylinderCollider* arrow = Make("arrow", Projectile({6.0f, 0.5f, 0.0f}));
    first->CollisionEntered +=
        engine::Delegate<CustomCylinderCollider*>::Closure([this, second](CustomCylinderCollider*) {
            // Now at x = 2 on the path, already behind the arrow's end position but still part of
            // the same sweep.
            second->transform()->SetPosition({2.0f, 0.0f, 0.0f});
            Manager().InvalidateQueryIndex();
        });
    EXPECT_FALSE(Manager().CheckSweptOverlaps(arrow, {-3.0f, 0.5f, 0.0f}));
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"enter arrow first", "enter first arrow",
                                                   "enter arrow second", "enter second arrow"}));
}

TEST_F(CustomCollisionChecksTest, APairIsEnteredOnce) {
    Make("enemy", Enemy({}));
    CustomCylinderCollider* arrow = Make("arrow", Projectile({0.2f, 0.5f, 0.0f}));
    // The arrow's centre is 0.2 from the enemy's axis, so all three queries find the contact. Only
    // the first reports it, because the pair stays entered between calls and between the two kinds
    // of query.
    Manager().CheckOverlapsImmediately(arrow);
    Manager().CheckOverlapsImmediately(arrow);
    EXPECT_FALSE(Manager().CheckSweptOverlaps(arrow, {-3.0f, 0.5f, 0.0f}));
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"enter arrow enemy", "enter enemy arrow"}));
}

// Each sweep is asked once through the grid (an arrow that wants enemies only) and once through the
// layer buckets (the same arrow that also wants pickups); both report the same enemies in the same order.
TEST_F(CustomCollisionChecksTest, GridAndBucketScanGiveTheSameHits) {
    // Two enemies stand just on either side of x = 4, which the cases below cross, end near or
    // rest on.
    const std::vector<Vector3> enemies = {{0.0f, 0.0f, 0.0f},  {3.9f, 0.0f, 0.1f},   {4.1f, 0.0f, -0.2f},
                                          {-7.5f, 0.0f, 8.0f}, {12.0f, 0.0f, 12.0f}, {8.0f, 0.0f, -3.9f}};
    for (size_t index = 0; index < enemies.size(); ++index)
        Make("enemy" + std::to_string(index), Enemy(enemies[index]));
    struct Case {
        const char* what;
        Vector3 from, to;
        bool hitsAny;
    };
    std::vector<Case> cases = {
        {"a short step over a cell edge", {3.5f, 0.5f, 0.0f}, {4.5f, 0.5f, 0.0f}, true},
        {"a long sweep across the arena", {-10.0f, 0.5f, 10.0f}, {14.0f, 0.5f, -6.0f}, true},
        {"a sweep along an edge of cells", {-8.0f, 0.5f, 0.0f}, {9.0f, 0.5f, 0.0f}, true},
        {"a point between cells", {4.0f, 0.5f, 0.0f}, {4.0f, 0.5f, 0.0f}, true},
        {"far from everyone", {100.0f, 0.5f, 100.0f}, {101.0f, 0.5f, 100.0f}, false},
    };
    // Captures the cases by reference, so the second run also covers the one appended later.
    const auto expectTheSameHits = [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            std::vector<std::vector<std::string>> hits;
            // The scene holds no pickups, so the wider mask changes how the enemies are looked up
            // but not which of them can be hit.
            for (const Layer mask : {Layer::Enemy, Layer::Enemy | Layer::Pickup}) {
                Shape shape = Projectile(c.to);
                shape.mask = mask;
                CustomCylinderCollider* arrow = Make("arrow", shape);
                EXPECT_FALSE(Manager().CheckSweptOverlaps(arrow, c.from));
                // Taken before the arrow is switched off, so the exits do not mix with the hits.
                hits.push_back(TakeLog());
                arrow->gameObject()->SetActive(false);
                TakeLog();
            }
            EXPECT_EQ(hits[0], hits[1]);
            // Without this, two lookups that both found nothing would also count as equal.
            EXPECT_EQ(!hits[0].empty(), c.hitsAny);
        }
    };
    expectTheSameHits();
    // An enemy far out spreads the grid's cells over more than a dense table holds.
    SCOPED_TRACE("with an enemy far out");
    Make("far", Enemy({-3.0e6f, 0.0f, 2.0e6f}));
    // At three million a float moves in steps of 0.25, so a start one whole unit away is still
    // exact.
    cases.push_back(
        {"beside the enemy far out", {-3.0e6f - 1.0f, 0.5f, 2.0e6f}, {-3.0e6f, 0.5f, 2.0e6f}, true});
    // The earlier cases are repeated, since the distant enemy must not change the hits near the
    // origin.
    expectTheSameHits();
}

// A hit whose listener knocks its enemy back, without marking the grid stale: the next arrows meet the enemy
// where it now stands, not where the grid filed it.
TEST_F(CustomCollisionChecksTest, AnEnemyKnockedBackByAHitIsMetWhereItNowStands) {
    CustomCylinderCollider* first = Make("first", Enemy({0.0f, 0.0f, 0.0f}));
    Make("second", Enemy({0.0f, 0.0f, 2.0f}));
    // Each shot is a new arrow that ends at x = 0 in the lane z. An arrow that had already entered
    // an enemy would log nothing for it, so reusing one could hide a hit.
    const auto shoot = [this](const char* name, float z) {
        CustomCylinderCollider* arrow = Make(name, Projectile({0.0f, 0.5f, z}));
        (void)Manager().CheckSweptOverlaps(arrow, {-3.0f, 0.5f, z});
    };
    // This shot runs in the second enemy's lane before anything has moved, so a query has been
    // made while the first enemy still stands at z = 0.
    shoot("a", 2.0f);
    EXPECT_EQ(TakeLog(), (Log{"enter a second", "enter second a"}));
    first->CollisionEntered +=
        engine::Delegate<CustomCylinderCollider*>::Closure([first](CustomCylinderCollider*) {
            // From z = 0 to z = -6, well beyond the reach of 0.75, so the old lane must now be
            // empty.
            first->transform()->SetPosition({0.0f, 0.0f, -6.0f});
        });
    shoot("b", 0.0f);
    EXPECT_EQ(TakeLog(), (Log{"enter b first", "enter first b"}));
    shoot("c", 0.0f);
    EXPECT_EQ(TakeLog(), Log{});
    // Missing the enemy at its old place is not enough: it must also be found at its new one.
    shoot("d", -6.0f);
    EXPECT_EQ(TakeLog(), (Log{"enter d first", "enter first d"}));
}

TEST_F(CustomCollisionChecksTest, AColliderThatIsNowhereTouchesNothing) {
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // A NaN or infinite coordinate belongs to no cell, and converting one to an integer is
    // undefined in C++, so these two must be kept out of every contact without disturbing the
    // ordinary enemy.
    Make("lost", Enemy({notANumber, 0.0f, 0.0f}));
    Make("gone", Enemy({infinity, 0.0f, -infinity}));
    Make("enemy", Enemy({}));
    CustomCylinderCollider* arrow = Make("arrow", Projectile({0.5f, 0.5f, 0.0f}));
    // The arrow's end position does touch the enemy, yet a start that is not a number makes the
    // whole sweep hit nothing. The log below holds a single enter for each side, which comes from
    // the sweep that follows.
    EXPECT_FALSE(Manager().CheckSweptOverlaps(arrow, {notANumber, 0.5f, 0.0f}));
    EXPECT_FALSE(Manager().CheckSweptOverlaps(arrow, {-3.0f, 0.5f, 0.0f}));
    // The contact entered by the sweep is carried on as a stay. Here the enemy is told first,
    // whereas the sweep told the arrow first.
    Manager().EvaluateCollisions();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"enter arrow enemy", "enter enemy arrow",
                                                   "stay enemy arrow", "stay arrow enemy"}));
}

}  // namespace
}  // namespace game
