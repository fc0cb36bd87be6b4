#pragma once

#include <filesystem>

namespace frontend {

// The picture size of a screenshot: the portrait window's, showing the 1080 x 1920 reference layout.
inline constexpr int kScreenshotWidth = 540;
inline constexpr int kScreenshotHeight = 960;

// Draws the frame as the game stands now with the software renderer and writes it as a PNG; no display
// is needed. False (logged) when the picture could not be drawn or written. Main thread, under a host.
bool WriteScreenshot(const std::filesystem::path& file, const std::filesystem::path& contentFolder);

}  // namespace frontend
