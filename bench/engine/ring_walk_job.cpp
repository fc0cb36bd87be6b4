/*
 * Moves walkers straight toward the origin through one inline step function, which both the
 * per-index job and the plain loop call so that their arithmetic can't drift apart.
 */
#include "ring_walk_job.h"

namespace bench {
namespace {

inline void Walk(engine::Vector3& position, float speed, float& distanceSq, float deltaTime) {
    const float lengthSq = position.x * position.x + position.y * position.y + position.z * position.z;
    // Within 1e-5 of the origin a walker stays put, which avoids dividing by a length near zero.
    // From (30, 0, 0) with speed 2 and deltaTime 0.5, x becomes 29.
    if (lengthSq > 1e-10f) position -= position * (speed * deltaTime / std::sqrt(lengthSq));
    distanceSq = position.x * position.x + position.y * position.y + position.z * position.z;
}

}  // namespace

void RingWalkJob::Execute(int index) {
    Walk(positions[index], speeds[index], distancesSq[index], deltaTime);
}

void BareRingWalk(engine::Vector3* positions, const float* speeds, float* distancesSq, int count,
                  float deltaTime) {
    for (int i = 0; i < count; ++i) Walk(positions[i], speeds[i], distancesSq[i], deltaTime);
}

}  // namespace bench
