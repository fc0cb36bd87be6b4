/*
 * Measures where the shadow lies against the body and the root, then rebuilds its position from
 * the body's x and z and the root's y; CacheOffset must run before Follow.
 */
#include "enemies/unique/blob_shadow_follow.h"

namespace game {

void BlobShadowFollow::CacheOffset(const engine::Transform& root) {
    if (!blobShadow || !visualRoot) return;
    shadowOffset = blobShadow->position() - visualRoot->position();
    shadowHeight = blobShadow->position().y - root.position().y;
}

void BlobShadowFollow::Follow(const engine::Transform& root) const {
    if (!blobShadow || !visualRoot) return;
    const engine::Vector3 body = visualRoot->position();
    blobShadow->SetPosition(
        {body.x + shadowOffset.x, root.position().y + shadowHeight, body.z + shadowOffset.z});
}

}  // namespace game
