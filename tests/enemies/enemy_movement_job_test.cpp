/*
 * Tests the job that steps enemies towards the hero, turns them, lifts hoppers along an arc and
 * records distance and attack range. A test fills slots of MovementArrays from Walker values with
 * Place, wraps the arrays and the step values in a job, runs it through a JobSystem and reads the
 * results back from the same arrays. The arrays therefore have to outlive the run, and Complete
 * has to return before anything is read. Expected values are worked out by hand, taken from the
 * generic math functions, or compared between two runs with different worker counts.
 */
#include "enemies/enemy_movement_job.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <random>

#include "engine/jobs/job_system.h"

namespace game {
namespace {

// The job's arrays, with one enemy set up per call of Place.
struct MovementArrays {
    template <class T>
    using Array = engine::jobs::FixedArray<T>;

    // Every array gets the same length, so one index means the same enemy in all of them.
    explicit MovementArrays(int count)
        : positions(count),
          rotations(count),
          startPositions(count),
          directions(count),
          speeds(count),
          movingStates(count),
          attackDistances(count),
          hightForces(count),
          movementTimers(count),
          activeStates(count),
          distancesSqToPlayer(count),
          reachedAttackRange(count) {}

    // The values are matched to the job's fields by position alone. Several neighbours share a
    // type, such as attackDistances, hightForces and movementTimers, so swapping two of them would
    // still compile and feed the job wrong data.
    EnemyMovementJob Job(float deltaTime, engine::Vector3 hero, float rotationSpeed = 10.0f) {
        return {positions,    rotations,           startPositions,    directions,
                speeds,       movingStates,        deltaTime,         rotationSpeed,
                hero,         attackDistances,     hightForces,       movementTimers,
                activeStates, distancesSqToPlayer, reachedAttackRange};
    }

    Array<engine::Vector3> positions;
    Array<engine::Quaternion> rotations;
    Array<engine::Vector3> startPositions;
    Array<engine::Vector3> directions;
    Array<float> speeds;
    Array<bool> movingStates;
    Array<float> attackDistances;
    Array<float> hightForces;
    Array<float> movementTimers;
    Array<bool> activeStates;
    Array<float> distancesSqToPlayer;
    Array<bool> reachedAttackRange;
};

// One enemy's inputs. The defaults describe an active flat walker at the origin with speed 1 and
// range 1, so a test names just the fields it is about.
struct Walker {
    engine::Vector3 position{0.0f};
    engine::Vector3 start{0.0f};
    float speed = 1.0f;
    float hopHeight = 0.0f;
    // The hop depends on the fraction of this value alone: 2.25 and 0.25 give the same lift.
    float walkSeconds = 0.0f;
    float attackDistance = 1.0f;
    bool active = true;
    bool moving = true;
};

// Fills the job's inputs for one slot. The distance and the range flag are left alone, as the job
// writes those. The walker must not stand exactly on the hero: the direction would be divided by a
// zero length.
void Place(MovementArrays& arrays, int index, const Walker& walker, engine::Vector3 hero) {
    arrays.positions[index] = walker.position;
    arrays.rotations[index] = engine::IdentityRotation();
    arrays.startPositions[index] = walker.start;
    // The height difference stays in the direction; flat walkers climb or sink by it, and the
    // facing has to leave it out.
    const engine::Vector3 toHero = hero - walker.position;
    arrays.directions[index] = toHero / std::sqrt(glm::dot(toHero, toHero));
    arrays.speeds[index] = walker.speed;
    arrays.movingStates[index] = walker.moving;
    arrays.attackDistances[index] = walker.attackDistance;
    arrays.hightForces[index] = walker.hopHeight;
    arrays.movementTimers[index] = walker.walkSeconds;
    arrays.activeStates[index] = walker.active;
}

// With 0 workers no other thread takes part, which keeps the single-case tests free of scheduling
// effects.
void RunInline(EnemyMovementJob& job, int count) {
    engine::jobs::JobSystem system(0);
    system.ScheduleParallelFor(job, count, 64).Complete();
}

TEST(EnemyMovementJobTest, AHopperSitsOnItsArcAtACheckpoint) {
    // Started 10 units out on the ground at height 0; after this step it stands 5 units from the hero.
    const engine::Vector3 hero(0.0f, 2.0f, 0.0f);
    MovementArrays arrays(1);
    // The ground step is 1 * 0.5, so x goes from 5.5 to 5. That is halfway from the start at 10,
    // so the base height is halfway between 0 and 2, which is 1. The fraction of 2.25 is 0.25, and
    // 0.5 * sin(pi / 4) adds about 0.354, giving y of about 1.354. The old height of 7 leaves no
    // trace: a hopper's height is computed afresh, not stepped.
    Place(arrays, 0,
          {.position = {5.5f, 7.0f, 0.0f},
           .start = {10.0f, 0.0f, 0.0f},
           .speed = 1.0f,
           .hopHeight = 0.5f,
           .walkSeconds = 2.25f},
          hero);
    EnemyMovementJob job = arrays.Job(0.5f, hero);
    RunInline(job, 1);

    const engine::Vector3 at = arrays.positions[0];
    EXPECT_FLOAT_EQ(at.x, 5.0f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    EXPECT_FLOAT_EQ(at.y, 1.0f + 0.5f * std::sin(std::numbers::pi_v<float> * 0.25f));
    // The distance is measured after the move and includes the height: 25 plus about 0.418 here.
    EXPECT_FLOAT_EQ(arrays.distancesSqToPlayer[0], glm::dot(at - hero, at - hero));
    EXPECT_FALSE(arrays.reachedAttackRange[0]);
}

TEST(EnemyMovementJobTest, AHopperLiftsBySinOfTheFractionOfItsWalkSecondsBitForBit) {
    // Start and hero at height 0: the height is the hop alone. Whole seconds, their neighbours, the last
    // fractional floats, seconds beyond any int and negative seconds.
    const engine::Vector3 hero(0.0f);
    constexpr float kHopHeight = 0.75f;
    for (const float seconds : {0.0f, 0.5f, 0.99999994f, 1.0f, 1.25f, 3.75f, 1000.1f, 8388607.5f, 8388608.0f,
                                3.0e9f, -0.25f, -2.5f}) {
        SCOPED_TRACE(::testing::Message() << "walk seconds " << seconds);
        MovementArrays arrays(1);
        Place(arrays, 0,
              {.position = {6.0f, 0.0f, 0.0f},
               .start = {8.0f, 0.0f, 0.0f},
               .hopHeight = kHopHeight,
               .walkSeconds = seconds},
              hero);
        EnemyMovementJob job = arrays.Job(0.1f, hero);
        RunInline(job, 1);
        // fmod keeps the sign, so -0.25 seconds gives 0.75 * sin(-pi / 4), about -0.53: the hop
        // dips below the ground instead of wrapping round to 0.75.
        const float hop = kHopHeight * std::sin(std::numbers::pi_v<float> * std::fmod(seconds, 1.0f));
        // The zero is the base height. Adding it also turns a hop of -0 into +0, which the byte
        // comparison would tell apart.
        const float expected = 0.0f + hop;
        EXPECT_EQ(std::memcmp(&arrays.positions[0].y, &expected, sizeof(float)), 0)
            << arrays.positions[0].y << " vs " << expected;
    }
}

TEST(EnemyMovementJobTest, AFlatWalkerFollowsTheThreeDimensionalDirection) {
    const engine::Vector3 hero(0.0f, 4.0f, 0.0f);
    MovementArrays arrays(1);
    // With the hop height left at 0 the step follows the full direction, unlike a hopper, which
    // keeps its pace along the ground. The hero is 5 units away (3 across, 4 up) and the step is
    // 2.5 * 0.2 = 0.5.
    Place(arrays, 0, {.position = {3.0f, 0.0f, 0.0f}, .speed = 2.5f, .attackDistance = 1.0f}, hero);
    EnemyMovementJob job = arrays.Job(0.2f, hero);
    RunInline(job, 1);

    // Half a unit along (-0.6, 0.8, 0): the height changes as well.
    EXPECT_FLOAT_EQ(arrays.positions[0].x, 2.7f);
    EXPECT_FLOAT_EQ(arrays.positions[0].y, 0.4f);
    EXPECT_FLOAT_EQ(arrays.positions[0].z, 0.0f);
}

TEST(EnemyMovementJobTest, FacingTurnsByTheFactorAndLandsExactlyOnTheTargetAtOneOrMore) {
    const engine::Vector3 hero(0.0f, 0.0f, 0.0f);
    const engine::Quaternion target = engine::VectorMath::LookRotation({-1.0f, 0.0f, 0.0f});
    struct Case {
        float deltaTime;
        float rotationSpeed;
        float expectedDegreesLeft;  // from the target, starting 90 degrees away
    };
    // The turn factor is deltaTime * rotationSpeed, held between 0 and 1. The cases give 2 and 1
    // (the whole turn), 0.5 (half of 90 degrees) and -0.2 (no turn at all).
    for (const Case c : {Case{0.2f, 10.0f, 0.0f}, Case{0.1f, 10.0f, 0.0f}, Case{0.05f, 10.0f, 45.0f},
                         Case{0.2f, -1.0f, 90.0f}}) {
        SCOPED_TRACE(::testing::Message() << "dt " << c.deltaTime << " speed " << c.rotationSpeed);
        MovementArrays arrays(1);
        Place(arrays, 0, {.position = {8.0f, 0.0f, 0.0f}}, hero);
        EnemyMovementJob job = arrays.Job(c.deltaTime, hero, c.rotationSpeed);
        RunInline(job, 1);
        const engine::Quaternion turned = arrays.rotations[0];
        // A whole turn must give the target itself, so it is compared exactly; a partial turn is
        // interpolated and needs a tolerance.
        if (c.expectedDegreesLeft == 0.0f) {
            EXPECT_EQ(turned, target);
        } else {
            EXPECT_NEAR(engine::VectorMath::Angle(turned, target), c.expectedDegreesLeft, 1e-3f);
        }
    }
}

TEST(EnemyMovementJobTest, FacingAnyHeadingIsTheLookRotationOfItsGroundDirection) {
    // Every 7.5 degrees round the compass, the four axes and their neighbours included, from above and
    // below the hero: the facing is the generic look rotation's, sign included.
    constexpr int kHeadings = 48;
    const engine::Vector3 hero(0.0f, 1.0f, 0.0f);
    MovementArrays arrays(kHeadings);
    for (int i = 0; i < kHeadings; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / kHeadings;
        // Against the hero's height of 1 the walkers stand two units above or three below, so each
        // direction has a vertical part that must not tilt the facing.
        const float height = i % 2 == 0 ? 3.0f : -2.0f;
        Place(arrays, i, {.position = {6.0f * std::sin(angle), height, 6.0f * std::cos(angle)}}, hero);
    }
    // 0.2 * 10 gives a factor of 2, so the turn is finished in one step and the result can be
    // compared with the target directly.
    EnemyMovementJob job = arrays.Job(0.2f, hero);
    RunInline(job, kHeadings);

    for (int i = 0; i < kHeadings; ++i) {
        const engine::Vector3 ground(arrays.directions[i].x, 0.0f, arrays.directions[i].z);
        const engine::Quaternion expected = engine::VectorMath::LookRotation(glm::normalize(ground));
        const engine::Quaternion facing = arrays.rotations[i];
        SCOPED_TRACE(::testing::Message() << "heading " << i);
        // The components are compared one by one because q and -q describe the same rotation, and
        // an angle between them would hide a flipped sign.
        EXPECT_NEAR(facing.w, expected.w, 1e-6f);
        EXPECT_NEAR(facing.x, expected.x, 1e-6f);
        EXPECT_NEAR(facing.y, expected.y, 1e-6f);
        EXPECT_NEAR(facing.z, expected.z, 1e-6f);
    }
}

TEST(EnemyMovementJobTest, OnlyActiveWalkersMoveAndOnlyWalkersReachTheirRange) {
    const engine::Vector3 hero(0.0f);
    MovementArrays arrays(3);
    // 1.5 - 1 * 0.5 is exactly 1 in floats, so this checks that a distance equal to the range
    // counts as reached.
    Place(arrays, 0, {.position = {1.5f, 0.0f, 0.0f}, .speed = 1.0f, .attackDistance = 1.0f}, hero);
    Place(arrays, 1, {.position = {0.5f, 0.0f, 0.0f}, .moving = false}, hero);
    Place(arrays, 2, {.position = {0.5f, 0.0f, 0.0f}, .active = false}, hero);
    // Set beforehand so that the false expected below proves the job clears the flag of an
    // inactive enemy.
    arrays.reachedAttackRange[2] = true;
    EnemyMovementJob job = arrays.Job(0.5f, hero);
    RunInline(job, 3);

    // Exactly at its range after the step.
    EXPECT_EQ(arrays.positions[0], engine::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(arrays.reachedAttackRange[0]);
    EXPECT_EQ(arrays.positions[1], engine::Vector3(0.5f, 0.0f, 0.0f));
    // A standing enemy still gets its distance updated, yet its flag stays false although 0.5 is
    // well inside its range of 1.
    EXPECT_FLOAT_EQ(arrays.distancesSqToPlayer[1], 0.25f);
    EXPECT_FALSE(arrays.reachedAttackRange[1]);
    EXPECT_EQ(arrays.positions[2], engine::Vector3(0.5f, 0.0f, 0.0f));
    // The inactive enemy stands as close as the previous one, but its distance is set to the
    // largest float, so it cannot pass for a near enemy.
    EXPECT_EQ(arrays.distancesSqToPlayer[2], std::numeric_limits<float>::max());
    EXPECT_FALSE(arrays.reachedAttackRange[2]);
}

TEST(EnemyMovementJobTest, ResultsAreBitIdenticalWithoutWorkersAndWithSeven) {
    constexpr int kCount = 1000;
    const engine::Vector3 hero(0.3f, 0.5f, -0.2f);
    // The fixed seed repeats the same inputs from run to run, so a failing index can be
    // reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto inline0 = std::make_unique<MovementArrays>(kCount);
    auto parallel = std::make_unique<MovementArrays>(kCount);
    for (int i = 0; i < kCount; ++i) {
        const float angle = unit(random) * 6.2831853f;
        const float radius = 20.0f + 20.0f * unit(random);
        const engine::Vector3 start(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
        // Walkers start between half and all of their start radius, at least 10 units from the
        // centre. At a speed of at most 3 they cover no more than 2 units in 20 frames of 1/30 s,
        // so none gets to the hero. Even and odd indices take the hopping and the flat path, and
        // each thirteenth is inactive.
        const Walker walker{.position = start * (0.5f + 0.5f * unit(random)),
                            .start = start,
                            .speed = 1.0f + 2.0f * unit(random),
                            .hopHeight = i % 2 == 0 ? 0.5f : 0.0f,
                            .walkSeconds = 3.0f * unit(random),
                            .attackDistance = 1.5f,
                            .active = i % 13 != 0};
        Place(*inline0, i, walker, hero);
        Place(*parallel, i, walker, hero);
    }
    engine::jobs::JobSystem none(0);
    engine::jobs::JobSystem seven(7);
    // Each frame starts from the positions the last one wrote, so a difference of one bit can
    // carry on into later frames.
    for (int frame = 0; frame < 20; ++frame) {
        EnemyMovementJob a = inline0->Job(1.0f / 30.0f, hero);
        EnemyMovementJob b = parallel->Job(1.0f / 30.0f, hero);
        none.ScheduleParallelFor(a, kCount, 64).Complete();
        // 1000 enemies in batches of 64 make 16 batches, the last of 40, so there is work to
        // spread over the seven workers. Complete must come before the next frame, which reads
        // what this one writes.
        seven.ScheduleParallelFor(b, kCount, 64).Complete();
    }
    for (int i = 0; i < kCount; ++i) {
        // Bytes are compared rather than values, so even +0 against -0 counts as a difference.
        ASSERT_EQ(std::memcmp(&inline0->positions[i], &parallel->positions[i], sizeof(engine::Vector3)), 0)
            << i;
        ASSERT_EQ(std::memcmp(&inline0->rotations[i], &parallel->rotations[i], sizeof(engine::Quaternion)), 0)
            << i;
        ASSERT_EQ(
            std::memcmp(&inline0->distancesSqToPlayer[i], &parallel->distancesSqToPlayer[i], sizeof(float)),
            0)
            << i;
    }
}

}  // namespace
}  // namespace game
