#include "frontend/screenshot.h"

#include "frontend/frame_extractor.h"
#include "frontend/software_renderer.h"

namespace frontend {

bool WriteScreenshot(const std::filesystem::path& file, const std::filesystem::path& contentFolder) {
    const std::unique_ptr<SoftwareRenderer> renderer =
        SoftwareRenderer::Create(kScreenshotWidth, kScreenshotHeight);
    if (!renderer) return false;
    FrameExtractor frame(contentFolder);
    renderer->Render(frame.Build(), frame.textures(), {0, 0, 0, 255});
    return WritePng(renderer->ReadPixels(), file);
}

}  // namespace frontend
