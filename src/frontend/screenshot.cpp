#include "frontend/screenshot.h"

#include "engine/ui/screen.h"
#include "frontend/frame_extractor.h"
#include "frontend/software_renderer.h"
#include "frontend/viewport.h"

namespace frontend {

bool WriteScreenshot(const std::filesystem::path& file, const std::filesystem::path& contentFolder) {
    const std::unique_ptr<SoftwareRenderer> renderer =
        SoftwareRenderer::Create(kScreenshotWidth, kScreenshotHeight);
    if (!renderer) return false;
    FrameExtractor frame(contentFolder);
    frame.SetOutputScale(LetterboxScale(
        Letterbox(kScreenshotWidth, kScreenshotHeight, engine::Screen::size()), engine::Screen::size()));
    renderer->Render(frame.Build(), frame.textures(), {0, 0, 0, 255});
    return WritePng(renderer->ReadPixels(), file);
}

}  // namespace frontend
