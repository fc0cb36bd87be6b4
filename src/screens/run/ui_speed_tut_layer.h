#pragma once

#include <cstdint>
#include <optional>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "ui/layers/layer_base.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The one-time tutorial of the HUD's double-speed button: a hand points at the button until the player
// presses it once, which is stored in the save. While the run plays and double speed can be switched on,
// a dimmer and a hint cover the screen, input is blocked, and the button's own canvas is lifted above
// the dimmer; otherwise only the hand shows. The HUD reaches it through the statics alone. While it
// shows for a button it refuses every hide and close it did not start. Main thread only.
class UISpeedTutLayer : public LayerBase {
public:
    static constexpr const char* kTutorialId = "speed_x2_tutorial";
    static constexpr int32_t kCompletedStep = 1;
    static constexpr int kLayerSortOrder = 32000;
    static constexpr int kLiftedCanvasSortOrder = 32001;
    static constexpr int HandSortingOrder = 32002;
    // A second show request within this many unscaled seconds of the first is dropped.
    static constexpr double kShowRequestGapSeconds = 2;
    static constexpr float kHintEdgeMargin = 350;
    static constexpr float kHintVerticalOffset = 300;

    UISpeedTutLayer() : LayerBase(LayerType::SpeedTutLayer) {}

    engine::ObjectLink<engine::RectTransform> hand;
    engine::ObjectLink<engine::Image> dimImage;
    engine::ObjectLink<engine::Text> hintText;
    engine::ObjectLink<engine::Canvas> handCanvas;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("hand", self.hand);
        v.Member("dimImage", self.dimImage);
        v.Member("hintText", self.hintText);
        v.Member("handCanvas", self.handCanvas);
    }

    // Points the tutorial at the speed button (targetCanvas: the canvas holding it; highlightCanvas: the
    // button's own canvas, lifted above the dimmer) and asks for the layer unless the tutorial is done,
    // switched off by the remote configuration, already showing or asked for in the last 2 s.
    static void Begin(engine::RectTransform* speedButtonTarget, engine::Canvas* targetCanvas,
                      engine::Canvas* highlightCanvas);
    // A press of the speed button while the tutorial is wanted completes and ends it.
    static void NotifySpeedButtonPressed();
    // Forgets the button and closes a showing layer.
    static void End();
    static bool IsCompleted();
    static void MarkCompleted();
    // The run is in its loop, not paused, and double speed can be switched on.
    static bool ShouldDim();
    // The live layer, or nullptr.
    static UISpeedTutLayer* Live();

    bool isShowing() const { return isShowing_; }
    // Closes the layer even while it shows.
    void CloseNow();

    void ShowLayerAsync() override;
    // Refused while showing for a button, unless the tutorial closes itself.
    void HideLayerAsync() override;
    void CloseLayerAsync(bool force) override;
    // Always 32000, whatever is asked.
    void SetSortOrder(int order, bool save) override;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void KeepOnTop();
    void PlaceHand(engine::RectTransform& target);
    // Lifts highlight above the dimmer (nullptr: puts the lifted canvas back and hides the dimmer).
    void ApplyHighlight(engine::Canvas* highlight);
    void ClearHighlight();
    void RestoreLiftedCanvas();
    void RefreshHint();
    void SetHandShown(bool shown);

    bool isShowing_ = false;
    bool isForceClosing_ = false;
    // The hand's point in its parent's rectangle (origin at the parent's pivot).
    engine::Vector2 handLocal_{0.0f};
    // The lifted canvas and what it had before.
    engine::Ref<engine::Canvas> liftedCanvas_;
    bool liftedOverrideSorting_ = false;
    int liftedSortingOrder_ = 0;
};

}  // namespace game
