#pragma once

#include <filesystem>
#include <optional>

namespace frontend {

// The picture size of a screenshot: the portrait window's, showing the 1080 x 1920 reference layout.
inline constexpr int kScreenshotWidth = 540;
inline constexpr int kScreenshotHeight = 960;

// What a screenshot may write beside its picture: the output pixels of each glyph it drew
// (WriteGlyphBoxes), and the UI report of its frame (WriteUiReport).
struct ScreenshotExtras {
    std::optional<std::filesystem::path> glyphBoxes;
    std::optional<std::filesystem::path> uiReport;
};

// Draws the frame as the game stands now with the software renderer and writes it as a PNG, with the
// extras asked for; no display is needed. False (logged) when the picture or an extra could not be drawn
// or written. Main thread, under a host.
bool WriteScreenshot(const std::filesystem::path& file, const std::filesystem::path& contentFolder,
                     const ScreenshotExtras& extras = {});

}  // namespace frontend
