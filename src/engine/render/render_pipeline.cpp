/*
 * Runs a camera's frame as a fixed series of steps over features and the passes they queue, and
 * pools the command buffers passes record into. The pipeline owns its features but holds passes as
 * plain pointers, so a queued pass must outlive the frame.
 */
#include "engine/render/render_pipeline.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<CommandBuffer>>& FreeBuffers() {
    static std::vector<std::unique_ptr<CommandBuffer>> free;
    return free;
}

}  // namespace

CommandBuffer* CommandBuffer::Get(const char* name) {
    std::vector<std::unique_ptr<CommandBuffer>>& free = FreeBuffers();
    if (free.empty()) free.push_back(std::make_unique<CommandBuffer>());
    // Ownership moves to the caller, who hands it back through Release; the pop then drops the
    // emptied slot.
    CommandBuffer* buffer = free.back().release();
    free.pop_back();
    // Assigning and clearing keep the capacity already allocated, which is what makes reuse cheap.
    buffer->name.assign(name);
    buffer->commands.clear();
    return buffer;
}

void CommandBuffer::Release(CommandBuffer* buffer) {
    // The pool owns the buffer from here, so releasing it twice would give it two owners.
    if (buffer != nullptr) FreeBuffers().emplace_back(buffer);
}

void RenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) {
    // Name and command are copied, so the buffer can be released straight afterwards.
    for (const BlitCommand& command : buffer.commands) executed_.push_back({buffer.name, command});
}

RenderPipeline::~RenderPipeline() {
    for (const auto& feature : features_) feature->Dispose();
}

ScriptableRendererFeature* RenderPipeline::AddFeature(std::unique_ptr<ScriptableRendererFeature> feature) {
    if (!feature) return nullptr;
    feature->Create();
    features_.push_back(std::move(feature));
    return features_.back().get();
}

void RenderPipeline::RenderCamera(Camera& camera) {
    // Runs first so that features and passes see this frame's volume settings.
    camera.volumeStack().Update();
    // Cleared at the start rather than the end, which keeps lastPasses readable between frames.
    queue_.passes_.clear();
    for (const auto& feature : features_) feature->AddRenderPasses(queue_, camera);
    // Events queued as 500, 250, 500 run as 250 and then both 500s in queue order.
    std::stable_sort(queue_.passes_.begin(), queue_.passes_.end(),
                     [](const ScriptableRenderPass* a, const ScriptableRenderPass* b) {
                         return static_cast<int>(a->renderPassEvent) < static_cast<int>(b->renderPassEvent);
                     });
    RenderTexture* colorTarget = camera.targetTexture.get();
    RenderTextureDescriptor targetDescriptor;
    if (colorTarget != nullptr) {
        targetDescriptor = colorTarget->descriptor();
    } else {
        targetDescriptor.width = Screen::width();
        targetDescriptor.height = Screen::height();
        targetDescriptor.depthBufferBits = 24;
    }
    for (const auto& feature : features_) feature->SetupRenderPasses(camera, colorTarget);
    // Separate loops mean that every pass is set up before the first executes, and none is cleaned
    // up until the last has executed.
    for (ScriptableRenderPass* pass : queue_.passes_) pass->OnCameraSetup(camera, targetDescriptor);
    for (ScriptableRenderPass* pass : queue_.passes_) pass->Execute(context_, camera);
    for (ScriptableRenderPass* pass : queue_.passes_) pass->OnCameraCleanup();
}

}  // namespace engine
