/*
 * Tracks whether a texture counts as created and which one is the active target.
 */
#include "engine/render/render_texture.h"

namespace engine {
namespace {

RenderTexture* activeTarget = nullptr;

}  // namespace

RenderTexture::~RenderTexture() {
    // Without this, active() would return a dangling pointer after the target is destroyed.
    if (activeTarget == this) activeTarget = nullptr;
}

bool RenderTexture::Create() {
    created_ = descriptor_.width > 0 && descriptor_.height > 0;
    return created_;
}

void RenderTexture::Release() {
    created_ = false;
}

RenderTexture* RenderTexture::active() {
    return activeTarget;
}

void RenderTexture::SetActive(RenderTexture* texture) {
    activeTarget = texture;
}

}  // namespace engine
