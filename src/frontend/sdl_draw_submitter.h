#pragma once

#include <cstdint>
#include <vector>

#include "frontend/draw_list.h"
#include "frontend/texture_store.h"
#include "frontend/viewport.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace frontend {

// Submits draw lists to an SDL renderer (a window's or the software one's) with SDL_RenderGeometry and
// SDL_RenderSetClipRect. It keeps the renderer's copy of every texture, uploaded again when its version
// moves, and reuses its vertex storage across frames. It does not own the renderer, which must outlive
// it. Main thread only.
class SdlDrawSubmitter {
public:
    explicit SdlDrawSubmitter(SDL_Renderer* renderer);
    SdlDrawSubmitter(const SdlDrawSubmitter&) = delete;
    SdlDrawSubmitter& operator=(const SdlDrawSubmitter&) = delete;
    ~SdlDrawSubmitter();

    // Draws the list's screen into the viewport of the renderer's output; nothing falls outside it.
    void Submit(const DrawList& list, const TextureStore& textures, PixelRect viewport);

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        int width = 0;
        int height = 0;
    };

    // The renderer's copy of the texture, nullptr when it has none (failures are logged once per version).
    SDL_Texture* Upload(TextureId id, const TextureStore& textures);

    SDL_Renderer* renderer_;
    // By texture id - 1.
    std::vector<Uploaded> uploaded_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace frontend
