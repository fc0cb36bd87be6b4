/*
 * Holds component types in a map by name; a later registration under a taken name replaces the
 * earlier one.
 */
#include "engine/content/component_types.h"

namespace engine {

void ComponentTypes::Register(std::string name, AddFunction add, ResolveFunction resolveLinks) {
    // carriedBy stays null here, so IsCarriedBy answers false for such a type whatever the object
    // holds.
    Register(std::move(name), Type{std::move(add), resolveLinks});
}

void ComponentTypes::Register(std::string name, Type type) {
    types_[std::move(name)] = std::move(type);
}

const ComponentTypes::Type* ComponentTypes::Find(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : &found->second;
}

bool ComponentTypes::IsCarriedBy(std::string_view name, const GameObject& object) const {
    const Type* type = Find(name);
    return type != nullptr && type->carriedBy != nullptr && type->carriedBy(object);
}

}  // namespace engine
