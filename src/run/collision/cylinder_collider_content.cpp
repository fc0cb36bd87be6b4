/*
 * Registers the collider type twice under one name: first from its described fields alone, then
 * with an add step that wraps the first one and checks the sizes it has just filled in.
 */
#include "run/collision/cylinder_collider_content.h"

#include <fmt/format.h>

#include <utility>

#include "run/collision/custom_cylinder_collider.h"

namespace game {

namespace {

constexpr const char* kCylinderColliderTypeName = "CustomCylinderCollider";

void RefuseColliderSizeOutOfRange(const char* field, float value, engine::json::FieldContext& context) {
    // Written as a test for the good range, so a NaN, which fails both comparisons, is refused
    // too; 100 passes and 0 does not.
    if (value > 0.0f && value <= kMaxContentColliderSize) return;
    engine::json::FieldContext::Step step(context, field);
    context.Fail(fmt::format("{} is outside (0, {}]", value, kMaxContentColliderSize));
}

}  // namespace

void RegisterCylinderColliderContent(engine::ComponentTypes& types) {
    types.Register<CustomCylinderCollider>(kCylinderColliderTypeName);
    // A copy, so the wrapper below holds the first add function itself and does not depend on the
    // entry it replaces.
    const engine::ComponentTypes::Type described = *types.Find(kCylinderColliderTypeName);
    types.Register(
        kCylinderColliderTypeName,
        [add = described.add](engine::GameObject& object, const nlohmann::json& fields,
                              engine::json::FieldContext& context) {
            engine::Component* component = add(object, fields, context);
            const auto& collider = static_cast<const CustomCylinderCollider&>(*component);
            RefuseColliderSizeOutOfRange("radius", collider.radius, context);
            RefuseColliderSizeOutOfRange("height", collider.height, context);
            return component;
        },
        described.resolveLinks);
}

}  // namespace game
