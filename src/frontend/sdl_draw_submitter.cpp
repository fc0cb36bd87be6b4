#include "frontend/sdl_draw_submitter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"

namespace frontend {

namespace {

// The clip rectangle in output pixels, within the viewport; empty when nothing of it shows.
SDL_Rect ClipInOutput(const std::optional<engine::Rect>& clip, PixelRect viewport, engine::Vector2 scale,
                      float screenHeight) {
    int left = viewport.x;
    int top = viewport.y;
    int right = viewport.x + viewport.width;
    int bottom = viewport.y + viewport.height;
    if (clip) {
        left = std::max(left, viewport.x + static_cast<int>(std::lround(clip->x * scale.x)));
        right =
            std::min(right, viewport.x + static_cast<int>(std::lround((clip->x + clip->width) * scale.x)));
        top = std::max(top, viewport.y + static_cast<int>(
                                             std::lround((screenHeight - clip->y - clip->height) * scale.y)));
        bottom =
            std::min(bottom, viewport.y + static_cast<int>(std::lround((screenHeight - clip->y) * scale.y)));
    }
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

SdlDrawSubmitter::SdlDrawSubmitter(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlDrawSubmitter::~SdlDrawSubmitter() {
    for (const Uploaded& uploaded : uploaded_)
        if (uploaded.texture != nullptr) SDL_DestroyTexture(uploaded.texture);
}

SDL_Texture* SdlDrawSubmitter::Upload(TextureId id, const TextureStore& textures) {
    const Texture* source = textures.Find(id);
    if (source == nullptr || source->image.width <= 0 || source->image.height <= 0) return nullptr;
    // SDL reads width x height pixels: fewer would be read past their end.
    const size_t pixels =
        static_cast<size_t>(source->image.width) * static_cast<size_t>(source->image.height);
    if (source->image.rgba.size() != pixels * 4) return nullptr;
    if (uploaded_.size() < id) uploaded_.resize(id);
    Uploaded& uploaded = uploaded_[id - 1];
    if (uploaded.version == source->version) return uploaded.texture;
    uploaded.version = source->version;
    if (uploaded.texture == nullptr || uploaded.width != source->image.width ||
        uploaded.height != source->image.height) {
        if (uploaded.texture != nullptr) SDL_DestroyTexture(uploaded.texture);
        uploaded.width = source->image.width;
        uploaded.height = source->image.height;
        uploaded.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             uploaded.width, uploaded.height);
        if (uploaded.texture == nullptr) {
            engine::Log::Error("Texture {} ({} x {}) could not be made: {}; its triangles are not drawn", id,
                               uploaded.width, uploaded.height, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(uploaded.texture, SDL_BLENDMODE_BLEND);
        // Glyphs and icons are drawn near their atlas size: sampled linearly, a thin stroke the
        // nearest texel would skip still shows.
        SDL_SetTextureScaleMode(uploaded.texture, SDL_ScaleModeLinear);
    }
    if (SDL_UpdateTexture(uploaded.texture, nullptr, source->image.rgba.data(), uploaded.width * 4) != 0)
        engine::Log::Error("Texture {} could not be uploaded: {}", id, SDL_GetError());
    return uploaded.texture;
}

void SdlDrawSubmitter::Submit(const DrawList& list, const TextureStore& textures, PixelRect viewport) {
    const engine::Vector2 screen = list.screenSize();
    if (viewport.width <= 0 || viewport.height <= 0 || !(screen.x > 0) || !(screen.y > 0)) return;
    const engine::Vector2 scale{static_cast<float>(viewport.width) / screen.x,
                                static_cast<float>(viewport.height) / screen.y};

    vertices_.resize(list.vertices().size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const DrawVertex& vertex = list.vertices()[i];
        vertices_[i] = {{static_cast<float>(viewport.x) + vertex.position.x * scale.x,
                         static_cast<float>(viewport.y) + (screen.y - vertex.position.y) * scale.y},
                        {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                        {vertex.uv.x, vertex.uv.y}};
    }
    indices_.assign(list.indices().begin(), list.indices().end());

    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : list.commands()) {
        if (command.indexCount == 0) continue;
        const SDL_Rect clip = ClipInOutput(command.clip, viewport, scale, screen.y);
        if (clip.w == 0 || clip.h == 0) continue;
        SDL_Texture* texture = nullptr;
        if (command.texture != kNoTexture) {
            texture = Upload(command.texture, textures);
            if (texture == nullptr) continue;
        }
        SDL_RenderSetClipRect(renderer_, &clip);
        if (SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data() + command.firstIndex,
                               static_cast<int>(command.indexCount)) != 0)
            engine::Log::Error("Triangles could not be drawn: {}", SDL_GetError());
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace frontend
