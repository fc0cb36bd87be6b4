/*
 * Collects one frame's vertices, indices and draw commands, then sorts the commands for drawing.
 * SetState only notes a state; the first indices added after it open the command, so a state that
 * draws nothing leaves none behind. Each command owns one contiguous run of indices_, which lets
 * Finish reorder commands without touching indices or vertices. A frame goes through Clear, then
 * SetState and the Add calls, then Finish.
 */
#include "frontend/draw_list.h"

#include <algorithm>

namespace frontend {

void DrawList::Clear(engine::Vector2 screenSize) {
    screenSize_ = screenSize;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    pending_ = {};
    pendingOpen_ = false;
}

void DrawList::SetState(SortKey key, TextureId texture, std::optional<engine::Rect> clip) {
    pending_.key = key;
    pending_.texture = texture;
    pending_.clip = clip;
    // Compared with the last opened command, not with the pending state: A, then B without
    // triangles, then A again carries on A's run.
    const bool continuesLast = !commands_.empty() && commands_.back().key == key &&
                               commands_.back().texture == texture && commands_.back().clip == clip;
    pendingOpen_ = !continuesLast;
}

DrawCommand& DrawList::Current() {
    if (pendingOpen_ || commands_.empty()) {
        DrawCommand& command = commands_.emplace_back(pending_);
        command.sequence = static_cast<uint32_t>(commands_.size() - 1);
        command.firstIndex = static_cast<uint32_t>(indices_.size());
        command.indexCount = 0;
        pendingOpen_ = false;
    }
    return commands_.back();
}

uint32_t DrawList::AddVertex(const DrawVertex& vertex) {
    vertices_.push_back(vertex);
    return static_cast<uint32_t>(vertices_.size() - 1);
}

uint32_t* DrawList::AppendIndices(size_t count) {
    // Current has to come before the resize, because a new command takes its firstIndex from the
    // size of indices_. The returned pointer is good only until the next append.
    DrawCommand& command = Current();
    const size_t at = indices_.size();
    indices_.resize(at + count);
    command.indexCount += static_cast<uint32_t>(count);
    return indices_.data() + at;
}

void DrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t* out = AppendIndices(3);
    out[0] = a;
    out[1] = b;
    out[2] = c;
}

void DrawList::AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d) {
    const auto first = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c, d});
    uint32_t* out = AppendIndices(6);
    out[0] = first;
    out[1] = first + 1;
    out[2] = first + 2;
    out[3] = first;
    out[4] = first + 2;
    out[5] = first + 3;
}

void DrawList::AddConvexPolygon(std::span<const engine::Vector2> points, engine::Color32 color) {
    if (points.size() < 3) return;
    const auto first = static_cast<uint32_t>(vertices_.size());
    vertices_.resize(first + points.size());
    DrawVertex* vertex = vertices_.data() + first;
    for (const engine::Vector2& point : points) *vertex++ = {point, color, {0.0f, 0.0f}};
    // Five points give three triangles and nine indices: 0 1 2, 0 2 3 and 0 3 4, counted from
    // first.
    uint32_t* out = AppendIndices((points.size() - 2) * 3);
    for (uint32_t i = 1; i + 1 < points.size(); ++i) {
        *out++ = first;
        *out++ = first + i;
        *out++ = first + i + 1;
    }
}

void DrawList::MapVertices(uint32_t first, engine::Vector2 scale, engine::Vector2 offset) {
    for (size_t i = first; i < vertices_.size(); ++i)
        vertices_[i].position = vertices_[i].position * scale + offset;
}

void DrawList::Finish() {
    // The sequence makes every key unique, so an unstable sort keeps the order of addition (and needs no
    // buffer of its own, unlike a stable one).
    std::sort(commands_.begin(), commands_.end(), [](const DrawCommand& a, const DrawCommand& b) {
        if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
        if (a.key.order != b.key.order) return a.key.order < b.key.order;
        return a.sequence < b.sequence;
    });
}

}  // namespace frontend
