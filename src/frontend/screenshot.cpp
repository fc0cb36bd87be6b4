#include "frontend/screenshot.h"

#include "engine/ui/screen.h"
#include "frontend/frame_extractor.h"
#include "frontend/glyph_boxes.h"
#include "frontend/software_renderer.h"
#include "frontend/viewport.h"

namespace frontend {

bool WriteScreenshot(const std::filesystem::path& file, const std::filesystem::path& contentFolder,
                     const std::optional<std::filesystem::path>& glyphBoxes) {
    const std::unique_ptr<SoftwareRenderer> renderer =
        SoftwareRenderer::Create(kScreenshotWidth, kScreenshotHeight);
    if (!renderer) return false;
    FrameExtractor frame(contentFolder);
    const PixelRect letterbox = Letterbox(kScreenshotWidth, kScreenshotHeight, engine::Screen::size());
    frame.SetOutputScale(LetterboxScale(letterbox, engine::Screen::size()));
    const DrawList& list = frame.Build();
    renderer->Render(list, frame.textures(), {0, 0, 0, 255});
    if (!WritePng(renderer->ReadPixels(), file)) return false;
    return !glyphBoxes || WriteGlyphBoxes(GlyphBoxes(list, frame.textures(), letterbox), *glyphBoxes);
}

}  // namespace frontend
