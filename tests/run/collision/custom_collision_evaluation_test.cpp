/*
 * Runs the collision manager's overlap evaluation and its two direct queries, the swept and the
 * immediate check, against the exact sequence of notifications that colliders receive. A test
 * places colliders, advances a frame with host.Step() or calls EvaluateCollisions() itself, then
 * compares TakeLog() with lines that read event, listener, other. Line order matters, because a
 * pair is told from both sides in the order it was found. TakeLog() also empties the log, so loops
 * over cases destroy their colliders, step once more and discard the leftovers before the names
 * are used again. The last two tests count allocations instead.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/destroy.h"
#include "run/collision/collision_test_fixture.h"
#include "run/collision/thread_allocation_count.h"

namespace game {
namespace {

using engine::Vector3;
using Layer = CustomCollisionLayer;
using Log = std::vector<std::string>;

// Adds shapes for pairs other than enemy and arrow. Hero and Spit name each other's layer in their
// masks, and Hero leaves enemies out, so a hero close to an enemy logs nothing. Plain accepts
// every layer, so Plain colliders pair among themselves. A radius that is not given keeps the
// default of Shape.
class CustomCollisionEvaluationTest : public CollisionTest {
protected:
    static Shape Hero(Vector3 position) {
        return {.layer = Layer::Player, .mask = Layer::EnemyProjectile | Layer::Pickup, .position = position};
    }
    static Shape Spit(Vector3 position) {
        return {.layer = Layer::EnemyProjectile, .mask = Layer::Player, .position = position, .radius = 0.3f};
    }
    static Shape Plain(Vector3 position) {
        return {.layer = Layer::Default, .mask = Layer::All, .position = position};
    }
};

TEST_F(CustomCollisionEvaluationTest, AnEmptyRegistryNotifiesNothing) {
    // Evaluates once with no collider at all; the later calls run with a lone arrow, which has
    // nothing to meet and must not be paired with itself.
    Manager().EvaluateCollisions();
    CustomCylinderCollider* arrow = Make("arrow", Projectile({}));
    EXPECT_FALSE(Manager().CheckSweptOverlaps(arrow, {-5.0f, 0.5f, 0.0f}));
    Manager().CheckOverlapsImmediately(arrow);
    Manager().EvaluateCollisions();
    EXPECT_EQ(Manager().ActivePairCount(), 0u);
    EXPECT_TRUE(TakeLog().empty());
}

// All in one cell; the pairs are found in registration order.
TEST_F(CustomCollisionEvaluationTest, EntersAndStaysComeBeforeExits) {
    Make("hero", Hero({1.0f, 0.0f, 1.0f}));
    Make("enemy", Enemy({3.0f, 0.0f, 3.0f}));
    Make("arrow", Projectile({3.2f, 0.5f, 3.0f}));
    CustomCylinderCollider* first = Make("spit1", Spit({1.2f, 0.0f, 1.0f}));
    CustomCylinderCollider* second = Make("spit2", Spit({1.0f, 0.0f, 1.2f}));
    // Both spits stand within reach of the hero, so the flag alone decides which of them pairs.
    // Swapping the flags below ends one pair and starts another in the same step.
    second->collisionEnabled = false;

    host.Step();
    EXPECT_EQ(TakeLog(),
              (Log{"enter hero spit1", "enter spit1 hero", "enter enemy arrow", "enter arrow enemy"}));

    first->collisionEnabled = false;
    second->collisionEnabled = true;
    host.Step();
    // The hero's old pair was found before the enemy's in the first step, yet its exit comes last:
    // exits wait until the enters and stays of the whole pass have gone out.
    EXPECT_EQ(TakeLog(), (Log{"enter hero spit2", "enter spit2 hero", "stay enemy arrow", "stay arrow enemy",
                              "exit hero spit1", "exit spit1 hero"}));
    host.Step();
    EXPECT_EQ(TakeLog(), (Log{"stay hero spit2", "stay spit2 hero", "stay enemy arrow", "stay arrow enemy"}));
}

// Nothing announces these changes: the frame's first grid, here the evaluation's, reads every collider as it
// stands now, also one that stood still since the last.
TEST_F(CustomCollisionEvaluationTest, AnUnannouncedChangeToACylinderEndsItsPair) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // enemy as its argument.
        void (*change)(CustomCylinderCollider& enemy);
    };
    // Each change takes the enemy out of reach by another input of its world cylinder. With the
    // arrow at x 1.1, an offset of -0.5 puts the centre 1.6 away, and the half turn does the same
    // by swinging the centre from x 0.5 to x -0.5. Scaling by 0.1 shrinks the offset too, leaving
    // the centre at x 0.05. The radius case keeps the distance of 0.6 and only shortens the reach.
    const std::vector<Case> cases = {
        {"moved",
         [](CustomCylinderCollider& e) {
             e.transform()->SetPosition({5.0f, 0.0f, 0.0f});
         }},
        {"scaled", [](CustomCylinderCollider& e) { e.transform()->SetLocalScale(Vector3(0.1f)); }},
        {"radius", [](CustomCylinderCollider& e) { e.radius = 0.05f; }},
        {"offset", [](CustomCylinderCollider& e) { e.centerOffset.x = -0.5f; }},
        {"turned",
         [](CustomCylinderCollider& e) {
             e.transform()->SetLocalRotation({0.0f, 0.0f, 1.0f, 0.0f});
         }},
        {"parented",
         [](CustomCylinderCollider& e) {
             engine::GameObject* parent = engine::GameObject::Create("parent");
             parent->transform()->SetPosition({5.0f, 0.0f, 0.0f});
             // Passing false keeps the local position, so the enemy is carried to x 5 by its
             // parent without its own position being written.
             e.transform()->SetParent(parent->transform(), false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The enemy's centre is off its axis, at x 0.5; the arrow's 0.6 further on.
        CustomCylinderCollider* enemy = Make("enemy", Enemy({0.0f, 0.0f, 0.0f}));
        enemy->centerOffset = {0.5f, 0.5f, 0.0f};
        CustomCylinderCollider* arrow = Make("arrow", Projectile({1.1f, 0.5f, 0.0f}));
        host.Step();
        // The second step gives the enemy a frame in which it stood still, so the change that
        // follows must be noticed on a collider that had come to rest.
        host.Step();
        EXPECT_EQ(TakeLog(),
                  (Log{"enter enemy arrow", "enter arrow enemy", "stay enemy arrow", "stay arrow enemy"}));
        c.change(*enemy);
        host.Step();
        EXPECT_EQ(TakeLog(), (Log{"exit enemy arrow", "exit arrow enemy"}));
        // The step after these calls lets the destruction take effect, and the log it leaves is
        // dropped so that it cannot leak into the next case.
        engine::Destroy(enemy->gameObject());
        engine::Destroy(arrow->gameObject());
        host.Step();
        TakeLog();
    }
}

// A query built the grid earlier in the frame: the evaluation keeps the enemies filed then unless the grid
// was marked stale since, and reads every other collider again.
TEST_F(CustomCollisionEvaluationTest, AfterAQueryInTheFrameTheEvaluationFollowsWhatChanged) {
    // Handed to the change functions as one bundle, so that a case can touch whichever collider it
    // needs without capturing anything.
    struct Colliders {
        CustomCylinderCollider* plain;
        CustomCylinderCollider* enemy;
        CustomCylinderCollider* arrow;
        CustomCylinderCollider* far;
    };
    struct Case {
        const char* what;
        void (*change)(const Colliders& c);
        Log expected;
    };
    // The first case moves a collider that is not an enemy, which needs no announcement. The
    // second moves the enemy itself and therefore has to mark the grid stale, or the evaluation
    // would go on using the place filed by the query. The third moves nothing but shifts the
    // enemy's position in the registry.
    const std::vector<Case> cases = {
        {"an arrow moved onto the enemy",
         [](const Colliders& c) { c.far->transform()->SetPosition(c.arrow->transform()->position()); },
         {"stay enemy arrow", "stay arrow enemy", "enter enemy far", "enter far enemy"}},
        {"the enemy moved, the grid marked stale",
         [](const Colliders& c) {
             c.enemy->transform()->SetPosition({0.0f, 0.0f, 9.0f});
             CustomCollisionManager::Instance()->InvalidateQueryIndex();
         },
         {"exit enemy arrow", "exit arrow enemy"}},
        // The enemy now stands one place earlier among the filed colliders.
        {"a collider filed before the enemy left",
         [](const Colliders& c) { c.plain->gameObject()->SetActive(false); },
         {"stay enemy arrow", "stay arrow enemy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The plain collider is made first so that it precedes the enemy in registration order,
        // which the third case depends on. At x -9 it touches nothing, although its mask would
        // accept the others.
        const Colliders colliders{Make("plain", Plain({-9.0f, 0.0f, 0.0f})), Make("enemy", Enemy({})),
                                  Make("arrow", Projectile({0.3f, 0.5f, 0.0f})),
                                  Make("far", Projectile({6.0f, 0.5f, 0.0f}))};
        host.Step();
        EXPECT_EQ(TakeLog(), (Log{"enter enemy arrow", "enter arrow enemy"}));
        (void)Manager().CheckSweptOverlaps(colliders.far, {6.0f, 0.5f, 1.0f});
        // The sweep just before this is there to build the grid; its result is of no interest, as
        // the far arrow has nothing near it. The change must come after it and before the
        // evaluation.
        c.change(colliders);
        // Called directly instead of through host.Step(), so that it runs in the same frame as the
        // query and starts from the grid built there.
        Manager().EvaluateCollisions();
        EXPECT_EQ(TakeLog(), c.expected);
        for (CustomCylinderCollider* collider :
             {colliders.plain, colliders.enemy, colliders.arrow, colliders.far})
            engine::Destroy(collider->gameObject());
        host.Step();
        TakeLog();
    }
}

// Notifications nobody listens to are skipped: a pair with one listening side still reaches it.
TEST_F(CustomCollisionEvaluationTest, AOneSidedListenerHearsEveryEventOfItsPair) {
    for (const bool enemyListens : {true, false}) {
        SCOPED_TRACE(enemyListens ? "the enemy listens" : "the arrow listens");
        CustomCylinderCollider* enemy = Make("enemy", Enemy({}));
        CustomCylinderCollider* arrow = Make("arrow", Projectile({0.2f, 0.5f, 0.0f}));
        CustomCylinderCollider* silent = enemyListens ? arrow : enemy;
        // Clearing removes the logging listeners from one side of the pair. All three events are
        // cleared, so a line from the silent side could only come from a wrongly directed
        // notification.
        silent->CollisionEntered.Clear();
        silent->CollisionStayed.Clear();
        silent->CollisionExited.Clear();
        const std::string heard = enemyListens ? " enemy arrow" : " arrow enemy";
        host.Step();
        host.Step();
        // The first step gave the enter and the second the stay; moving the arrow away makes the
        // third give the exit.
        arrow->transform()->SetPosition({10.0f, 0.0f, 0.0f});
        host.Step();
        EXPECT_EQ(TakeLog(), (Log{"enter" + heard, "stay" + heard, "exit" + heard}));
        engine::Destroy(enemy->gameObject());
        engine::Destroy(arrow->gameObject());
        host.Step();
        TakeLog();
    }
}

// Pairs nobody listens to are passed over, and who listens is read once per collider; a listener added
// during the pass is heard, also by a collider read before it was added. All in one cell, found as
// (e1, a), (e1, b), (a, e2).
TEST_F(CustomCollisionEvaluationTest, AListenerAddedDuringThePassHearsALaterPair) {
    // The arrow a lies between both enemies, 0.2 from e1 and 0.7 from e2, while b is 1.1 from e2
    // and does not reach it. Registering a before e2 is what makes (a, e2) the last pair and names
    // a first in it.
    CustomCylinderCollider* e1 = Make("e1", Enemy({2.0f, 0.0f, 2.0f}));
    CustomCylinderCollider* a = Make("a", Projectile({2.2f, 0.5f, 2.0f}));
    CustomCylinderCollider* b = Make("b", Projectile({1.8f, 0.5f, 2.0f}));
    CustomCylinderCollider* e2 = Make("e2", Enemy({2.9f, 0.0f, 2.0f}));
    for (CustomCylinderCollider* collider : {e1, a, b, e2}) collider->CollisionStayed.Clear();
    host.Step();
    EXPECT_EQ(TakeLog(),
              (Log{"enter e1 a", "enter a e1", "enter e1 b", "enter b e1", "enter a e2", "enter e2 a"}));
    host.Step();
    // The pairs still overlap here; the log stays empty because no stay listener is left on any of
    // the four.
    EXPECT_TRUE(TakeLog().empty());

    // Stands in for the logging that was cleared above. The name of the listening collider is
    // captured, since the delegate only receives the other one.
    const auto logStay = [this](const char* name) {
        return engine::Delegate<CustomCylinderCollider*>::Closure(
            [this, name](CustomCylinderCollider* other) {
                log.push_back(std::string("stay ") + name + " " + other->gameObject()->name());
            });
    };
    bool added = false;
    b->CollisionStayed += logStay("b");
    b->CollisionStayed +=
        engine::Delegate<CustomCylinderCollider*>::Closure([&added, &logStay, a](CustomCylinderCollider*) {
            // The exchange returns the old flag, so a gets its listener once however often b is
            // notified; a second one would log the stay twice.
            if (!std::exchange(added, true)) a->CollisionStayed += logStay("a");
        });
    host.Step();
    // The pair (e1, a) was passed over before b's listener ran, so a misses that stay. By the time
    // (a, e2) comes up a has a listener, and the earlier finding that nobody listens to a must no
    // longer count.
    EXPECT_EQ(TakeLog(), (Log{"stay b e1", "stay a e2"}));
}

// Every third of many pairs ends at once: the others stay, then the ended ones exit, in the order found.
TEST_F(CustomCollisionEvaluationTest, ManyPairsEndingTogetherExitInTheOrderFound) {
    constexpr int kArrows = 150;
    Shape big = Enemy({});
    // The arrows are spread over x from -1 to just under 1, so a radius of 3 covers them all and
    // the enemy starts with 150 pairs.
    big.radius = 3.0f;
    Make("enemy", big);
    std::vector<CustomCylinderCollider*> arrows;
    for (int index = 0; index < kArrows; ++index) {
        const float along = static_cast<float>(index) / kArrows * 2.0f - 1.0f;
        arrows.push_back(Make(fmt::format("a{}", index), Projectile({along, 0.5f, 0.0f})));
    }
    host.Step();
    host.Step();
    // Drops the enters and the first stays, leaving only the step in which the pairs end.
    TakeLog();

    // Exits are gathered apart from the stays and appended afterwards, which mirrors the order of
    // the pass: first the surviving pairs by index, then the ended ones by index.
    Log expected;
    Log exits;
    for (int index = 0; index < kArrows; ++index) {
        const std::string name = fmt::format("a{}", index);
        // Picks 2, 5, 8 and so on up to 149, which is 50 of the 150 arrows, so 100 pairs must
        // remain at the end.
        if (index % 3 == 2) {
            arrows[static_cast<size_t>(index)]->transform()->SetPosition({0.0f, 0.0f, 50.0f});
            exits.insert(exits.end(), {"exit enemy " + name, "exit " + name + " enemy"});
        } else {
            expected.insert(expected.end(), {"stay enemy " + name, "stay " + name + " enemy"});
        }
    }
    expected.insert(expected.end(), exits.begin(), exits.end());
    host.Step();
    EXPECT_EQ(TakeLog(), expected);
    EXPECT_EQ(Manager().ActivePairCount(), static_cast<size_t>(kArrows - kArrows / 3));
}

// Colliders that change layer and mask round after round, more kinds of them over the rounds than the
// manager has kind bits, pair exactly as their layers and masks say in each round.
TEST_F(CustomCollisionEvaluationTest, PairsFollowLayersAndMasksAsKindsComeAndGo) {
    constexpr int kColliders = 24;
    std::vector<CustomCylinderCollider*> colliders;
    for (int index = 0; index < kColliders; ++index) {
        // Radius 0.5 at 0.6 apart: each overlaps its neighbours only, across cell edges too.
        colliders.push_back(
            Make(fmt::format("c{}", index), Plain({0.6f * static_cast<float>(index), 0.0f, 0.0f})));
    }
    // With a fixed seed and the raw generator output taken modulo 8, the rounds are the same on
    // every platform; a standard distribution could differ between libraries.
    std::mt19937 random(7);
    // Yields one of the eight bits 8 to 15. A collider takes one such bit as its layer and one or
    // two as its mask, which allows 8 * 36 = 288 combinations.
    const auto customBit = [&random] { return 1 << (8 + static_cast<int>(random() % 8)); };
    // Built up from enter and exit events alone and carried over from round to round, so a missed
    // or surplus event in one round still shows in later ones.
    std::set<std::pair<std::string, std::string>> active;
    for (int round = 0; round < 8; ++round) {
        for (CustomCylinderCollider* collider : colliders) {
            // Layer and mask are written straight to the fields, with no call that tells the
            // manager; the next step has to pick them up by itself.
            collider->collisionLayer = static_cast<Layer>(customBit());
            collider->collisionMask = static_cast<Layer>(customBit() | customBit());
        }
        host.Step();
        for (const std::string& line : TakeLog()) {
            std::istringstream words(line);
            std::string event, self, other;
            words >> event >> self >> other;
            // Each event is logged by both sides, so the names are sorted to give one key per
            // pair. The result holds references to self and other, which is fine because the sets
            // copy the strings before the two go out of scope.
            const auto pair = std::minmax(self, other);
            if (event == "enter") active.insert(pair);
            if (event == "exit") active.erase(pair);
        }
        std::set<std::pair<std::string, std::string>> expected;
        // Works out the expected pairs by brute force, testing every two colliders with the
        // manager's own static predicates and without its grid.
        for (size_t first = 0; first < colliders.size(); ++first) {
            for (size_t second = first + 1; second < colliders.size(); ++second) {
                const CustomCylinderCollider& a = *colliders[first];
                const CustomCylinderCollider& b = *colliders[second];
                if (CustomCollisionManager::CanCollide(a, b) &&
                    CustomCollisionManager::CylindersOverlap(a, b))
                    expected.insert(std::minmax(a.gameObject()->name(), b.gameObject()->name()));
            }
        }
        EXPECT_EQ(active, expected) << "round " << round;
        // Checks the manager's own bookkeeping as well, since the events could be right while a
        // stale pair was still being held.
        EXPECT_EQ(Manager().ActivePairCount(), expected.size()) << "round " << round;
    }
}

// Cells are 4 units: a pair whose colliders share several cells is met in each and named once.
TEST_F(CustomCollisionEvaluationTest, APairOverSeveralCellsIsNamedOnce) {
    struct Case {
        const char* what;
        Vector3 enemy;
        Vector3 arrow;
    };
    // At a corner such as (4, 4) a collider reaches into four cells, on an edge at x 4 into two.
    // In the last case only one of the two spans cells. Exact log comparison exposes a repeated
    // pair, as it would add lines.
    const std::vector<Case> cases = {
        {"both on a cell corner", {4.0f, 0.0f, 4.0f}, {4.2f, 0.5f, 3.9f}},
        {"both on a cell edge", {4.0f, 0.0f, 2.0f}, {3.9f, 0.5f, 2.3f}},
        {"one on an edge, one inside a cell", {4.0f, 0.0f, 2.0f}, {4.6f, 0.5f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CustomCylinderCollider* enemy = Make("enemy", Enemy(c.enemy));
        CustomCylinderCollider* arrow = Make("arrow", Projectile(c.arrow));
        host.Step();
        EXPECT_EQ(TakeLog(), (Log{"enter enemy arrow", "enter arrow enemy"}));
        host.Step();
        EXPECT_EQ(TakeLog(), (Log{"stay enemy arrow", "stay arrow enemy"}));
        engine::Destroy(enemy->gameObject());
        engine::Destroy(arrow->gameObject());
        host.Step();
        TakeLog();
    }
}

TEST_F(CustomCollisionEvaluationTest, APairEnteredAtOnceGetsAStayNotASecondEnter) {
    Make("enemy", Enemy({}));
    CustomCylinderCollider* arrow = Make("arrow", Projectile({0.5f, 0.5f, 0.0f}));
    // The immediate check names the collider it was asked about first, hence "arrow enemy", and
    // records the pair so that the evaluation finds it already active.
    Manager().CheckOverlapsImmediately(arrow);
    Manager().EvaluateCollisions();
    // The evaluation names the pair in the order it finds it.
    EXPECT_EQ(TakeLog(),
              (Log{"enter arrow enemy", "enter enemy arrow", "stay enemy arrow", "stay arrow enemy"}));

    // Entered at once and gone by the evaluation: an exit.
    arrow->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    // The arrow has left the first enemy, but this check sends no exit. Had it done so, the exit
    // would stand before the enters of enemy2 in the log below.
    Manager().CheckOverlapsImmediately(arrow);
    Make("enemy2", Enemy({10.0f, 0.0f, 0.0f}));
    Manager().CheckOverlapsImmediately(arrow);
    arrow->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    // Ends both pairs at once, each named in the order last given to it: the first by the earlier
    // evaluation, the second by the immediate check.
    Manager().EvaluateCollisions();
    EXPECT_EQ(TakeLog(), (Log{"enter arrow enemy2", "enter enemy2 arrow", "exit enemy arrow",
                              "exit arrow enemy", "exit arrow enemy2", "exit enemy2 arrow"}));
    EXPECT_EQ(Manager().ActivePairCount(), 0u);
}

TEST_F(CustomCollisionEvaluationTest, AListenerDisablingAColliderGetsItsExitsAtOnce) {
    CustomCylinderCollider* a = Make("a", Plain({1.0f, 0.0f, 1.0f}));
    Make("b", Plain({1.2f, 0.0f, 1.0f}));
    Make("c", Plain({1.0f, 0.0f, 1.2f}));
    // Added after the logging listener, so "enter a b" is logged before a is disabled. Disabling
    // happens in the middle of the pass and sends the exits of both pairs of a from inside this
    // callback.
    a->CollisionEntered += engine::Delegate<CustomCylinderCollider*>::Closure(
        [a](CustomCylinderCollider*) { a->SetEnabled(false); });
    Manager().EvaluateCollisions();
    // The pair (a, c), removed with its exit, is not entered afterwards.
    EXPECT_EQ(TakeLog(), (Log{"enter a b", "exit a b", "exit b a", "exit a c", "exit c a", "enter b a",
                              "enter b c", "enter c b"}));
    // The pass went on to (b, c) after a had left, so that pair alone is still active and gets its
    // stay.
    Manager().EvaluateCollisions();
    EXPECT_EQ(TakeLog(), (Log{"stay b c", "stay c b"}));
}

// The hit enemy is destroyed by the arrow's listener: its exits go out as it leaves, and it is not told of
// the enter afterwards.
TEST_F(CustomCollisionEvaluationTest, AColliderDestroyedByTheFirstListenerIsNotFollowed) {
    CustomCylinderCollider* enemy = Make("enemy", Enemy({}));
    CustomCylinderCollider* arrow = Make("arrow", Projectile({0.5f, 0.5f, 0.0f}));
    // Uses the immediate form so that the enemy is gone before the callback returns, while the
    // sweep is still busy with this very pair.
    arrow->CollisionEntered += engine::Delegate<CustomCylinderCollider*>::Closure(
        [enemy](CustomCylinderCollider*) { engine::DestroyImmediate(enemy->gameObject()); });
    // The sweep returns false although it met the enemy and the listener destroyed it.
    EXPECT_FALSE(Manager().CheckSweptOverlaps(arrow, {-3.0f, 0.5f, 0.0f}));
    EXPECT_EQ(TakeLog(), (Log{"enter arrow enemy", "exit arrow enemy", "exit enemy arrow"}));
    Manager().EvaluateCollisions();
    EXPECT_TRUE(TakeLog().empty());
}

// A crowd around the hero, arrows flying through it and spit hitting the hero: once the pools have grown,
// a frame of swept checks and an evaluation allocates nothing, also after a listener threw.
TEST_F(CustomCollisionEvaluationTest, AWarmFrameAllocatesNothing) {
    Make("hero", Hero({}));
    for (int index = 0; index < 40; ++index) {
        // Lays the enemies out in five rows of eight, with x from -4 to 3 and z from -2.5 to 1.5,
        // around the hero at the origin.
        const float x = static_cast<float>(index % 8) - 4.0f;
        const float z = static_cast<float>(index / 8) - 2.5f;
        Make(fmt::format("enemy{}", index), Enemy({x, 0.0f, z}));
    }
    std::vector<CustomCylinderCollider*> arrows;
    for (int index = 0; index < 12; ++index)
        arrows.push_back(Make(fmt::format("arrow{}", index), Projectile({})));
    CustomCylinderCollider* spit = Make("spit", Spit({5.0f, 0.0f, 0.0f}));
    bool throwing = false;
    arrows.front()->CollisionEntered +=
        engine::Delegate<CustomCylinderCollider*>::Closure([&throwing](CustomCylinderCollider*) {
            if (throwing) throw std::runtime_error("listener failed");
        });

    // Each call sends the arrows from one side of the crowd to the other, x 6 on even numbers and
    // -6 on odd ones, in lanes 0.5 apart. The spit alternates between touching the hero at x 0.3
    // and standing clear at 5.
    const auto frame = [&](int number) {
        for (size_t index = 0; index < arrows.size(); ++index) {
            CustomCylinderCollider* arrow = arrows[index];
            // Must be read before the arrow is moved, as it is where the sweep starts.
            const Vector3 previous = arrow->WorldCenter();
            const float lane = static_cast<float>(index) * 0.5f - 3.0f;
            const float x = number % 2 == 0 ? 6.0f : -6.0f;
            arrow->transform()->SetPosition({x, 0.0f, lane});
            (void)Manager().CheckSweptOverlaps(arrow, previous);
        }
        spit->transform()->SetPosition({number % 2 == 0 ? 0.3f : 5.0f, 0.0f, 0.0f});
        Manager().CheckOverlapsImmediately(spit);
        Manager().EvaluateCollisions();
    };
    for (int number = 0; number < 4; ++number) frame(number);
    // One throwing frame in each direction. The exception has to be contained by the manager,
    // because one that came out of these calls would end the test.
    throwing = true;
    frame(4);
    frame(5);
    throwing = false;
    // Shows that the frames really produced contacts; without any, the count below would prove
    // little.
    ASSERT_FALSE(TakeLog().empty());

    // Logging builds strings, and their allocations would be counted along with those of the
    // manager.
    recording = false;
    const long long before = testing_support::ThreadAllocationCount();
    // An even and an odd frame, so both flight directions and both places of the spit are
    // measured.
    frame(6);
    frame(7);
    EXPECT_EQ(testing_support::ThreadAllocationCount() - before, 0);
}

// The containers have room for the registry's colliders: enemies closing in on two arrows, until each
// arrow touches all of them, make no evaluation or sweep allocate.
TEST_F(CustomCollisionEvaluationTest, ACrowdFormingAroundArrowsAllocatesNothing) {
    constexpr int kEnemies = 30;
    std::vector<CustomCylinderCollider*> enemies;
    for (int index = 0; index < kEnemies; ++index)
        enemies.push_back(
            Make(fmt::format("enemy{}", index), Enemy({8.0f * static_cast<float>(index), 0, 0})));
    std::vector<CustomCylinderCollider*> arrows = {Make("left", Projectile({-0.2f, 0.5f, 40.0f})),
                                                   Make("right", Projectile({0.2f, 0.5f, 40.0f}))};
    recording = false;
    // Slides each enemy along the line from its spread place, 8 units from its neighbour, to its
    // crowded one: 0 is the start, 1 the crowd. For enemy 10 a closeness of 0.5 gives x 40.05 and
    // z 20.
    const auto frame = [&](float closeness) {
        for (int index = 0; index < kEnemies; ++index) {
            const Vector3 spread(8.0f * static_cast<float>(index), 0.0f, 0.0f);
            const Vector3 crowded(0.01f * static_cast<float>(index), 0.0f, 40.0f);
            enemies[static_cast<size_t>(index)]->transform()->SetPosition(spread +
                                                                          (crowded - spread) * closeness);
        }
        // No step separates these frames, so without this the sweeps would still see the enemies
        // where the previous call filed them.
        Manager().InvalidateQueryIndex();
        for (CustomCylinderCollider* arrow : arrows)
            (void)Manager().CheckSweptOverlaps(arrow, arrow->WorldCenter());
        Manager().EvaluateCollisions();
    };
    // Warms up with the enemies 40 units away in z and therefore without contacts. Room for the
    // later pairs must then come from the number of registered colliders, not from pairs seen
    // before.
    frame(0.0f);
    const long long before = testing_support::ThreadAllocationCount();
    for (const float closeness : {0.5f, 0.9f, 0.99f, 1.0f}) frame(closeness);
    EXPECT_EQ(testing_support::ThreadAllocationCount() - before, 0);
    // At full closeness the enemies stand at x 0 to 0.29, so even the farthest is 0.49 from the
    // left arrow: 2 * 30 = 60 pairs.
    EXPECT_EQ(Manager().ActivePairCount(), 2u * kEnemies);
}

}  // namespace
}  // namespace game
