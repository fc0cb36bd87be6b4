/*
 * Measures pictures for the frontend tests: it finds and counts pixels by colour, compares two
 * pictures, scales one down and maps screen points into picture pixels. Colour matching goes
 * through one tolerance test on red, green and blue, which the patch search and the comparison
 * share. Draw supplies pictures to measure by rendering a draw list in software. The functions
 * keep no state between calls.
 */
#include "frontend/picture_probe.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "frontend/software_renderer.h"

namespace frontend::testing {

// The tolerance holds for each channel separately and includes its limit: with 8, a channel of 247
// matches 255 and 246 does not.
bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Scans row by row and flood-fills from each matching pixel not yet seen. Patches come back in the
// order in which the scan meets them, not by size, so a caller that wants the largest has to pick
// it. A picture without a match gives an empty list.
std::vector<Blob> FindBlobs(const PixelImage& picture, engine::Color32 color, int tolerance) {
    std::vector<char> seen(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height), 0);
    std::vector<Blob> blobs;
    std::vector<std::pair<int, int>> stack;
    const auto index = [&picture](int x, int y) {
        return static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x);
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (seen[index(x, y)] || !Near(picture.At(x, y), color, tolerance)) continue;
            Blob blob{0, {0, 0}, {x, y, 0, 0}};
            int maxX = x;
            int maxY = y;
            engine::Vector2 sum{0.0f};
            // An explicit stack instead of recursion, so a patch that covers the whole picture
            // cannot exhaust the call stack.
            stack.assign(1, {x, y});
            seen[index(x, y)] = 1;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                ++blob.pixels;
                sum += engine::Vector2{static_cast<float>(px), static_cast<float>(py)};
                blob.bounds.x = std::min(blob.bounds.x, px);
                blob.bounds.y = std::min(blob.bounds.y, py);
                maxX = std::max(maxX, px);
                maxY = std::max(maxY, py);
                const std::pair<int, int> next[] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
                for (const auto& [nx, ny] : next) {
                    if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) continue;
                    // Compared with the wanted colour, not with the neighbouring pixel, so a
                    // gradient cannot lead the patch away from that colour.
                    if (seen[index(nx, ny)] || !Near(picture.At(nx, ny), color, tolerance)) continue;
                    // Marked when pushed, not when popped: otherwise two neighbours could push the
                    // same pixel, and it would count twice in the size and the centre.
                    seen[index(nx, ny)] = 1;
                    stack.emplace_back(nx, ny);
                }
            }
            // The mean of the pixel indices: a row at x 3, 4 and 5 has its centre at 4. The patch
            // holds at least its starting pixel, so this never divides by zero.
            blob.center = sum / static_cast<float>(blob.pixels);
            // Both ends are inclusive, hence the 1: x 3 to 5 is 3 wide, and a single pixel is 1
            // wide.
            blob.bounds.width = maxX - blob.bounds.x + 1;
            blob.bounds.height = maxY - blob.bounds.y + 1;
            blobs.push_back(blob);
        }
    }
    return blobs;
}

int CountPixels(const PixelImage& picture, PixelRect area, const std::function<bool(engine::Color32)>& test) {
    int count = 0;
    // The area is cut to the picture, so it may reach past the edges: x -5 with a width of 10
    // counts columns 0 to 4.
    for (int y = std::max(0, area.y); y < std::min(picture.height, area.y + area.height); ++y)
        for (int x = std::max(0, area.x); x < std::min(picture.width, area.x + area.width); ++x)
            count += test(picture.At(x, y)) ? 1 : 0;
    return count;
}

// Scales the point into the letterboxed view and turns y over, as picture rows run from the top.
// For a 1080 x 1920 screen in a 1000 x 960 picture the view is 540 x 960 at x 230, so the top
// centre (540, 1920) lands at (500, 0).
engine::Vector2 ToPicture(engine::Vector2 screenPoint, engine::Vector2 screenSize, int width, int height) {
    const PixelRect view = Letterbox(width, height, screenSize);
    return {static_cast<float>(view.x) + screenPoint.x * static_cast<float>(view.width) / screenSize.x,
            static_cast<float>(view.y) +
                (screenSize.y - screenPoint.y) * static_cast<float>(view.height) / screenSize.y};
}

PixelImage Shrink(const PixelImage& picture, int factor) {
    // The factor must be at least 1. Whole blocks only: a width of 10 with a factor of 4 gives 2
    // pixels, and the last 2 columns are dropped.
    PixelImage small{picture.width / factor, picture.height / factor, {}};
    small.rgba.resize(static_cast<size_t>(small.width) * static_cast<size_t>(small.height) * 4);
    const int area = factor * factor;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const engine::Color32 pixel = picture.At(x * factor + dx, y * factor + dy);
                    sum[0] += pixel.r;
                    sum[1] += pixel.g;
                    sum[2] += pixel.b;
                }
            }
            uint8_t* out = &small.rgba[(static_cast<size_t>(y) * static_cast<size_t>(small.width) +
                                        static_cast<size_t>(x)) *
                                       4];
            // The integer division rounds the mean down.
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = static_cast<uint8_t>(sum[channel] / area);
            out[3] = 255;
        }
    }
    return small;
}

int CountDifferentPixels(const PixelImage& a, const PixelImage& b, int tolerance) {
    // Pictures of different sizes have no pixel-to-pixel match, so the larger area is returned
    // instead of reading one picture past its edge.
    if (a.width != b.width || a.height != b.height) return std::max(a.width * a.height, b.width * b.height);
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) count += Near(a.At(x, y), b.At(x, y), tolerance) ? 0 : 1;
    return count;
}

PixelImage Draw(const DrawList& list, const TextureStore& textures, int width, int height) {
    const std::unique_ptr<SoftwareRenderer> renderer = SoftwareRenderer::Create(width, height);
    EXPECT_NE(renderer, nullptr);
    // The failed expectation above does not stop the function, so this return keeps the null
    // renderer from being used. The caller then gets an empty picture.
    if (!renderer) return {};
    renderer->Render(list, textures, {0, 0, 0, 255});
    return renderer->ReadPixels();
}

}  // namespace frontend::testing
