/*
 * Keeps a draw count and the latest command in one process-wide record, which is emptied on
 * request or by the registered static reset.
 */
#include "engine/render/full_screen_draw.h"

#include "engine/platform/static_resets.h"

namespace engine {
namespace {

struct FullScreenDrawRecord {
    int64_t count = 0;
    BlitCommand last;
};

FullScreenDrawRecord& FullScreenDrawLog() {
    static FullScreenDrawRecord record;
    return record;
}

const StaticResetRegistration kFullScreenDrawReset{"FullScreenDraw", [] { FullScreenDrawLog() = {}; }};

}  // namespace

void FullScreenDraw::Blit(RenderTexture* destination, const Material& material, int shaderPass) {
    if (destination == nullptr) return;
    if (!destination->IsCreated()) destination->Create();
    FullScreenDrawRecord& record = FullScreenDrawLog();
    ++record.count;
    // Only addresses are stored, so the recorded texture and material can be followed only while
    // they live.
    record.last = {nullptr, destination, &material, shaderPass};
}

int64_t FullScreenDraw::drawCount() {
    return FullScreenDrawLog().count;
}

// The reference points into the live record, so a later Blit or reset changes what it shows.
const BlitCommand& FullScreenDraw::lastDraw() {
    return FullScreenDrawLog().last;
}

void FullScreenDraw::ResetRecord() {
    FullScreenDrawLog() = {};
}

}  // namespace engine
