#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/fx/color32.h"
#include "engine/platform/math.h"
#include "engine/ui/rect.h"

namespace frontend {

// A texture of the front end's texture store; kNoTexture draws the vertex colours alone.
using TextureId = uint32_t;
inline constexpr TextureId kNoTexture = 0;

// One corner of a triangle: in the list's space (the engine's screen pixels, y up), its colour and its
// texture coordinate (0..1 across the texture, rows from the top).
struct DrawVertex {
    engine::Vector2 position{0.0f};
    engine::Color32 color;
    engine::Vector2 uv{0.0f};
};

// What is drawn first: a lower layer, then within a layer a lower order, then what was added first.
// ArenaOverlay: what the arena shows over its bodies (debug lines drawn without a depth test). Cutouts:
// the display's own notches, over everything.
enum class DrawLayer : uint32_t {
    Background = 0,
    ArenaGround = 1,
    ArenaBodies = 2,
    ArenaOverlay = 3,
    Ui = 4,
    Cutouts = 5
};

struct SortKey {
    DrawLayer layer = DrawLayer::Background;
    int32_t order = 0;

    friend bool operator==(const SortKey&, const SortKey&) = default;
};

// A run of triangles drawn with one texture and one clip rectangle.
struct DrawCommand {
    SortKey key;
    uint32_t sequence = 0;
    TextureId texture = kNoTexture;
    // In the list's space; none draws everywhere.
    std::optional<engine::Rect> clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// One frame's triangles, independent of any renderer: extractors add to it, a back end submits it.
// Clear keeps the storage, so once a frame's size has been seen a steady frame allocates nothing.
// Main thread only.
class DrawList {
public:
    // Empties the list for a frame whose screen (the space of its vertices) has that size.
    void Clear(engine::Vector2 screenSize);
    engine::Vector2 screenSize() const { return screenSize_; }

    // The state the next triangles are drawn with; the current run continues when it is the same.
    void SetState(SortKey key, TextureId texture, std::optional<engine::Rect> clip);
    // The index of the new vertex, for AddTriangle.
    uint32_t AddVertex(const DrawVertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Corners in order around the quad, each with its colour and texture coordinate.
    void AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
    // A convex polygon in one colour, as a fan from its first point; fewer than 3 points draw nothing.
    void AddConvexPolygon(std::span<const engine::Vector2> points, engine::Color32 color);

    // Moves the vertices from index `first` on: position * scale + offset.
    void MapVertices(uint32_t first, engine::Vector2 scale, engine::Vector2 offset);

    // Orders the commands for drawing; call once after the last addition.
    void Finish();

    std::span<const DrawCommand> commands() const { return commands_; }
    std::span<const DrawVertex> vertices() const { return vertices_; }
    std::span<const uint32_t> indices() const { return indices_; }

private:
    DrawCommand& Current();
    // Room for that many indices at the end of the current command.
    uint32_t* AppendIndices(size_t count);

    engine::Vector2 screenSize_{0.0f};
    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    // The state of the next triangles; it opens a command at the first triangle.
    DrawCommand pending_;
    bool pendingOpen_ = false;
};

}  // namespace frontend
