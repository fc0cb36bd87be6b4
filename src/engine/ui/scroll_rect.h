#pragma once

#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

// Moves a content rectangle inside a viewport rectangle (its own object's when none is set) on the axes
// switched on: dragged by the pointer through the event system, then gliding with inertia whose speed
// decays by decelerationRate per second. Clamped movement keeps the content covering the viewport (a
// content smaller than the viewport stays at its pivot's side). Positions are in the viewport's units;
// the content is expected to be a child of the viewport without rotation or scale. Runs on unscaled time.
// onValueChanged hears the normalised position after a frame in which the content or viewport moved.
// Content sets the links as paths and the axes: {"content": "Viewport/Content", "horizontal": false}.
class ScrollRect final : public Behaviour,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("content", self.content_);
        v.Member("viewport", self.viewport_);
        v.Member("horizontal", self.horizontal_);
        v.Member("vertical", self.vertical_);
        v.Member("inertia", self.inertia_);
    }

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The viewport set, else this object's rectangle.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // The share of speed kept after one second, in [0, 1].
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate);

    // Units per second along each axis.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2{0.0f}; }
    bool dragging() const { return dragging_; }

    // 0 at the content's left or bottom edge, 1 at its right or top edge; a content not larger than the
    // viewport on an axis reads 0 or 1 there. Setting moves the content at once (pending layouts are
    // rebuilt first) and zeroes that axis's velocity.
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    UIEvent<Vector2>& onValueChanged() { return onValueChanged_; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    void OnDisable() override;
    void OnCloned(const CloneMap& clones) override {
        content_.Remap(clones);
        viewport_.Remap(clones);
    }
    // Inertia, clamping and the value-changed announcement.
    void LateUpdate() override;

private:
    struct Bounds2D {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
        Vector2 size() const { return max - min; }
        friend bool operator==(const Bounds2D&, const Bounds2D&) = default;
    };
    // Viewport and content in the viewport's own space; a content smaller than the viewport is widened
    // to it about its pivot. False without a content or with a flattened viewport.
    bool MeasureBounds(Bounds2D& view, Bounds2D& content) const;
    void UpdateBounds() { MeasureBounds(viewBounds_, contentBounds_); }
    // What must be added to a content moved by delta to obey the clamp.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    bool LocalCursor(Vector2 screenPoint, Vector2& local) const;

    ObjectLink<RectTransform> content_;
    ObjectLink<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Clamped;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    UIEvent<Vector2> onValueChanged_;

    Vector2 velocity_{0.0f};
    bool dragging_ = false;
    Vector2 pointerStartCursor_{0.0f};
    Vector2 contentStartPosition_{0.0f};
    Bounds2D viewBounds_;
    Bounds2D contentBounds_;
    Bounds2D previousViewBounds_;
    Bounds2D previousContentBounds_;
    Vector2 previousPosition_{0.0f};
    bool hasPrevious_ = false;
};

}  // namespace engine
