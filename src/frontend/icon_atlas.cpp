/*
 * Turns SVG icons into white coverage pictures, packs them into textures at several sizes and
 * looks up the windows to draw. The constructor does all the baking: for a size class it gathers
 * the distinct icons, bakes them in the same cell order at a falling run of sides, then records
 * frames that point into those textures. A cell's index links these steps, so it has to mean the
 * same icon at all sides. Later lookups change nothing but the set of ids already warned about.
 */
#include "frontend/icon_atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/platform/log.h"

namespace frontend {

namespace {

// The placeholder's disc, as a share of the icon's side.
constexpr float kPlaceholderRadius = 0.35f;

// The icon's coverage (alpha) at side x side pixels; none when SDL_image cannot read it.
std::optional<std::vector<uint8_t>> RasteriseIconSvg(const std::string& svg, int side) {
    // SDL reads the string in place, so svg has to outlive the stream, which it does within this
    // call.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (source == nullptr) return std::nullopt;
    // The loader leaves the stream open, so it is closed here whether or not the drawing
    // succeeded.
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(source, side, side);
    SDL_RWclose(source);
    if (drawn == nullptr) return std::nullopt;
    // This format puts the bytes in the order R, G, B, A on any platform, which is why alpha is
    // read at offset 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (rgba == nullptr) return std::nullopt;
    std::vector<uint8_t> coverage(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
    // The surface may differ from side x side; only the overlap is copied, and coverage beyond it
    // stays 0.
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
            // Measured from pixel centres: a centre right on the radius gets 0.5, stored as 128;
            // half a pixel further in gives 255, half a pixel further out 0.
            const float inside = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
            coverage[static_cast<size_t>(y * side + x)] = static_cast<uint8_t>(std::lround(inside * 255.0f));
        }
    return coverage;
}

struct AtlasCellPlan {
    std::string icon;  // empty for the placeholder
    std::optional<std::string> svg;
};

// One side's atlas: the cells in rows, the fills on the left half of the texture, the outlines in the same
// layout on the right.
struct BakedIconSide {
    TextureId texture = kNoTexture;
    int pixels = 0;
    int perRow = 1;
    // Pixels left on each side of the icon as room for the outline; cell is pixels plus two of
    // these.
    int margin = 0;
    int cell = 0;
    engine::Vector2 atlasSize{1.0f};
};

// cells must not be empty, as perRow is a divisor. Five cells at side 64: margin 4 (3.84 rounded),
// cell 72, three per row in two rows, so the fills are 216 x 144 and the texture 432 x 144.
BakedIconSide BakeIconSide(const std::vector<AtlasCellPlan>& cells, int side, TextureStore& textures) {
    BakedIconSide baked;
    baked.pixels = side;
    baked.margin =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(side) * IconAtlas::kOutlineShare)));
    baked.cell = side + 2 * baked.margin;
    baked.perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cells.size()))));
    const int rows = (static_cast<int>(cells.size()) + baked.perRow - 1) / baked.perRow;
    PixelImage fills;
    fills.width = baked.perRow * baked.cell;
    fills.height = rows * baked.cell;
    fills.rgba.assign(static_cast<size_t>(fills.width) * static_cast<size_t>(fills.height) * 4, 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        std::optional<std::vector<uint8_t>> coverage =
            cells[i].svg ? RasteriseIconSvg(*cells[i].svg, side) : PlaceholderCoverage(side);
        if (!coverage) {
            engine::Log::Error("Icon \"{}\" could not be drawn at {} pixels; it is blank at that size",
                               cells[i].icon, side);
            // The cell keeps its place and stays transparent, so the indices of later cells still
            // hold.
            continue;
        }
        const int left = static_cast<int>(i) % baked.perRow * baked.cell + baked.margin;
        const int top = static_cast<int>(i) / baked.perRow * baked.cell + baked.margin;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                uint8_t* pixel =
                    fills.rgba.data() + (static_cast<size_t>(top + y) * static_cast<size_t>(fills.width) +
                                         static_cast<size_t>(left + x)) *
                                            4;
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = (*coverage)[static_cast<size_t>(y * side + x)];
            }
    }
    // One pixel short of the margin, so that outlines in neighbouring cells keep a gap; a margin
    // of 1 still grows by 1 and just fills it.
    const PixelImage outlines = DilateCoverage(fills, std::max(1, baked.margin - 1));
    PixelImage both;
    both.width = fills.width * 2;
    both.height = fills.height;
    both.rgba.resize(static_cast<size_t>(both.width) * static_cast<size_t>(both.height) * 4);
    const size_t rowBytes = static_cast<size_t>(fills.width) * 4;
    // A row of the texture is a row of fills followed by the same row of outlines, hence the
    // doubled stride.
    for (int y = 0; y < fills.height; ++y) {
        std::copy_n(fills.rgba.data() + static_cast<size_t>(y) * rowBytes, rowBytes,
                    both.rgba.data() + static_cast<size_t>(y) * rowBytes * 2);
        std::copy_n(outlines.rgba.data() + static_cast<size_t>(y) * rowBytes, rowBytes,
                    both.rgba.data() + static_cast<size_t>(y) * rowBytes * 2 + rowBytes);
    }
    baked.atlasSize = {static_cast<float>(both.width), static_cast<float>(both.height)};
    baked.texture = textures.Add(std::move(both));
    return baked;
}

// Follows the layout of BakeIconSide and must change with it. Index 4 with three 72-pixel cells
// per row sits at (72, 72): its icon spans 76 to 140, and its outline cell, 216 to the right,
// spans x 288 to 360.
IconStep StepOfCell(const BakedIconSide& baked, size_t index) {
    const engine::Vector2 corner{static_cast<float>(static_cast<int>(index) % baked.perRow * baked.cell),
                                 static_cast<float>(static_cast<int>(index) / baked.perRow * baked.cell)};
    const engine::Vector2 side{static_cast<float>(baked.cell)};
    const engine::Vector2 inset{static_cast<float>(baked.margin)};
    const engine::Vector2 shift{baked.atlasSize.x / 2, 0.0f};
    return {baked.texture,
            baked.pixels,
            baked.cell,
            (corner + inset) / baked.atlasSize,
            (corner + side - inset) / baked.atlasSize,
            (corner + shift) / baked.atlasSize,
            (corner + shift + side) / baked.atlasSize};
}

// The class's side, then each smaller one a step apart down to the smallest.
std::vector<int> BakedSidesOf(int pixels) {
    // From 64 come 54, 45, 38, 32, 27, 22, 19, 16, 13, 11, 9 and 8. The unrounded side is carried
    // on, so rounding does not drift, and a side that rounds to the one before is skipped. The
    // class's own side is kept even when it is below the smallest.
    std::vector<int> sides{pixels};
    for (float side = static_cast<float>(pixels) * IconAtlas::kStepShare;
         static_cast<int>(std::lround(side)) >= IconAtlas::kSmallestSide; side *= IconAtlas::kStepShare)
        if (static_cast<int>(std::lround(side)) < sides.back())
            sides.push_back(static_cast<int>(std::lround(side)));
    return sides;
}

}  // namespace

PixelImage DilateCoverage(const PixelImage& image, int radius) {
    PixelImage grown = image;
    if (radius <= 0 || image.width <= 0 || image.height <= 0) return grown;
    const auto alphaAt = [width = image.width](int x, int y) {
        return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3;
    };
    // Rows, then columns: a square neighbourhood in two passes.
    PixelImage across = image;
    // Results go to a second image, since reading back grown alpha would spread it past the
    // radius.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t most = 0;
            for (int dx = std::max(0, x - radius); dx <= std::min(image.width - 1, x + radius); ++dx)
                most = std::max(most, image.rgba[alphaAt(dx, y)]);
            across.rgba[alphaAt(x, y)] = most;
        }
    // Reads the row pass, not the original, so corners are reached too: one opaque pixel at radius
    // 3 becomes a 7 x 7 square.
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

// Only a reference to art is kept, and Frame reads it later, so art must outlive the atlas.
IconAtlas::IconAtlas(const IconArt& art, const IconSet& set, TextureStore& textures) : art_(art) {
    for (const auto& [className, size] : art.sizeClasses()) {
        // Each icon once per class, in name order: the same content gives the same atlas.
        std::vector<AtlasCellPlan> cells;
        // Cell 0 is the placeholder, which also means the list is never empty.
        cells.push_back({{}, std::nullopt});
        std::map<std::string, size_t, std::less<>> cellOfIcon;
        for (const auto& [id, entry] : art.entries()) {
            // Sprites sharing an icon share its cell; tint, outline and heading are set per frame.
            if (entry.sizeClass != className || cellOfIcon.contains(entry.icon)) continue;
            std::optional<std::string> svg = set.Svg(entry.icon);
            // A trial drawing at the class's side, its result thrown away: an icon that fails gets
            // no cell, and so its sprites get no frame.
            if (!svg || !RasteriseIconSvg(*svg, size.pixels)) {
                engine::Log::Error("Icon \"{}\" is {}; the sprites naming it draw as placeholders",
                                   entry.icon, svg ? "not readable as SVG" : "not in the icon set");
                continue;
            }
            // Taken before the push, the size is the index the new cell gets.
            cellOfIcon.emplace(entry.icon, cells.size());
            cells.push_back({entry.icon, std::move(svg)});
        }
        std::vector<BakedIconSide> sides;
        for (const int side : BakedSidesOf(size.pixels)) sides.push_back(BakeIconSide(cells, side, textures));

        const auto frameOf = [&](size_t index, engine::Color32 tint, engine::Color32 outline, float heading) {
            IconFrame frame;
            for (const BakedIconSide& side : sides) frame.steps.push_back(StepOfCell(side, index));
            const IconStep& largest = frame.steps.front();
            frame.texture = largest.texture;
            frame.iconMin = largest.iconMin;
            frame.iconMax = largest.iconMax;
            frame.outlineMin = largest.outlineMin;
            frame.outlineMax = largest.outlineMax;
            // A 64-pixel icon in a 72-pixel cell gives 1.125.
            frame.cellScale = static_cast<float>(largest.cellPixels) / static_cast<float>(largest.pixels);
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

// Compares ratios through their logarithms: for 59 pixels, 64 (ratio 1.085) beats 54 (1.093)
// although both are 5 away. Sizes below 1 count as 1, which keeps the logarithm finite. On an
// exact tie the earlier, larger step stays.
const IconStep* IconFrame::StepFor(float pixels) const {
    const IconStep* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const IconStep& step : steps) {
        // Nearest by ratio: a step apart looks the same in either direction.
        const float apart = std::abs(std::log(static_cast<float>(step.pixels) / std::max(pixels, 1.0f)));
        if (apart < best) {
            best = apart;
            nearest = &step;
        }
    }
    return nearest;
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

// A miss in Find means either that the art has no entry or that its icon failed to draw. In the
// second case the entry's own class overrides the caller's, so the disc stands as tall as the
// sprite would. Returned pointers stay valid for the atlas's life, as the frame maps do not change
// after construction.
const IconFrame* IconAtlas::Frame(std::string_view id, std::string_view sizeClass) {
    if (const IconFrame* own = Find(id)) return own;
    WarnMissing(id);
    if (const IconArtEntry* entry = art_.Find(id)) sizeClass = entry->sizeClass;
    if (const IconFrame* placeholder = Placeholder(sizeClass)) return placeholder;
    return placeholders_.empty() ? nullptr : &placeholders_.begin()->second;
}

}  // namespace frontend
