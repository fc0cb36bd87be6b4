#pragma once

#include <cstdint>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/ui/rect_transform.h"
#include "ui/layers/layer_base.h"

namespace game {

// What the guided tutorials share: a layer drawn above every screen with a pointing hand that jumps to
// its first target and glides to the later ones, a step number (0 when not running) that the screens
// move on through the derived class's notifications, and the judging of taps: a release seen in one
// frame is judged in the next, so the control the hand points at can report its press in either frame;
// any other release completes the tutorial. Taps are not judged while a reward popup is open or an
// advert shows, and are ignored for half a second after an advert and after the app regains focus.
// While running the layer refuses every hide and close it did not start; it completes through the layer
// manager, closing its own group. Main thread only.
class TutorialLayerBase : public LayerBase {
public:
    // The canvas order that keeps the tutorial above everything.
    static constexpr int kTopSortOrder = 32000;
    // Unscaled seconds without judged taps after an advert or a regained focus.
    static constexpr double kIgnoreTapsSeconds = 0.5;

    explicit TutorialLayerBase(LayerType layerType) : LayerBase(layerType) {}

    // The pointing hand, a child of the layer; without it nothing is pointed at.
    engine::ObjectLink<engine::RectTransform> hand;
    // Seconds of one glide; 0 or less jumps.
    float handMoveDuration = 0.35f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("hand", self.hand);
        v.Member("handMoveDuration", self.handMoveDuration);
    }

    bool IsRunning() const { return step_ != 0; }
    bool isPausedForPopup() const { return isPausedForPopup_; }
    bool handMoving() const { return handMoving_; }
    int handVersion() const { return handVersion_; }

    void ShowLayerAsync() override;
    // Carried out only when not running or while the tutorial closes itself.
    void HideLayerAsync() override;
    void CloseLayerAsync(bool force) override;
    // Records the manager's order; a shown canvas stays at kTopSortOrder.
    void SetSortOrder(int order, bool save) override;

    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    int step() const { return step_; }
    // Starts at firstStep when not running (OnStarting first, which may move the step on or complete);
    // then shows the current step.
    void StartOrShowAgain(int firstStep);
    // From step `from` only: moves to `to`, forgets the taps, then OnAdvanced and the step shown.
    void Advance(int from, int to);
    // The control of `step` reported a press while that step is current.
    void RegisterExpectedTap(int step);
    void ForgetTaps();
    // A reward popup opens (only while running): taps are not judged and the hand hides.
    void PauseForPopup();
    // The popup closed (only while running): taps are judged again from the next frame.
    void ResumeAfterPopup();
    void ShowStep();
    void StopHandMotion();
    // Only while running: the derived record first (SaveCompletion), then the step ends, the hand stops
    // and hides, OnCompleted runs and the layer closes its group.
    void Complete();

    // Where the hand points for the current step; none hides it until there is one.
    virtual engine::RectTransform* StepTarget() const = 0;
    // Stores that the tutorial is done (it is never shown again).
    virtual void SaveCompletion() = 0;
    virtual void OnStarting() {}
    virtual void OnAdvanced(int /*step*/) {}
    virtual void OnCompleted() {}

private:
    void EnforceTopSortOrder();
    void HideHand();
    void PlaceHandAt(const engine::RectTransform& target);
    void StartGlide();
    void StepGlide();
    void FollowTarget();
    void JudgeTaps();
    engine::Vector3 TargetPosition(const engine::RectTransform& target) const;
    void CloseSelf();

    int step_ = 0;
    bool allowClose_ = false;
    bool handPlaced_ = false;
    bool isPausedForPopup_ = false;
    int64_t stepShownFrame_ = -1;
    int64_t pendingTapFrame_ = -1;
    int pendingTapStep_ = 0;
    int expectedTapStep_ = 0;
    bool wasWatchingAd_ = false;
    double ignoreTapsUntil_ = 0;
    int handVersion_ = 0;
    bool handMoving_ = false;
    // The running glide: its version, start and time so far.
    int glideVersion_ = -1;
    engine::Vector3 glideStart_{0.0f};
    float glideElapsed_ = 0;
};

}  // namespace game
