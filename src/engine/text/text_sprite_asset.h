#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/math.h"

namespace engine {

// One named picture of an inline sprite atlas; its rectangle is in the atlas texture's pixels, rows from
// the top, atlasMin at the top-left corner.
struct TextSprite {
    std::string name;
    Vector2 atlasMin{0.0f};
    Vector2 atlasMax{0.0f};
};

// The atlas of the icons label markup draws inline (<sprite name="x">). A sprite is drawn as tall as the
// line's ascent, as wide as its aspect gives, and advances the pen by that width.
struct TextSpriteAsset {
    std::string name;
    // The texture the front end samples for the sprites.
    std::string texture;
    std::vector<TextSprite> sprites;

    // The sprite of that name (exact), or nullptr.
    const TextSprite* Find(std::string_view spriteName) const {
        for (const TextSprite& sprite : sprites) {
            if (sprite.name == spriteName) return &sprite;
        }
        return nullptr;
    }
};

}  // namespace engine
