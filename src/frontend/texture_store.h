#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/draw_list.h"
#include "frontend/pixel_image.h"

namespace engine {
struct GlyphAtlas;
}

namespace frontend {

// A texture's pixels as the back ends upload them; version rises whenever the pixels change.
struct Texture {
    PixelImage image;
    uint32_t version = 0;
};

// The pictures draw lists point into: glyph atlases of fonts, icon atlases and sprites read from PNG files. A
// back end keeps its own copy of each texture and uploads it again when the version has moved. Main thread
// only.
class TextureStore {
public:
    // Sprites are read from spriteFolder/<name>.png; an empty folder gives no sprite a picture.
    explicit TextureStore(std::filesystem::path spriteFolder = {});

    // The atlas as white with its coverage for alpha, brought up to date when the atlas has changed. An
    // atlas is known by its address: it must outlive the store (fonts the game keeps do).
    TextureId AtlasTexture(const engine::GlyphAtlas& atlas);
    // The sprite's picture, read on its first request; kNoTexture when it has none (a file that is no
    // PNG is logged once).
    TextureId SpriteTexture(std::string_view name);

    // A picture of its own (an icon atlas), kept for the life of the store.
    TextureId Add(PixelImage image);

    // nullptr for kNoTexture and unknown ids.
    const Texture* Find(TextureId id) const;
    // Whether the texture is a font's glyph atlas.
    bool IsGlyphAtlas(TextureId id) const;

private:
    struct AtlasEntry {
        TextureId id = kNoTexture;
        int atlasVersion = -1;
    };

    std::filesystem::path spriteFolder_;
    // By id - 1.
    std::vector<Texture> textures_;
    std::map<const engine::GlyphAtlas*, AtlasEntry> atlases_;
    std::map<std::string, TextureId, std::less<>> sprites_;
};

}  // namespace frontend
