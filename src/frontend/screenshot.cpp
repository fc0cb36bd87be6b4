/*
 * Builds one frame from the current game state, renders it in memory and writes the picture, then
 * the extras one after the other, stopping at the first failure.
 */
#include "frontend/screenshot.h"

#include "engine/ui/screen.h"
#include "engine/ui/ui_draw_state.h"
#include "frontend/frame_extractor.h"
#include "frontend/glyph_boxes.h"
#include "frontend/software_renderer.h"
#include "frontend/ui_report.h"
#include "frontend/viewport.h"

namespace frontend {

bool WriteScreenshot(const std::filesystem::path& file, const std::filesystem::path& contentFolder,
                     const ScreenshotExtras& extras) {
    const std::unique_ptr<SoftwareRenderer> renderer =
        SoftwareRenderer::Create(kScreenshotWidth, kScreenshotHeight);
    if (!renderer) return false;
    FrameExtractor frame(contentFolder);
    const PixelRect letterbox = Letterbox(kScreenshotWidth, kScreenshotHeight, engine::Screen::size());
    // The scale is given before Build, so that the frame is made for this picture's size.
    frame.SetOutputScale(LetterboxScale(letterbox, engine::Screen::size()));
    const DrawList& list = frame.Build();
    renderer->Render(list, frame.textures(), {0, 0, 0, 255});
    if (!WritePng(renderer->ReadPixels(), file)) return false;
    // The boxes come from the same list and textures as the picture. A failure here leaves the
    // picture on disk and skips the report.
    if (extras.glyphBoxes &&
        !WriteGlyphBoxes(GlyphBoxes(list, frame.textures(), letterbox), *extras.glyphBoxes))
        return false;
    return !extras.uiReport ||
           WriteUiReport(CaptureUiReport(engine::UiDrawState::Capture(), kScreenshotWidth, kScreenshotHeight),
                         *extras.uiReport);
}

}  // namespace frontend
