/*
 * Wraps an SDL software renderer around one in-memory surface. Create makes the surface first and
 * the renderer on top of it, and the object owns both from then on. Render clears, submits and
 * presents, which leaves the finished frame in the surface, and ReadPixels copies it out from
 * there.
 */
#include "frontend/software_renderer.h"

#include <SDL.h>

#include <cstring>

#include "engine/platform/log.h"
#include "frontend/viewport.h"

namespace frontend {

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::Create(int width, int height) {
    if (width < 1 || height < 1) {
        engine::Log::Error("A picture of {} x {} pixels cannot be drawn", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        engine::Log::Error("The picture's surface ({} x {}) could not be made: {}", width, height,
                           SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        engine::Log::Error("The software renderer could not be made: {}", SDL_GetError());
        // Nothing owns the surface until the constructor runs, so this path has to free it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(surface, renderer));
}

SoftwareRenderer::SoftwareRenderer(SDL_Surface* surface, SDL_Renderer* renderer)
    : surface_(surface),
      renderer_(renderer),
      submitter_(std::make_unique<SdlDrawSubmitter>(renderer, surface)) {}

SoftwareRenderer::~SoftwareRenderer() {
    // Teardown runs in reverse of creation: submitter, then renderer, then the surface the
    // renderer draws on.
    submitter_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void SoftwareRenderer::Render(const DrawList& list, const TextureStore& textures,
                              engine::Color32 clearColor) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    // The clear covers the whole surface, so the bars beside the letterboxed viewport get the
    // clear colour too.
    SDL_RenderClear(renderer_);
    submitter_->Submit(list, textures, Letterbox(surface_->w, surface_->h, list.screenSize()));
    // Presenting makes SDL carry out the drawing it still holds; ReadPixels looks at the surface
    // directly and relies on that.
    SDL_RenderPresent(renderer_);
}

const PixelImage& SoftwareRenderer::ReadPixels() {
    picture_.width = surface_->w;
    picture_.height = surface_->h;
    const size_t row = static_cast<size_t>(surface_->w) * 4;
    picture_.rgba.resize(row * static_cast<size_t>(surface_->h));
    SDL_LockSurface(surface_);
    const auto* pixels = static_cast<const uint8_t*>(surface_->pixels);
    // Copied row by row because the surface's pitch may be larger than the width * 4 bytes of a
    // packed row.
    for (int y = 0; y < surface_->h; ++y)
        std::memcpy(picture_.rgba.data() + row * static_cast<size_t>(y),
                    pixels + static_cast<size_t>(surface_->pitch) * static_cast<size_t>(y), row);
    SDL_UnlockSurface(surface_);
    return picture_;
}

}  // namespace frontend
