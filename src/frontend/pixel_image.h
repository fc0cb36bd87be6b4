#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/fx/color32.h"

namespace frontend {

// An RGBA picture, 8 bits a channel, rows from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // x from the left, y from the top; both must lie inside.
    engine::Color32 At(int x, int y) const {
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }
};

// Writes the picture as a PNG file; false (logged) when it has no pixels or the file cannot be written.
bool WritePng(const PixelImage& image, const std::filesystem::path& file);
// The PNG file's pixels as RGBA; none (logged) when the file is missing or no readable PNG.
std::optional<PixelImage> ReadPng(const std::filesystem::path& file);

}  // namespace frontend
