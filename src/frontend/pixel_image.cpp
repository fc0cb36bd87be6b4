#include "frontend/pixel_image.h"

#include <stb_image_write.h>

#include "engine/platform/log.h"

namespace frontend {

bool WritePng(const PixelImage& image, const std::filesystem::path& file) {
    const size_t expected = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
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

}  // namespace frontend
