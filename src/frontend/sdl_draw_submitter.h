#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "frontend/draw_list.h"
#include "frontend/pixel_blend.h"
#include "frontend/texture_store.h"
#include "frontend/viewport.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_Texture;
struct SDL_Vertex;

namespace frontend {

// Submits draw lists to an SDL renderer (a window's or the software one's) with SDL_RenderGeometry and
// SDL_RenderSetClipRect; on the software renderer an upright textured quad of one colour is a block copy
// instead (unscaled when it covers as many pixels as its window of the texture). It keeps the renderer's copy
// of every texture, uploaded again when its version moves, and reuses its vertex storage across frames. It
// does not own the renderer, which must outlive it. Main thread only.
class SdlDrawSubmitter {
public:
    // With the software renderer's surface, the unscaled copies are blended into its pixels directly.
    explicit SdlDrawSubmitter(SDL_Renderer* renderer, SDL_Surface* softwareTarget = nullptr);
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
    // The triangles of the indices into vertices_, in one call.
    void DrawTriangles(SDL_Texture* texture, std::span<const int> indices);
    // The triangles, the quads among them that can be copied as blocks copied, in their order.
    void DrawCopiesAndTriangles(SDL_Texture* texture, const Texture& source, std::span<const int> indices,
                                const SDL_Rect& clip);

    SDL_Renderer* renderer_;
    bool copiesQuads_ = false;
    SDL_Surface* softwareTarget_;
    // Whether SDL holds drawing not yet done on the target's pixels.
    bool queued_ = false;
    // By texture id - 1.
    std::vector<Uploaded> uploaded_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // One call's indices, counted from its lowest vertex.
    std::vector<int> rebased_;
};

}  // namespace frontend
