#include "engine/content/component_types.h"

namespace engine {

void ComponentTypes::Register(std::string name, AddFunction add) {
    types_[std::move(name)] = std::move(add);
}

const ComponentTypes::AddFunction* ComponentTypes::Find(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : &found->second;
}

}  // namespace engine
