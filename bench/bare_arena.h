#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench_enemy_ring.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_movement_job.h"
#include "engine/jobs/fixed_array.h"
#include "engine/platform/math.h"
#include "run/collision/cylinder_shape.h"

// The arena frame's work on plain arrays, without game objects: what the frame would cost if it were
// nothing but its arithmetic. The baseline the game's frame is measured against.
namespace bench {

// The movement job's inputs as plain arrays, run index by index on this thread.
struct BareMovement {
    template <class T>
    using Array = engine::jobs::FixedArray<T>;
    static constexpr int kLength = game::EnemiesController::MAX_ENEMY_LIMIT;

    explicit BareMovement(float deltaTime) { job.DeltaTime = deltaTime; }

    // The ring's walkers, each walking from where it stands.
    void Place(const std::vector<RingEnemy>& ring, float attackRange) {
        int i = 0;
        for (const RingEnemy& spot : ring) {
            positions[i] = startPositions[i] = spot.position;
            rotations[i] = engine::IdentityRotation();
            directions[i] = spot.inward;
            speeds[i] = spot.movementSpeed;
            movingStates[i] = activeStates[i] = true;
            attackDistances[i] = attackRange;
            hightForces[i] = spot.hightForce;
            ++i;
        }
    }

    Array<engine::Vector3> positions{kLength};
    Array<engine::Quaternion> rotations{kLength};
    Array<engine::Vector3> startPositions{kLength};
    Array<engine::Vector3> directions{kLength};
    Array<float> speeds{kLength};
    Array<bool> movingStates{kLength};
    Array<float> attackDistances{kLength};
    Array<float> hightForces{kLength};
    Array<float> movementTimers{kLength};
    Array<bool> activeStates{kLength};
    Array<float> distancesSq{kLength};
    Array<bool> reached{kLength};
    game::EnemyMovementJob job{positions,
                               rotations,
                               startPositions,
                               directions,
                               speeds,
                               movingStates,
                               0.0f,
                               10.0f,
                               engine::Vector3(0.0f),
                               attackDistances,
                               hightForces,
                               movementTimers,
                               activeStates,
                               distancesSq,
                               reached};
};

// The arena's circles seek the hero at the origin with the movement job's step; arrows fly out round the
// compass from the hero and sweep a grid of 4-unit cells built afresh each frame by a counting sort.
class BareArena {
public:
    struct Sizes {
        int enemyCount = 0;
        float deltaTime = 0.0f;
        float enemyRadius = 0.5f;
        float attackRange = 1.5f;
        int arrowCount = 150;
        float arrowRadius = 0.25f;
        float arrowSpeed = 15.0f;
        float arrowRange = 21.0f;
    };

    explicit BareArena(const Sizes& sizes) : sizes_(sizes), movement_(sizes.deltaTime) {
        movement_.Place(EnemyRing(sizes.enemyCount), sizes.attackRange);
        float angle = 0.0f;
        for (int arrow = 0; arrow < sizes.arrowCount; ++arrow) {
            angle += 2.3999632f;  // the golden angle, as the scene's arrows
            const engine::Vector3 direction(std::cos(angle), 0.0f, std::sin(angle));
            // Spread along their flight, as a steady stream is.
            const float travelled =
                sizes.arrowRange * static_cast<float>(arrow) / static_cast<float>(sizes.arrowCount);
            arrows_.push_back({direction * travelled, direction, travelled});
        }
        cellStarts_.reserve(static_cast<size_t>(kMaxSide * kMaxSide) + 1);
        cellMembers_.resize(static_cast<size_t>(sizes.enemyCount));
        memberCells_.resize(static_cast<size_t>(sizes.enemyCount));
    }

    // One frame; the hits, so that the work is not optimised away.
    int Step() {
        const int count = sizes_.enemyCount;
        for (int i = 0; i < count; ++i) {
            const engine::Vector3 toHero = -movement_.positions[i];
            const float length = std::sqrt(toHero.x * toHero.x + toHero.y * toHero.y + toHero.z * toHero.z);
            movement_.directions[i] = length > 1e-5f ? toHero / length : engine::Vector3(0.0f);
            movement_.movementTimers[i] += sizes_.deltaTime;
            movement_.job.Execute(i);
        }
        BuildGrid();
        int hits = 0;
        const float step = sizes_.arrowSpeed * sizes_.deltaTime;
        for (Arrow& arrow : arrows_) {
            const engine::Vector3 from = arrow.position;
            arrow.travelled += step;
            arrow.position = arrow.position + arrow.direction * step;
            hits += Sweep(from, arrow.position);
            if (arrow.travelled >= sizes_.arrowRange) {
                arrow.position = engine::Vector3(0.0f);
                arrow.travelled = 0.0f;
            }
        }
        return hits;
    }

private:
    static constexpr float kCellSize = 4.0f;
    static constexpr int kMaxSide = 64;

    struct Arrow {
        engine::Vector3 position;
        engine::Vector3 direction;
        float travelled = 0.0f;
    };

    int CellX(float x) const {
        return std::clamp(static_cast<int>(std::floor(x / kCellSize)) - minX_, 0, sideX_ - 1);
    }
    int CellZ(float z) const {
        return std::clamp(static_cast<int>(std::floor(z / kCellSize)) - minZ_, 0, sideZ_ - 1);
    }

    // A counting sort of the circles' centres into the cells of their bounding box.
    void BuildGrid() {
        const int count = sizes_.enemyCount;
        // The hero at the origin is inside the box.
        float lowX = 0.0f;
        float highX = 0.0f;
        float lowZ = 0.0f;
        float highZ = 0.0f;
        for (int i = 0; i < count; ++i) {
            lowX = std::min(lowX, movement_.positions[i].x);
            highX = std::max(highX, movement_.positions[i].x);
            lowZ = std::min(lowZ, movement_.positions[i].z);
            highZ = std::max(highZ, movement_.positions[i].z);
        }
        minX_ = static_cast<int>(std::floor(lowX / kCellSize));
        minZ_ = static_cast<int>(std::floor(lowZ / kCellSize));
        sideX_ = std::min(kMaxSide, static_cast<int>(std::floor(highX / kCellSize)) - minX_ + 1);
        sideZ_ = std::min(kMaxSide, static_cast<int>(std::floor(highZ / kCellSize)) - minZ_ + 1);
        cellStarts_.assign(static_cast<size_t>(sideX_ * sideZ_) + 1, 0);
        for (int i = 0; i < count; ++i) {
            const int cell = CellX(movement_.positions[i].x) * sideZ_ + CellZ(movement_.positions[i].z);
            memberCells_[static_cast<size_t>(i)] = cell;
            ++cellStarts_[static_cast<size_t>(cell) + 1];
        }
        for (size_t cell = 1; cell < cellStarts_.size(); ++cell) cellStarts_[cell] += cellStarts_[cell - 1];
        for (int i = 0; i < count; ++i)
            cellMembers_[static_cast<size_t>(
                cellStarts_[static_cast<size_t>(memberCells_[static_cast<size_t>(i)])]++)] = i;
        // Each start moved to its cell's end: shift back by one cell.
        for (size_t cell = cellStarts_.size() - 1; cell > 0; --cell)
            cellStarts_[cell] = cellStarts_[cell - 1];
        cellStarts_[0] = 0;
    }

    // The circles the segment passes within reach of, through the cells around it (a circle is filed by its
    // centre, so the cells are widened by the reach).
    int Sweep(engine::Vector3 from, engine::Vector3 to) const {
        const float reach = sizes_.arrowRadius + sizes_.enemyRadius;
        const int x0 = CellX(std::min(from.x, to.x) - reach);
        const int x1 = CellX(std::max(from.x, to.x) + reach);
        const int z0 = CellZ(std::min(from.z, to.z) - reach);
        const int z1 = CellZ(std::max(from.z, to.z) + reach);
        int hits = 0;
        for (int x = x0; x <= x1; ++x) {
            for (int z = z0; z <= z1; ++z) {
                const auto cell = static_cast<size_t>(x * sideZ_ + z);
                for (int member = cellStarts_[cell]; member < cellStarts_[cell + 1]; ++member) {
                    const engine::Vector3 at = movement_.positions[cellMembers_[static_cast<size_t>(member)]];
                    if (game::DistancePointToSegmentSquared({at.x, at.z}, {from.x, from.z}, {to.x, to.z}) <=
                        reach * reach)
                        ++hits;
                }
            }
        }
        return hits;
    }

    Sizes sizes_;
    BareMovement movement_;
    std::vector<Arrow> arrows_;
    // The grid's box: its first cell and its size in cells, at most kMaxSide a side.
    int minX_ = 0;
    int minZ_ = 0;
    int sideX_ = 1;
    int sideZ_ = 1;
    std::vector<int> cellStarts_;
    std::vector<int> cellMembers_;
    std::vector<int> memberCells_;
};

}  // namespace bench
