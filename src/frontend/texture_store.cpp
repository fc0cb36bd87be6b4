/*
 * Hands out texture ids for added pictures, glyph atlases and sprites, all held in one vector that
 * only grows. Atlases and sprites each have a map from their key to an id, so repeated requests
 * reuse the same texture. Only atlas textures change after they are added, and each change raises
 * their version.
 */
#include "frontend/texture_store.h"

#include <algorithm>
#include <optional>

#include "engine/platform/log.h"
#include "engine/text/font.h"

namespace frontend {

namespace {

// Only plain names and sub-folders of the sprite folder: no absolute paths, no way up.
bool IsSafeSpriteName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    const std::filesystem::path path{name};
    // Compared part by part: "a/../b" is refused, while "a..b" is an ordinary name.
    return std::none_of(path.begin(), path.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

TextureStore::TextureStore(std::filesystem::path spriteFolder) : spriteFolder_(std::move(spriteFolder)) {}

TextureId TextureStore::Add(PixelImage image) {
    // The id is the position plus one, so the first picture gets 1. Growing the vector may move
    // its elements, so a pointer from Find must not be kept across a call that can add a texture.
    textures_.push_back({std::move(image), 1});
    return static_cast<TextureId>(textures_.size());
}

TextureId TextureStore::AtlasTexture(const engine::GlyphAtlas& atlas) {
    AtlasEntry& entry = atlases_[&atlas];
    if (entry.id == kNoTexture) entry.id = Add({});
    // A new entry starts at version -1, so an atlas still at version 0 is filled on its first
    // request.
    if (entry.atlasVersion == atlas.version) return entry.id;
    entry.atlasVersion = atlas.version;
    // Taken only after the Add above, which could have moved the vector's elements.
    Texture& texture = textures_[entry.id - 1];
    ++texture.version;
    // Negative sizes count as 0; cast directly they would become huge.
    const size_t expected =
        static_cast<size_t>(std::max(atlas.width, 0)) * static_cast<size_t>(std::max(atlas.height, 0));
    // The entry already carries this atlas version, so the error is logged once per version. The
    // emptied image keeps its id and its raised version.
    if (atlas.pixels.size() != expected || expected == 0) {
        engine::Log::Error("A glyph atlas of {} x {} holds {} pixels; its glyphs are not drawn", atlas.width,
                           atlas.height, atlas.pixels.size());
        texture.image = {};
        return entry.id;
    }
    texture.image.width = atlas.width;
    texture.image.height = atlas.height;
    texture.image.rgba.resize(atlas.pixels.size() * 4);
    for (size_t i = 0; i < atlas.pixels.size(); ++i) {
        uint8_t* pixel = texture.image.rgba.data() + i * 4;
        pixel[0] = pixel[1] = pixel[2] = 255;
        pixel[3] = atlas.pixels[i];
    }
    return entry.id;
}

TextureId TextureStore::SpriteTexture(std::string_view name) {
    if (spriteFolder_.empty() || !IsSafeSpriteName(name)) return kNoTexture;
    // Failed lookups are remembered as kNoTexture as well, so a file that appears later is not
    // picked up.
    if (auto known = sprites_.find(name); known != sprites_.end()) return known->second;
    TextureId id = kNoTexture;
    const std::filesystem::path file = spriteFolder_ / (std::string(name) + ".png");
    std::error_code error;
    // The error_code overload reports trouble as false instead of throwing, and a missing file
    // goes unlogged.
    if (std::filesystem::is_regular_file(file, error)) {
        if (std::optional<PixelImage> image = ReadPng(file)) {
            id = Add(std::move(*image));
        } else {
            engine::Log::Error("Sprite {} is drawn as a placeholder", file.string());
        }
    }
    sprites_.emplace(std::string(name), id);
    return id;
}

const Texture* TextureStore::Find(TextureId id) const {
    if (id == kNoTexture || id > textures_.size()) return nullptr;
    return &textures_[id - 1];
}

bool TextureStore::IsGlyphAtlas(TextureId id) const {
    return id != kNoTexture && std::any_of(atlases_.begin(), atlases_.end(),
                                           [id](const auto& atlas) { return atlas.second.id == id; });
}

}  // namespace frontend
