#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/math.h"
#include "engine/platform/ray.h"
#include "engine/render/volume.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect.h"

namespace engine {

class RenderTexture;

// What a camera fills before it draws.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
// Who a camera draws for: full-screen passes skip preview and reflection cameras.
enum class CameraType { Game, Preview, Reflection };

// One picture asked of a camera by Render: the camera's state at the moment of the call.
struct CameraRenderRequest {
    Vector3 position{0.0f};
    Quaternion rotation = IdentityRotation();
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect viewport{0, 0, 1, 1};
    int cullingMask = -1;
    // Null for the screen.
    RenderTexture* target = nullptr;
};

// A view into the world from its object's transform (the local pose is the transform's), drawn into a part
// of the screen. Canvases that render through it (CanvasRenderMode::Camera) cover its pixel rectangle the
// way an overlay canvas covers the screen, so a screen point reaches them only after it is mapped into that
// rectangle. State only: the headless host draws nothing, so a camera keeps what a renderer would read.
// Main thread only.
class Camera final : public Behaviour {
public:
    // Vertical field of view in degrees; values outside 1..179 are clamped when set.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);

    // The part of the screen it draws into, in pixels with y from the bottom; until set, the whole screen.
    Rect pixelRect() const;
    // A rectangle without area or with a field that is not finite is refused.
    void SetPixelRect(Rect rect);

    // The point, in the screen-sized space its canvases are laid out in, that shows at screenPoint.
    // None when the pixel rectangle no longer has area.
    std::optional<Vector2> ScreenToCanvasSpace(Vector2 screenPoint) const;
    // The ray into the world that shows at screenPoint (pixels, y up) as the camera's pose, field of view
    // and pixel rectangle stand now: from the camera's position for a perspective camera, from the point
    // on its plane for an orthographic one. View space is x right, y up, z along the camera's facing.
    Ray ScreenPointToRay(Vector2 screenPoint) const;

    bool orthographic = false;
    // Half the view's height in world units, for an orthographic camera.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // The part of its target it draws into, in 0..1 of the target's size.
    Rect viewportRect{0, 0, 1, 1};
    // The render layers it draws, one bit per layer; all by default.
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Vector4 backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    CameraType cameraType = CameraType::Game;
    // Where it draws; null for the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    // Draws only the named layer; an unknown name leaves nothing drawn.
    void SetCullingToLayer(std::string_view layerName);
    bool Culls(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    // Asks for one picture now, whether enabled or not (a camera drawn by hand): records the request.
    void Render();
    const std::vector<CameraRenderRequest>& renderRequests() const { return renderRequests_; }
    void ClearRenderRequests() { renderRequests_.clear(); }

    // The settings the volumes give this camera, gathered by the pipeline before it draws the camera.
    VolumeStack& volumeStack() { return volumeStack_; }

    // The scene's main camera: the last one named so that still lives, else null.
    static Camera* main();
    static void SetMain(Camera* camera);

private:
    std::vector<CameraRenderRequest> renderRequests_;
    VolumeStack volumeStack_;
    float fieldOfView_ = 60.0f;
    std::optional<Rect> pixelRect_;
};

}  // namespace engine
