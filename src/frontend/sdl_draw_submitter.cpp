/*
 * Draws a draw list through an SDL renderer. Submit turns the vertices into output pixels once,
 * then goes through the commands in order, fetching each one's texture from a cache of uploads
 * that follows the source's version. Geometry goes to SDL as triangles, but on SDL's software
 * renderer textured geometry is searched for upright rectangles, which are copied as blocks or
 * blended straight into the target surface. SDL queues its drawing and direct blending does not,
 * so queued_ tracks whether a flush is due before surface pixels are touched.
 */
#include "frontend/sdl_draw_submitter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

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
        // Clips have y up and the output has y down, so the clip's upper edge gives top. With a
        // scale of 0.5, a screen 1920 high and the viewport at (0, 0), a clip at (100, 200) of 300
        // x 400 becomes left 50, right 200, top 660, bottom 860. Edges are rounded, not sizes, so
        // clips that touch on screen still touch here.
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

// An upright rectangle of one colour showing an upright window of its texture (the quad's triangles a b c
// and a c d): the software renderer copies it as a block, far faster than filling its triangles.
struct SdlQuadCopy {
    SDL_FRect to;
    SDL_Rect from;
    SDL_RendererFlip flip;
    SDL_Color color;
};

bool SameSdlColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

std::optional<SdlQuadCopy> SdlQuadAsCopy(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                         const SDL_Vertex& d, int textureWidth, int textureHeight) {
    // Corners a and b share one side and c and d the other, the order AddBox uses. The comparison
    // is exact: a quad even slightly off is left to the triangles, which can take any shape.
    const bool upright = a.position.x == b.position.x && c.position.x == d.position.x &&
                         a.position.y == d.position.y && b.position.y == c.position.y &&
                         a.tex_coord.x == b.tex_coord.x && c.tex_coord.x == d.tex_coord.x &&
                         a.tex_coord.y == d.tex_coord.y && b.tex_coord.y == c.tex_coord.y;
    if (!upright || !SameSdlColor(a.color, b.color) || !SameSdlColor(a.color, c.color) ||
        !SameSdlColor(a.color, d.color))
        return std::nullopt;
    const auto texel = [](float uv, int side) {
        return static_cast<int>(std::lround(uv * static_cast<float>(side)));
    };
    // The window is stored sorted, so a mirrored quad loses its direction here and gets it back
    // from the flip flags below. A u of 0.25 on a texture 128 wide becomes texel 32.
    const int left = texel(std::min(a.tex_coord.x, c.tex_coord.x), textureWidth);
    const int right = texel(std::max(a.tex_coord.x, c.tex_coord.x), textureWidth);
    const int top = texel(std::min(a.tex_coord.y, b.tex_coord.y), textureHeight);
    const int bottom = texel(std::max(a.tex_coord.y, b.tex_coord.y), textureHeight);
    const float width = std::abs(c.position.x - a.position.x);
    const float height = std::abs(a.position.y - b.position.y);
    // A quad whose uv all fall on one point has no window to copy and stays triangles. Written as
    // !(width > 0), the test also turns away NaN.
    if (right <= left || bottom <= top || !(width > 0) || !(height > 0)) return std::nullopt;
    int flip = SDL_FLIP_NONE;
    // A negative product means u falls while x grows: a at x 10 with u 0.5 and c at x 42 with u
    // 0.25 is a horizontal flip.
    if ((c.position.x - a.position.x) * (c.tex_coord.x - a.tex_coord.x) < 0) flip |= SDL_FLIP_HORIZONTAL;
    if ((b.position.y - a.position.y) * (b.tex_coord.y - a.tex_coord.y) < 0) flip |= SDL_FLIP_VERTICAL;
    return SdlQuadCopy{
        {std::min(a.position.x, c.position.x), std::min(a.position.y, b.position.y), width, height},
        {left, top, right - left, bottom - top},
        static_cast<SDL_RendererFlip>(flip),
        a.color};
}

}  // namespace

// Both pointers are borrowed. The target must be the surface the renderer draws on, four bytes a
// pixel in r, g, b, a order, because quads are blended into its pixels directly; null turns that
// off.
SdlDrawSubmitter::SdlDrawSubmitter(SDL_Renderer* renderer, SDL_Surface* softwareTarget)
    : renderer_(renderer), softwareTarget_(softwareTarget) {
    SDL_RendererInfo info;
    copiesQuads_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Has to run while the renderer still lives, since SDL destroys a renderer's textures along with
// it.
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
    // Ids count from one: id 3 needs three slots and uses slot 2. The reference is taken after the
    // resize, which may move the slots.
    if (uploaded_.size() < id) uploaded_.resize(id);
    Uploaded& uploaded = uploaded_[id - 1];
    if (uploaded.version == source->version) return uploaded.texture;
    // Marked before the work is done, so a texture that cannot be made is not tried and logged
    // again each frame, but only once its version changes.
    uploaded.version = source->version;
    // An SDL texture keeps the size it was made with, so new pixels of the same size reuse it and
    // another size needs a new one.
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

    // Triangles without a texture blend by the renderer's own mode; textured ones use the mode set
    // in Upload.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    queued_ = true;  // at least the clearing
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
        const std::span<const int> indices(indices_.data() + command.firstIndex, command.indexCount);
        if (texture != nullptr && copiesQuads_) {
            DrawCopiesAndTriangles(texture, *textures.Find(command.texture), indices, clip);
        } else {
            DrawTriangles(texture, indices);
        }
    }
    // Lifted again so that the last clip does not hold for what is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlDrawSubmitter::DrawTriangles(SDL_Texture* texture, std::span<const int> indices) {
    if (indices.empty()) return;
    // Only the triangles' own vertices: SDL checks every vertex it is handed on each call.
    const auto [lowest, highest] = std::minmax_element(indices.begin(), indices.end());
    // One index out of range drops the whole call, as SDL would otherwise read outside the
    // vertices.
    if (*lowest < 0 || static_cast<size_t>(*highest) >= vertices_.size()) return;
    const int base = *lowest;
    queued_ = true;
    rebased_.resize(indices.size());
    // Indices 100, 101, 102, 100, 102, 103 become 0, 1, 2, 0, 2, 3 over the four vertices starting
    // at 100.
    for (size_t i = 0; i < indices.size(); ++i) rebased_[i] = indices[i] - base;
    if (SDL_RenderGeometry(renderer_, texture, vertices_.data() + base, *highest - base + 1, rebased_.data(),
                           static_cast<int>(rebased_.size())) != 0)
        engine::Log::Error("Triangles could not be drawn: {}", SDL_GetError());
}

void SdlDrawSubmitter::DrawCopiesAndTriangles(SDL_Texture* texture, const Texture& source,
                                              std::span<const int> indices, const SDL_Rect& clip) {
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const auto vertex = [this](int index) -> const SDL_Vertex* {
        return index >= 0 && static_cast<size_t>(index) < vertices_.size()
                   ? &vertices_[static_cast<size_t>(index)]
                   : nullptr;
    };
    // Triangles between copies are drawn in one call each, in their order.
    size_t pendingFrom = 0;
    size_t at = 0;
    while (at + 3 <= indices.size()) {
        std::optional<SdlQuadCopy> copy;
        if (at + 6 <= indices.size() && indices[at + 3] == indices[at] &&
            indices[at + 4] == indices[at + 2]) {
            const SDL_Vertex* a = vertex(indices[at]);
            const SDL_Vertex* b = vertex(indices[at + 1]);
            const SDL_Vertex* c = vertex(indices[at + 2]);
            const SDL_Vertex* d = vertex(indices[at + 5]);
            if (a != nullptr && b != nullptr && c != nullptr && d != nullptr)
                copy = SdlQuadAsCopy(*a, *b, *c, *d, textureWidth, textureHeight);
        }
        if (!copy) {
            at += 3;
            continue;
        }
        // What was passed over since the last copy lies under this one and is drawn first. With a
        // triangle, a quad and a triangle, indices 0 to 2 go here, 3 to 8 are the copy, and
        // pendingFrom is 9 for the call after the loop.
        DrawTriangles(texture, indices.subspan(pendingFrom, at - pendingFrom));
        at += 6;
        pendingFrom = at;
        // Drawn over as many pixels as its window has, it is blended in directly.
        const int toX = static_cast<int>(std::lround(copy->to.x));
        const int toY = static_cast<int>(std::lround(copy->to.y));
        // The size must match after rounding and the position lie within 0.01 of a whole pixel; at
        // x 100.3 SDL does the copy.
        if (softwareTarget_ != nullptr && std::lround(copy->to.w) == copy->from.w &&
            std::lround(copy->to.h) == copy->from.h &&
            std::abs(copy->to.x - static_cast<float>(toX)) < 0.01f &&
            std::abs(copy->to.y - static_cast<float>(toY)) < 0.01f) {
            // Drawing still queued would land on top of the pixels blended here though it came
            // first. After one flush, a run of such copies needs no other.
            if (queued_) SDL_RenderFlush(renderer_);
            queued_ = false;
            // Direct blending does not see SDL's clip rectangle, so the clip is handed on.
            BlendCopy(source.image,
                      {{copy->from.x, copy->from.y, copy->from.w, copy->from.h},
                       toX,
                       toY,
                       (copy->flip & SDL_FLIP_HORIZONTAL) != 0,
                       (copy->flip & SDL_FLIP_VERTICAL) != 0,
                       {copy->color.r, copy->color.g, copy->color.b, copy->color.a}},
                      {clip.x, clip.y, clip.w, clip.h},
                      {static_cast<uint8_t*>(softwareTarget_->pixels), softwareTarget_->w, softwareTarget_->h,
                       softwareTarget_->pitch});
            continue;
        }
        queued_ = true;
        // A copy has no vertex colours, so the quad's colour goes in as the texture's modulation.
        // That stays with the texture, which is why it is set back to white after the loop.
        SDL_SetTextureColorMod(texture, copy->color.r, copy->color.g, copy->color.b);
        SDL_SetTextureAlphaMod(texture, copy->color.a);
        if (SDL_RenderCopyExF(renderer_, texture, &copy->from, &copy->to, 0.0, nullptr, copy->flip) != 0)
            engine::Log::Error("A picture could not be copied: {}", SDL_GetError());
    }
    DrawTriangles(texture, indices.subspan(pendingFrom, indices.size() - pendingFrom));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

}  // namespace frontend
