#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_texture.h"

namespace engine {

class Camera;
class Material;

// Points of a camera's frame where a pass can run, in frame order.
enum class RenderPassEvent : int {
    BeforeRenderingOpaques = 250,
    AfterRenderingOpaques = 300,
    AfterRenderingTransparents = 500,
    BeforeRenderingPostProcessing = 550,
    AfterRendering = 1000,
};

// One full-screen copy: source drawn into destination through material's shader pass (a plain copy without
// material). Null targets are the screen.
struct BlitCommand {
    const RenderTexture* source = nullptr;
    const RenderTexture* destination = nullptr;
    const Material* material = nullptr;
    int shaderPass = 0;
};

// A named list of draws a pass records and hands to the context. Lists come from a pool and go back to
// it, so a frame allocates none once warm. Main thread only.
class CommandBuffer {
public:
    std::string name;
    std::vector<BlitCommand> commands;

    void Blit(const RenderTexture* source, const RenderTexture* destination,
              const Material* material = nullptr, int shaderPass = 0) {
        commands.push_back({source, destination, material, shaderPass});
    }

    // A cleared list named name, from the pool.
    static CommandBuffer* Get(const char* name);
    static void Release(CommandBuffer* buffer);
};

// What the pipeline executed for one camera, in order: headless stand-in for the device.
class RenderContext {
public:
    struct Executed {
        std::string listName;
        BlitCommand command;
    };
    void ExecuteCommandBuffer(const CommandBuffer& buffer);
    const std::vector<Executed>& executed() const { return executed_; }
    void Reset() { executed_.clear(); }

private:
    std::vector<Executed> executed_;
};

// A pass a feature queues for one camera. The pipeline calls OnCameraSetup, Execute and OnCameraCleanup in
// that order within the camera's frame.
class ScriptableRenderPass {
public:
    virtual ~ScriptableRenderPass() = default;
    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
    // The pass reads the camera's depth.
    bool requiresDepthTexture = false;

    virtual void OnCameraSetup(Camera& /*camera*/, const RenderTextureDescriptor& /*cameraTarget*/) {}
    virtual void Execute(RenderContext& context, Camera& camera) = 0;
    virtual void OnCameraCleanup() {}
};

// The passes of one camera's frame, as features queue them.
class RenderPassQueue {
public:
    void Enqueue(ScriptableRenderPass* pass) { passes_.push_back(pass); }
    const std::vector<ScriptableRenderPass*>& passes() const { return passes_; }

private:
    friend class RenderPipeline;
    std::vector<ScriptableRenderPass*> passes_;
};

// A piece added to the pipeline that may queue passes for each camera.
class ScriptableRendererFeature {
public:
    virtual ~ScriptableRendererFeature() = default;
    // When added to the pipeline (and again to rebuild).
    virtual void Create() = 0;
    virtual void AddRenderPasses(RenderPassQueue& queue, Camera& camera) = 0;
    // After the camera's targets are known; colorTarget is null for the screen.
    virtual void SetupRenderPasses(Camera& /*camera*/, RenderTexture* /*colorTarget*/) {}
    virtual void Dispose() {}
};

// Draws cameras through its features: for each camera it gathers the volume stack, lets every feature
// queue passes, sets them up and runs them sorted by event (ties keep the queue order), then cleans up.
// Features are disposed with the pipeline. Main thread only.
class RenderPipeline {
public:
    RenderPipeline() = default;
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;
    ~RenderPipeline();

    // Takes the feature and calls its Create.
    ScriptableRendererFeature* AddFeature(std::unique_ptr<ScriptableRendererFeature> feature);
    void RenderCamera(Camera& camera);

    // The passes the last RenderCamera ran, in run order.
    const std::vector<ScriptableRenderPass*>& lastPasses() const { return queue_.passes(); }
    RenderContext& context() { return context_; }

private:
    std::vector<std::unique_ptr<ScriptableRendererFeature>> features_;
    RenderPassQueue queue_;
    RenderContext context_;
};

}  // namespace engine
