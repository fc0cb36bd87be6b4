#include "engine/content/component_types.h"

namespace engine {

void ComponentTypes::Register(std::string name, AddFunction add, ResolveFunction resolveLinks) {
    types_[std::move(name)] = Type{std::move(add), resolveLinks};
}

const ComponentTypes::Type* ComponentTypes::Find(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : &found->second;
}

}  // namespace engine
