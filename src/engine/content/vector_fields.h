#pragma once

#include <cstddef>

#include "engine/json/field_reader.h"
#include "engine/platform/math.h"

namespace engine::json {

namespace detail {

template <class Vector, std::size_t N, class J>
void ReadComponents(const J& json, Vector& value, FieldContext& context, const char* expected) {
    if (!json.is_array() || json.size() != N) context.Fail(expected);
    Vector read{};
    for (std::size_t axis = 0; axis < N; ++axis) {
        FieldContext::Step step(context, axis);
        ReadValue(json[axis], read[static_cast<glm::length_t>(axis)], context);
    }
    value = read;
}

}  // namespace detail

// A 2D vector in content is written [x, y].
template <>
struct ValueReader<Vector2> {
    template <class J>
    static void Read(const J& json, Vector2& value, FieldContext& context) {
        detail::ReadComponents<Vector2, 2>(json, value, context, "expected two numbers");
    }
};

// A 3D vector in content is written [x, y, z].
template <>
struct ValueReader<Vector3> {
    template <class J>
    static void Read(const J& json, Vector3& value, FieldContext& context) {
        detail::ReadComponents<Vector3, 3>(json, value, context, "expected three numbers");
    }
};

// A 4D vector (a colour: r, g, b, a) in content is written [x, y, z, w].
template <>
struct ValueReader<Vector4> {
    template <class J>
    static void Read(const J& json, Vector4& value, FieldContext& context) {
        detail::ReadComponents<Vector4, 4>(json, value, context, "expected four numbers");
    }
};

}  // namespace engine::json
