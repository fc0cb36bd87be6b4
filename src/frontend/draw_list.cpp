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

void DrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    DrawCommand& command = Current();
    indices_.insert(indices_.end(), {a, b, c});
    command.indexCount += 3;
}

void DrawList::AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d) {
    const uint32_t first = AddVertex(a);
    AddVertex(b);
    AddVertex(c);
    AddVertex(d);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void DrawList::AddConvexPolygon(std::span<const engine::Vector2> points, engine::Color32 color) {
    if (points.size() < 3) return;
    const uint32_t first = static_cast<uint32_t>(vertices_.size());
    for (const engine::Vector2& point : points) AddVertex({point, color, {0.0f, 0.0f}});
    for (uint32_t i = 1; i + 1 < points.size(); ++i) AddTriangle(first, first + i, first + i + 1);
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
