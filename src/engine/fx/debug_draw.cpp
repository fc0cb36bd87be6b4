/*
 * Stores debug lines per host and drops expired ones lazily, when a line is added or the list is
 * read, at most once per frame number.
 */
#include "engine/fx/debug_draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/host_service.h"
#include "engine/time.h"

namespace engine {

namespace {

struct DebugLines {
    explicit DebugLines(Host&) {}

    // Drops the lines that have expired, once a frame: headless nothing reads them, and they must not pile
    // up.
    void Prune() {
        const int64_t frame = Time::frameCount();
        if (frame == prunedFrame) return;
        prunedFrame = frame;
        const double now = Time::time();
        // Both tests must hold. A zero-duration line drawn in frame 10 stays in frame 11, since 11
        // > 11 is false, and goes in frame 12 if time has moved on. A line drawn while engine time
        // stands still stays until time moves.
        std::erase_if(lines, [now, frame](const DebugLine& line) {
            return now > line.until && frame > line.frame + 1;
        });
    }

    std::vector<DebugLine> lines;
    int64_t prunedFrame = -1;
};

}  // namespace

void DebugDraw::Line(Vector3 start, Vector3 end, Vector4 color, float duration, bool depthTest) {
    DebugLines* debug = PerHost<DebugLines>::Get();
    if (debug == nullptr) return;
    debug->Prune();
    const double seconds = std::isfinite(duration) && duration > 0 ? duration : 0.0;
    debug->lines.push_back({start, end, color, depthTest, Time::time() + seconds, Time::frameCount()});
}

std::span<const DebugLine> DebugDraw::Showing() {
    DebugLines* debug = PerHost<DebugLines>::Find();
    if (debug == nullptr) return {};
    debug->Prune();
    return debug->lines;
}

}  // namespace engine
