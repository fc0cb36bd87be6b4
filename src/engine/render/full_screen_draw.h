#pragma once

#include <cstdint>

#include "engine/render/render_pipeline.h"

namespace engine {

// Draws a material over the whole of a render texture, outside any camera (a pass with no source
// picture). Headless, each draw is recorded: how many ran and the last one, so tests can see the target
// and the material. Main thread only.
class FullScreenDraw {
public:
    // Nothing for a null destination.
    static void Blit(RenderTexture* destination, const Material& material, int shaderPass = 0);

    static int64_t drawCount();
    // The last draw; all null before the first.
    static const BlitCommand& lastDraw();
    static void ResetRecord();
};

}  // namespace engine
