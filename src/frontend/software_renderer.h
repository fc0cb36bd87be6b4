#pragma once

#include <memory>

#include "engine/fx/color32.h"
#include "frontend/draw_list.h"
#include "frontend/pixel_image.h"
#include "frontend/sdl_draw_submitter.h"
#include "frontend/texture_store.h"

struct SDL_Surface;

namespace frontend {

// Draws lists into a picture in memory with SDL's software renderer: no display, the same bytes for the
// same list on any machine. Main thread only.
class SoftwareRenderer {
public:
    // nullptr (logged) for a size below 1 or when SDL cannot make the surface or its renderer.
    static std::unique_ptr<SoftwareRenderer> Create(int width, int height);
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;
    ~SoftwareRenderer();

    // Clears the picture to the colour, then draws the list's screen letterboxed into it.
    void Render(const DrawList& list, const TextureStore& textures, engine::Color32 clearColor);
    // The picture as last rendered; valid until the next call.
    const PixelImage& ReadPixels();

private:
    SoftwareRenderer(SDL_Surface* surface, SDL_Renderer* renderer);

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlDrawSubmitter> submitter_;
    PixelImage picture_;
};

}  // namespace frontend
