/*
 * Registers each animated component with the world that is current at its construction, copies
 * included, and unregisters it from that same world on destruction.
 */
#include "engine/scene/animated_component.h"

#include "engine/scene/world.h"

namespace engine {

AnimatedComponent::AnimatedComponent() : world_(&World::Current()) {
    world_->animations_.Add(this);
}

AnimatedComponent::AnimatedComponent(const AnimatedComponent& other)
    : Component(other), world_(&World::Current()) {
    world_->animations_.Add(this);
}

AnimatedComponent::~AnimatedComponent() {
    world_->animations_.Remove(this);
}

}  // namespace engine
