#pragma once

#include <optional>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class QLS_Data;
class QLS_PlaceHolder;

// Beside a recycling list's data source: when the user lets go and the scroll has rested (axis speed
// below velocityThreshold for scrollStopDelay), glides the content so the entry whose centre would lie
// nearest the snap point, once the remaining inertia is spent, sits there. The glide starts at no less
// than snapSpeed x 50 units per second and slows by snapDeceleration per frame, but always advances at
// least snapThreshold per frame, so it ends on its target. SnapToIndex glides to an entry over 0.3 s by
// smoothstep. A drag stops a glide where it is. Works on the data source's scroll axis, on the scaled
// game clock. Main thread only.
class ScrollSnap : public engine::Behaviour {
public:
    bool enableSnap() const { return enableSnap_; }
    void SetEnableSnap(bool enable) { enableSnap_ = enable; }
    // Clamped to [0, 1].
    void SetSnapPosition(float position);
    float snapPositionNormalized() const { return snapPositionNormalized_; }
    // At least 0.1.
    void SetSnapSpeed(float speed);
    void SetSnapThreshold(float threshold) { snapThreshold_ = threshold; }
    void SetSnapDeceleration(float deceleration) { snapDeceleration_ = deceleration; }
    void SetVelocityPredictionFactor(float factor) { velocityPredictionFactor_ = factor; }
    void SetScrollStopDelay(float delay) { scrollStopDelay_ = delay; }
    void SetVelocityThreshold(float threshold) { velocityThreshold_ = threshold; }
    // The editor's clamps: speed >= 0.1, threshold >= 0.01, deceleration in [0.5, 0.99], prediction factor
    // and snap position in [0, 1], stop delay >= 0.01, velocity threshold >= 0.
    void OnValidate();

    // Glides to the entry at index over 0.3 s; an index outside the entry list does nothing.
    void SnapToIndex(int index);
    bool snapping() const { return snapping_; }

    void OnBeginDrag(const engine::PointerEventData& event);
    void OnEndDrag(const engine::PointerEventData& event);
    void OnScrollValueChanged(engine::Vector2 position);

    // The entry whose centre, at the predicted content position, lies nearest the snap point (the first of
    // equals; never a gap); nullptr for an empty list.
    const QLS_PlaceHolder* FindNearestItemToSnapPosition() const;
    // The content position that brings the entry's centre to the snap point within the scroll range.
    engine::Vector2 CalculateSnapTargetPosition(const QLS_PlaceHolder& entry) const;
    // Where the content would come to rest with the current velocity, by the fixed time step.
    engine::Vector2 CalculatePredictedPosition() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Glide {
        engine::Vector2 target{0.0f};
        // Nearest-item glide.
        engine::Vector2 direction{0.0f};
        float speed = 0;
        float remaining = 0;
        // Timed glide.
        bool timed = false;
        engine::Vector2 start{0.0f};
        float elapsed = 0;
    };

    void StartSnapping();
    void SnapToNearestItem();
    void SnapToSpecificItem(const QLS_PlaceHolder& entry);
    // One frame of the running glide; false once it ended.
    bool StepGlide(Glide& glide);
    void FinishGlide(engine::Vector2 target);
    void StartStopCheck();
    void CheckScrollStop();
    float GetSnapPositionInViewport() const;
    float GetItemPositionInViewport(const QLS_PlaceHolder& entry, engine::Vector2 contentPosition) const;
    engine::ScrollRect* ScrollRect() const;
    engine::RectTransform* Content() const;
    bool Vertical() const;
    float AxisSpeed() const;

    bool enableSnap_ = true;
    float snapSpeed_ = 10.0f;
    float snapThreshold_ = 0.1f;
    float snapDeceleration_ = 0.92f;
    float velocityPredictionFactor_ = 0.5f;
    float snapPositionNormalized_ = 0.5f;
    float scrollStopDelay_ = 0.15f;
    float velocityThreshold_ = 10.0f;

    engine::Ref<QLS_Data> data_;
    engine::Ref<engine::ScrollRect> scroll_;
    bool dragging_ = false;
    bool snapping_ = false;
    std::optional<Glide> glide_;
    // When the running stop check makes its first test; none when no check runs.
    std::optional<double> stopCheckFrom_;
    double lastScrollTime_ = 0;
};

}  // namespace game
