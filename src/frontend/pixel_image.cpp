/*
 * Moves pictures between memory and PNG files through stb, as tightly packed rows of four bytes a
 * pixel, and reports failures by log and return value.
 */
#include "frontend/pixel_image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

#include "engine/platform/log.h"

namespace frontend {

bool WritePng(const PixelImage& image, const std::filesystem::path& file) {
    const size_t expected = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
    // The encoder reads width * height * 4 bytes without knowing the vector's length, so a 2 x 3
    // picture must hold exactly 24.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        engine::Log::Error("Picture {} not written: the image is empty or its pixels do not fit its size",
                           file.string());
        return false;
    }
    if (stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                       image.width * 4) == 0) {
        engine::Log::Error("Picture {} could not be written", file.string());
        return false;
    }
    return true;
}

std::optional<PixelImage> ReadPng(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, so channels, the file's
    // own count, plays no part in the size. The pointer frees stb's buffer on each way out.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(file.string().c_str(), &width, &height, &channels, 4), stbi_image_free);
    if (!pixels || width <= 0 || height <= 0) {
        engine::Log::Error("Picture {} is not a readable PNG ({})", file.string(),
                           stbi_failure_reason() ? stbi_failure_reason() : "unknown reason");
        return std::nullopt;
    }
    PixelImage image{width, height, {}};
    image.rgba.assign(pixels.get(),
                      pixels.get() + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    return image;
}

}  // namespace frontend
