#include "frontend/icon_atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/platform/log.h"

namespace frontend {

namespace {

// The placeholder's disc, as a share of the icon's side.
constexpr float kPlaceholderRadius = 0.35f;

// The icon's coverage (alpha) at side x side pixels; none when SDL_image cannot read it.
std::optional<std::vector<uint8_t>> RasteriseIconSvg(const std::string& svg, int side) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (source == nullptr) return std::nullopt;
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(source, side, side);
    SDL_RWclose(source);
    if (drawn == nullptr) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (rgba == nullptr) return std::nullopt;
    std::vector<uint8_t> coverage(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
    const int width = std::min(rgba->w, side);
    const int height = std::min(rgba->h, side);
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            coverage[static_cast<size_t>(y * side + x)] =
                pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch) +
                       static_cast<size_t>(x) * 4 + 3];
    SDL_FreeSurface(rgba);
    return coverage;
}

// A disc in the middle, its edge smoothed over one pixel.
std::vector<uint8_t> PlaceholderCoverage(int side) {
    std::vector<uint8_t> coverage(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
    const float center = static_cast<float>(side) / 2.0f;
    const float radius = static_cast<float>(side) * kPlaceholderRadius;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5f - center, static_cast<float>(y) + 0.5f - center);
            const float inside = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
            coverage[static_cast<size_t>(y * side + x)] = static_cast<uint8_t>(std::lround(inside * 255.0f));
        }
    return coverage;
}

struct AtlasCellPlan {
    std::string icon;  // empty for the placeholder
    std::vector<uint8_t> coverage;
};

}  // namespace

PixelImage DilateCoverage(const PixelImage& image, int radius) {
    PixelImage grown = image;
    if (radius <= 0 || image.width <= 0 || image.height <= 0) return grown;
    const auto alphaAt = [width = image.width](int x, int y) {
        return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3;
    };
    // Rows, then columns: a square neighbourhood in two passes.
    PixelImage across = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t most = 0;
            for (int dx = std::max(0, x - radius); dx <= std::min(image.width - 1, x + radius); ++dx)
                most = std::max(most, image.rgba[alphaAt(dx, y)]);
            across.rgba[alphaAt(x, y)] = most;
        }
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t most = 0;
            for (int dy = std::max(0, y - radius); dy <= std::min(image.height - 1, y + radius); ++dy)
                most = std::max(most, across.rgba[alphaAt(x, dy)]);
            grown.rgba[alphaAt(x, y)] = most;
        }
    for (size_t i = 0; i < grown.rgba.size(); i += 4)
        grown.rgba[i] = grown.rgba[i + 1] = grown.rgba[i + 2] = 255;
    return grown;
}

IconAtlas::IconAtlas(const IconArt& art, const IconSet& set, TextureStore& textures) : art_(art) {
    for (const auto& [className, size] : art.sizeClasses()) {
        // Each icon once per class, in name order: the same content gives the same atlas.
        std::vector<AtlasCellPlan> cells;
        cells.push_back({{}, PlaceholderCoverage(size.pixels)});
        std::map<std::string, size_t, std::less<>> cellOfIcon;
        for (const auto& [id, entry] : art.entries()) {
            if (entry.sizeClass != className || cellOfIcon.contains(entry.icon)) continue;
            const std::optional<std::string> svg = set.Svg(entry.icon);
            std::optional<std::vector<uint8_t>> coverage;
            if (svg) coverage = RasteriseIconSvg(*svg, size.pixels);
            if (!coverage) {
                engine::Log::Error("Icon \"{}\" is {}; the sprites naming it draw as placeholders",
                                   entry.icon, svg ? "not readable as SVG" : "not in the icon set");
                continue;
            }
            cellOfIcon.emplace(entry.icon, cells.size());
            cells.push_back({entry.icon, std::move(*coverage)});
        }

        const int margin =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(size.pixels) * kOutlineShare)));
        const int cell = size.pixels + 2 * margin;
        const auto perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cells.size()))));
        const int rows = (static_cast<int>(cells.size()) + perRow - 1) / perRow;
        PixelImage fills;
        fills.width = perRow * cell;
        fills.height = rows * cell;
        fills.rgba.assign(static_cast<size_t>(fills.width) * static_cast<size_t>(fills.height) * 4, 0);
        for (size_t i = 0; i < cells.size(); ++i) {
            const int left = static_cast<int>(i) % perRow * cell + margin;
            const int top = static_cast<int>(i) / perRow * cell + margin;
            for (int y = 0; y < size.pixels; ++y)
                for (int x = 0; x < size.pixels; ++x) {
                    uint8_t* pixel =
                        fills.rgba.data() + (static_cast<size_t>(top + y) * static_cast<size_t>(fills.width) +
                                             static_cast<size_t>(left + x)) *
                                                4;
                    pixel[0] = pixel[1] = pixel[2] = 255;
                    pixel[3] = cells[i].coverage[static_cast<size_t>(y * size.pixels + x)];
                }
        }
        // The outlines sit in a second atlas of the same layout, side by side with the fills in one
        // texture.
        const PixelImage outlines = DilateCoverage(fills, std::max(1, margin - 1));
        PixelImage both;
        both.width = fills.width * 2;
        both.height = fills.height;
        both.rgba.resize(static_cast<size_t>(both.width) * static_cast<size_t>(both.height) * 4);
        const size_t rowBytes = static_cast<size_t>(fills.width) * 4;
        for (int y = 0; y < fills.height; ++y) {
            std::copy_n(fills.rgba.data() + static_cast<size_t>(y) * rowBytes, rowBytes,
                        both.rgba.data() + static_cast<size_t>(y) * rowBytes * 2);
            std::copy_n(outlines.rgba.data() + static_cast<size_t>(y) * rowBytes, rowBytes,
                        both.rgba.data() + static_cast<size_t>(y) * rowBytes * 2 + rowBytes);
        }
        const TextureId texture = textures.Add(std::move(both));

        const engine::Vector2 atlasSize{static_cast<float>(fills.width * 2),
                                        static_cast<float>(fills.height)};
        const auto frameOf = [&](size_t index, engine::Color32 tint, engine::Color32 outline, float heading) {
            const engine::Vector2 corner{static_cast<float>(static_cast<int>(index) % perRow * cell),
                                         static_cast<float>(static_cast<int>(index) / perRow * cell)};
            const engine::Vector2 side{static_cast<float>(cell)};
            const engine::Vector2 inset{static_cast<float>(margin)};
            const engine::Vector2 shift{static_cast<float>(fills.width), 0.0f};
            IconFrame frame;
            frame.texture = texture;
            frame.iconMin = (corner + inset) / atlasSize;
            frame.iconMax = (corner + side - inset) / atlasSize;
            frame.outlineMin = (corner + shift) / atlasSize;
            frame.outlineMax = (corner + shift + side) / atlasSize;
            frame.cellScale = static_cast<float>(cell) / static_cast<float>(size.pixels);
            frame.tint = tint;
            frame.outline = outline;
            frame.worldHeight = size.worldHeight;
            frame.headingDegrees = heading;
            return frame;
        };
        placeholders_.emplace(className, frameOf(0, art.placeholder(), art.outline(), 0.0f));
        for (const auto& [id, entry] : art.entries()) {
            if (entry.sizeClass != className) continue;
            const auto found = cellOfIcon.find(entry.icon);
            if (found == cellOfIcon.end()) continue;
            frames_.emplace(id, frameOf(found->second, entry.tint, entry.outline.value_or(art.outline()),
                                        entry.headingDegrees));
        }
    }
}

const IconFrame* IconAtlas::Find(std::string_view id) const {
    const auto found = frames_.find(id);
    return found != frames_.end() ? &found->second : nullptr;
}

const IconFrame* IconAtlas::Placeholder(std::string_view sizeClass) const {
    const auto found = placeholders_.find(sizeClass);
    return found != placeholders_.end() ? &found->second : nullptr;
}

void IconAtlas::WarnMissing(std::string_view id) {
    if (warned_.contains(id)) return;
    warned_.emplace(id);
    engine::Log::Warning("Sprite \"{}\" has no icon art; it draws as a placeholder", id);
}

const IconFrame* IconAtlas::Frame(std::string_view id, std::string_view sizeClass) {
    if (const IconFrame* own = Find(id)) return own;
    WarnMissing(id);
    if (const IconArtEntry* entry = art_.Find(id)) sizeClass = entry->sizeClass;
    if (const IconFrame* placeholder = Placeholder(sizeClass)) return placeholder;
    return placeholders_.empty() ? nullptr : &placeholders_.begin()->second;
}

}  // namespace frontend
