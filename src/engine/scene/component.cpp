/*
 * Reads a component's name from its owner, empty while unattached, and clones through copy_,
 * giving null without one.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"

namespace engine {

const std::string& Component::name() const {
    static const std::string kNone;
    return gameObject_ ? gameObject_->name() : kNone;
}

std::unique_ptr<Component> Component::Clone() const {
    return copy_ ? copy_(*this) : nullptr;
}

}  // namespace engine
