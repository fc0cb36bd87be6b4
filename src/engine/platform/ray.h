#pragma once

#include <optional>

#include "engine/platform/math.h"

namespace engine {

// A half-line from origin along a unit direction.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction = VectorMath::Forward;

    // The direction is normalised; a zero one leaves the ray looking along +z.
    Ray() = default;
    Ray(Vector3 rayOrigin, Vector3 rayDirection);

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with Dot(normal, p) + distance = 0, for a unit normal.
struct Plane {
    Vector3 normal = VectorMath::Up;
    float distance = 0.0f;

    Plane() = default;
    // The plane through point facing along normal (normalised; a zero one faces straight up).
    Plane(Vector3 planeNormal, Vector3 point);

    // How far along the ray it meets the plane: none when the ray runs parallel to it (the cosine between
    // them approximately zero) or meets it behind its origin.
    std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace engine
