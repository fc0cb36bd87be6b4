#pragma once

#include "engine/json/field_reader.h"
#include "engine/platform/math.h"

namespace engine::json {

// A 3D vector in content is written [x, y, z].
template <>
struct ValueReader<Vector3> {
    template <class J>
    static void Read(const J& json, Vector3& value, FieldContext& context) {
        if (!json.is_array() || json.size() != 3) context.Fail("expected three numbers");
        Vector3 read{};
        for (int axis = 0; axis < 3; ++axis) {
            FieldContext::Step step(context, static_cast<std::size_t>(axis));
            ReadValue(json[static_cast<std::size_t>(axis)], read[axis], context);
        }
        value = read;
    }
};

}  // namespace engine::json
