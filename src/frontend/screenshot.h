#pragma once

#include <filesystem>
#include <optional>

namespace frontend {

// The picture size of a screenshot: the portrait window's, showing the 1080 x 1920 reference layout.
inline constexpr int kScreenshotWidth = 540;
inline constexpr int kScreenshotHeight = 960;

// Draws the frame as the game stands now with the software renderer and writes it as a PNG, and with
// glyphBoxes the output pixels of each glyph it drew there (WriteGlyphBoxes); no display is needed. False
// (logged) when the picture or the boxes could not be drawn or written. Main thread, under a host.
bool WriteScreenshot(const std::filesystem::path& file, const std::filesystem::path& contentFolder,
                     const std::optional<std::filesystem::path>& glyphBoxes = std::nullopt);

}  // namespace frontend
