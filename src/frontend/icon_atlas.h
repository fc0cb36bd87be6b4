#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/color32.h"
#include "engine/platform/math.h"
#include "frontend/draw_list.h"
#include "frontend/icon_art.h"
#include "frontend/icon_set.h"
#include "frontend/pixel_image.h"
#include "frontend/texture_store.h"

namespace frontend {

// The icon baked at one side in pixels: its cell's windows in that side's atlas. Drawn with the cell over
// exactly cellPixels output pixels, the picture is copied unscaled.
struct IconStep {
    TextureId texture = kNoTexture;
    int pixels = 0;
    int cellPixels = 0;
    engine::Vector2 iconMin{0.0f};
    engine::Vector2 iconMax{0.0f};
    engine::Vector2 outlineMin{0.0f};
    engine::Vector2 outlineMax{0.0f};
};

// Where a sprite id's picture lies in its atlas, as texture coordinates (0..1, rows from the top): the
// icon's own square and its cell, which adds a margin all round for the outline. Both pictures are white
// with coverage for alpha, tinted by the vertex colour.
struct IconFrame {
    TextureId texture = kNoTexture;
    engine::Vector2 iconMin{0.0f};
    engine::Vector2 iconMax{0.0f};
    // The outline's silhouette: a cell of the same size beside the icon's.
    engine::Vector2 outlineMin{0.0f};
    engine::Vector2 outlineMax{0.0f};
    // The cell's side over the icon's: a quad over the whole cell is this much larger than the icon.
    float cellScale = 1.0f;
    engine::Color32 tint;
    engine::Color32 outline;
    // How tall it stands in the arena, and where its art points (degrees from the screen's right).
    float worldHeight = 1.0f;
    float headingDegrees = 0.0f;
    // Every side the icon is baked at, largest (the class's, the windows above) first.
    std::vector<IconStep> steps;

    // The baked side nearest to an icon of that many output pixels; nullptr without steps.
    const IconStep* StepFor(float pixels) const;
};

// Every icon the art names, rasterised once (SDL_image's SVG loader) into one atlas per size class and
// side: the class's side and smaller ones a step apart, so a body of any size on the screen is drawn from a
// picture of its own size, never scaled. Uploaded through the texture store, so the window and the software
// picture draw the same pixels. No frame rasterises. Main thread only.
class IconAtlas {
public:
    // The store must outlive the atlas. An icon the set lacks, or one that does not rasterise, is logged
    // and drawn as its size class's placeholder (a disc).
    IconAtlas(const IconArt& art, const IconSet& set, TextureStore& textures);
    IconAtlas(const IconAtlas&) = delete;
    IconAtlas& operator=(const IconAtlas&) = delete;

    // The id's frame; an id the art lacks, or whose icon is not drawn, gets the placeholder of the size
    // class (the art's first class when it lacks that one too), with one warning per id for the life of
    // the atlas. nullptr only when the art has no size class at all.
    const IconFrame* Frame(std::string_view id, std::string_view sizeClass);
    // Logs that the id has no art, once for the life of the atlas.
    void WarnMissing(std::string_view id);
    // The id's own frame, nullptr when it draws as a placeholder; never logs.
    const IconFrame* Find(std::string_view id) const;
    // The placeholder of a size class; nullptr when the art lacks the class.
    const IconFrame* Placeholder(std::string_view sizeClass) const;

    // The margin around an icon in its cell, for the outline: a share of the class's side.
    static constexpr float kOutlineShare = 0.06f;
    // Each baked side is the one before times this, down to the smallest.
    static constexpr float kStepShare = 0.84f;
    static constexpr int kSmallestSide = 8;

private:
    const IconArt& art_;
    std::map<std::string, IconFrame, std::less<>> frames_;
    std::map<std::string, IconFrame, std::less<>> placeholders_;
    // Ids already warned about.
    std::set<std::string, std::less<>> warned_;
};

// The picture grown by radius pixels in every direction (a square neighbourhood): each pixel's alpha the
// largest within reach, white. For outlines.
PixelImage DilateCoverage(const PixelImage& image, int radius);

}  // namespace frontend
