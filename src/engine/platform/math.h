#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Plain glm types, so every part of the engine agrees on them.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

inline Quaternion IdentityRotation() {
    return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

// An axis-aligned box given by its centre and half-sizes (extents); a negative size counts as its absolute.
struct Bounds {
    Vector3 center{0.f};
    Vector3 extents{0.f};

    Bounds() = default;
    Bounds(Vector3 boxCenter, Vector3 size) : center(boxCenter), extents(glm::abs(size) * 0.5f) {}

    Vector3 size() const { return extents * 2.f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // True on the surface too.
    bool Contains(Vector3 point) const;
    // The point of the box nearest to point: point itself when inside, else its clamp onto the surface.
    Vector3 ClosestPoint(Vector3 point) const;
    // Grows the box just enough to hold point.
    void Encapsulate(Vector3 point);
};

// Float helpers with the behaviour game code expects of an engine.
namespace Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
// Interpolation with t clamped to [0, 1].
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
float InverseLerp(float a, float b, float value);
// Steps current towards target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
// Equal within a tolerance relative to the larger magnitude.
bool Approximately(float a, float b);
// Wraps t into [0, length).
float Repeat(float t, float length);
// Bounces t between 0 and length.
float PingPong(float t, float length);
// Halves round to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);
// Shortest signed difference between two angles in degrees, in [-180, 180].
float DeltaAngle(float current, float target);
// Hermite ease between from and to: t is clamped to [0, 1] and shaped as 3t^2 - 2t^3.
float SmoothStep(float from, float to, float t);
// Moves current towards target as a critically damped spring reaching it in about smoothTime seconds,
// without a speed limit. velocity carries the spring's speed from one call to the next; it is never
// overshot: a step that would pass the target lands on it with a zero velocity.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace Mathf

// Vector and rotation helpers. Angles are in degrees; rotations follow a y-up frame looking down +z.
namespace VectorMath {

inline constexpr Vector3 Up{0.f, 1.f, 0.f};
inline constexpr Vector3 Forward{0.f, 0.f, 1.f};
inline constexpr Vector3 Right{1.f, 0.f, 0.f};

// v on the ground plane: its height dropped.
inline constexpr Vector3 Flat(const Vector3& v) {
    return {v.x, 0.f, v.z};
}

float Dot(const Vector2& a, const Vector2& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
float Magnitude(const Vector2& v);
float Magnitude(const Vector3& v);
float Distance(const Vector2& a, const Vector2& b);
float Distance(const Vector3& a, const Vector3& b);
// Unit vector of the same direction; zero for a vector too short to have one.
Vector2 Normalize(const Vector2& v);
Vector3 Normalize(const Vector3& v);
// Interpolation with t clamped to [0, 1].
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
// Unsigned angle between two directions in [0, 180]; 0 when either is zero.
float Angle(const Vector2& from, const Vector2& to);
float Angle(const Vector3& from, const Vector3& to);

// Rotation about z, then x, then y (each in degrees).
Quaternion Euler(const Vector3& degrees);
Quaternion Euler(float x, float y, float z);
// The Euler angles of a rotation, each in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Shortest rotation that turns one direction onto another; identity when either is zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Rotation that turns +z to forward and keeps +y as close to up as it can; identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);
// Spherical interpolation along the shorter arc, t clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Angle in degrees between two rotations, in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);

}  // namespace VectorMath

}  // namespace engine
