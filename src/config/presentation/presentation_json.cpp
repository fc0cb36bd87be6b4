/*
 * Reads colours and offsets from JSON arrays of fixed length, refusing any other shape.
 */
#include "config/presentation/presentation_json.h"

#include <array>
#include <cstddef>

namespace engine::json {

void ValueReader<game::Color>::Read(const nlohmann::json& json, game::Color& color, FieldContext& context) {
    std::array<float, 4> rgba{};
    // Checked before the loop, which indexes the array by position.
    if (!json.is_array() || json.size() != rgba.size()) context.Fail("expected [r, g, b, a]");
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        // Lives for one pass, so a failure inside ReadValue carries the index of its element.
        FieldContext::Step step(context, i);
        ReadValue(json[i], rgba[i], context);
    }
    // Assigned last, so the caller's colour stays as it was until all four components are read.
    color = game::Color(rgba[0], rgba[1], rgba[2], rgba[3]);
}

void ValueReader<engine::Vector3>::Read(const nlohmann::json& json, engine::Vector3& vector,
                                        FieldContext& context) {
    std::array<float, 3> xyz{};
    if (!json.is_array() || json.size() != xyz.size()) context.Fail("expected [x, y, z]");
    for (std::size_t i = 0; i < xyz.size(); ++i) {
        FieldContext::Step step(context, i);
        ReadValue(json[i], xyz[i], context);
    }
    vector = engine::Vector3(xyz[0], xyz[1], xyz[2]);
}

}  // namespace engine::json
