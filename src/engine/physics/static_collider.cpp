/*
 * Keeps the shared list of enabled static colliders in step with their enable, disable and
 * destruction.
 */
#include "engine/physics/static_collider.h"

#include <algorithm>

namespace engine {

StaticCollider::~StaticCollider() {
    // The list holds raw pointers, so an entry left behind here would dangle.
    Unlist();
}

void StaticCollider::OnEnable() {
    // The search keeps a repeated enable from listing a collider twice.
    if (std::find(enabled.begin(), enabled.end(), this) == enabled.end()) enabled.push_back(this);
}

void StaticCollider::OnDisable() {
    Unlist();
}

void StaticCollider::Unlist() {
    std::erase(enabled, this);
}

}  // namespace engine
