/*
 * Provides scalar, vector, quaternion and box arithmetic on top of GLM, with angles in degrees at
 * the interface and radians inside. Degenerate input mostly gets a fixed answer instead of a
 * division by zero: short vectors normalize to zero, and the rotation builders test for that zero
 * and return the identity. The scalar wrap and clamp helpers carry much of the rest, so a change
 * to their edge cases reaches the angle and rotation code.
 */
#include "engine/platform/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace Mathf {

// A NaN fails both comparisons and comes back unchanged.
float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}

float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    // Also works with a above b: for a = 20, b = 10 and value = 15 it is -5 / -10 = 0.5. Equal
    // ends give 0 instead of dividing by zero.
    return a == b ? 0.f : Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Stops exactly on the target: from 9 to 10 with a step of 3 gives 10. A negative step never
    // passes this test and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 near 1000. The tiny floor keeps it
    // above zero, so that 0 and 0 pass the strict comparison below.
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                               std::numeric_limits<float>::denorm_min() * 8.f);
    return std::fabs(b - a) < tolerance;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Flat at both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.15625.
    t = t * t * (3.f - 2.f * t);
    return from + (to - from) * t;
}

// One step of a critically damped spring. The velocity is the caller's state between steps and
// must be passed back unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // A Pade approximation of exp(-x), exact enough for frame-sized steps.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Catches an overshoot: both sides true means a rise went past the target, both false means a
    // start at or above it ended at or below it. The value then rests on the target.
    if ((target - current > 0.f) == (result > target)) {
        result = target;
        velocity = 0.f;
    }
    return result;
}

float Repeat(float t, float length) {
    // Floor makes negative values wrap upwards: -30 with length 360 gives 330. Rounding can make
    // the result equal to length for a tiny negative t.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float PingPong(float t, float length) {
    // With length 3, t = 5 repeats over 6 as 5, lies 2 from the middle and gives 3 - 2 = 1.
    return length - std::fabs(Repeat(t, length * 2.f) - length);
}

int RoundToInt(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

float Sign(float value) {
    // Zero counts as positive, so the result is never 0.
    return value >= 0.f ? 1.f : -1.f;
}

float DeltaAngle(float current, float target) {
    // The shortest signed turn: from 350 to 10 gives 20, from 10 to 350 gives 340 and so -20. A
    // half turn stays +180.
    float delta = Repeat(target - current, 360.f);
    return delta > 180.f ? delta - 360.f : delta;
}

}  // namespace Mathf

namespace VectorMath {
namespace {

constexpr float kNormalizeEpsilon = 1e-5f;
constexpr float kAngleEpsilon = 1e-15f;

template <class V>
V NormalizeImpl(const V& v) {
    float length = glm::length(v);
    // Returns an exact zero vector for very short input, which callers here compare against.
    return length > kNormalizeEpsilon ? v / length : V(0.f);
}

template <class V>
V MoveTowardsImpl(const V& current, const V& target, float maxDistanceDelta) {
    V delta = target - current;
    float distance = glm::length(delta);
    // Zero distance must return here even for a negative step, as the direction below divides by
    // it.
    if (distance == 0.f || (maxDistanceDelta >= 0.f && distance <= maxDistanceDelta)) return target;
    return current + delta / distance * maxDistanceDelta;
}

template <class V>
float AngleImpl(const V& from, const V& to) {
    float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < kAngleEpsilon) return 0.f;
    // Rounding can push the quotient slightly past 1, where acos would give NaN.
    float cosine = Mathf::Clamp(glm::dot(from, to) / denominator, -1.f, 1.f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float WrapDegrees(float degrees) {
    // Repeat may return 360 itself; that becomes 0, so the result stays below 360.
    float wrapped = Mathf::Repeat(degrees, 360.f);
    return wrapped >= 360.f ? 0.f : wrapped;
}

}  // namespace

float Dot(const Vector2& a, const Vector2& b) {
    return glm::dot(a, b);
}
float Dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}
float Magnitude(const Vector2& v) {
    return glm::length(v);
}
float Magnitude(const Vector3& v) {
    return glm::length(v);
}
float Distance(const Vector2& a, const Vector2& b) {
    return glm::length(b - a);
}
float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(b - a);
}
Vector2 Normalize(const Vector2& v) {
    return NormalizeImpl(v);
}
Vector3 Normalize(const Vector3& v) {
    return NormalizeImpl(v);
}
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float length = glm::length(v);
    // The second test matters for a negative maxLength, where a zero vector would otherwise be
    // divided by its length.
    return length > maxLength && length > 0.f ? v * (maxLength / length) : v;
}

float Angle(const Vector2& from, const Vector2& to) {
    return AngleImpl(from, to);
}
float Angle(const Vector3& from, const Vector3& to) {
    return AngleImpl(from, to);
}

Quaternion Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Quaternion Euler(float x, float y, float z) {
    // The rightmost factor acts first: the turn is about z, then x, then y. EulerAngles takes
    // apart this same order.
    return AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    // m[column][row] of Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    float sinX = Mathf::Clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sinX);
    float y, z;
    // With x close to 90 degrees up or down, y and z turn about the same axis and cannot be told
    // apart. The whole turn is then given to y and z is set to 0.
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg),
            WrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 unit = Normalize(axis);
    if (unit == Vector3(0.f)) return Quaternion(1.f, 0.f, 0.f, 0.f);
    return glm::angleAxis(degrees * Mathf::Deg2Rad, unit);
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalize(from);
    Vector3 b = Normalize(to);
    if (a == Vector3(0.f) || b == Vector3(0.f)) return Quaternion(1.f, 0.f, 0.f, 0.f);
    float cosine = glm::dot(a, b);
    // Nearly parallel directions, within about 0.08 degrees, have a cross product too small to
    // give a reliable axis.
    if (cosine > 1.f - 1e-6f) return Quaternion(1.f, 0.f, 0.f, 0.f);
    // For opposite directions any perpendicular axis gives the half turn. Right serves unless a
    // lies along it, and then Up does.
    if (cosine < -1.f + 1e-6f) {
        Vector3 axis = Normalize(glm::cross(Right, a));
        if (axis == Vector3(0.f)) axis = Normalize(glm::cross(Up, a));
        return glm::angleAxis(Mathf::PI, axis);
    }
    return glm::angleAxis(std::acos(cosine), Normalize(glm::cross(a, b)));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 z = Normalize(forward);
    if (z == Vector3(0.f)) return Quaternion(1.f, 0.f, 0.f, 0.f);
    // Up only has to be roughly right: x is made perpendicular to it and to z, and y is then
    // rebuilt from z and x.
    Vector3 x = Normalize(glm::cross(up, z));
    if (x == Vector3(0.f)) {
        // Up is parallel to forward: turn from +z straight onto forward.
        return FromToRotation(Forward, z);
    }
    Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Mathf::Clamp01(t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    float dot = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    // The dot product is the cosine of half the angle, hence the doubling. Rotations less than
    // about 0.16 degrees apart give exactly 0.
    return dot > 1.f - 1e-6f ? 0.f : std::acos(std::min(dot, 1.f)) * 2.f * Mathf::Rad2Deg;
}

}  // namespace VectorMath

bool Bounds::Contains(Vector3 point) const {
    // Points on the faces count as inside.
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return glm::clamp(point, min(), max());
}

// Both corners are worked out before center changes. On one axis, a box from -1 to 1 that takes in
// 3 gets center 1 and extent 2.
void Bounds::Encapsulate(Vector3 point) {
    const Vector3 low = glm::min(min(), point);
    const Vector3 high = glm::max(max(), point);
    center = (low + high) * 0.5f;
    extents = (high - low) * 0.5f;
}

}  // namespace engine
