#include "config/presentation/presentation_json.h"

#include <array>

namespace engine::json {

void ValueReader<game::Color>::Read(const nlohmann::json& json, game::Color& color, FieldContext& context) {
    std::array<float, 4> rgba{};
    if (!json.is_array() || json.size() != rgba.size()) context.Fail("expected [r, g, b, a]");
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        FieldContext::Step step(context, i);
        ReadValue(json[i], rgba[i], context);
    }
    color = game::Color(rgba[0], rgba[1], rgba[2], rgba[3]);
}

}  // namespace engine::json
