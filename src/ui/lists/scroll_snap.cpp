/*
 * Turns drag and scroll events into a test for rest, and a passed test into a glide of the
 * content. A released drag or a scroll change arms stopCheckFrom_; Update polls it until the list
 * is still, then the nearest entry is chosen and a Glide is stored, which later updates advance
 * step by step. While snapping_ is set, scroll changes are ignored, so the glide's own movement
 * does not arm another check. Awake has to find the data source before Start subscribes to its
 * scroll rect.
 */
#include "ui/lists/scroll_snap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "engine/ui/drag_event_relay.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "ui/lists/qls_data.h"
#include "ui/lists/qls_place_holder.h"

namespace game {

namespace {

constexpr float kTimedGlideSeconds = 0.3f;
// At the default snap speed of 10 a glide starts at 500 units per second or more, about 8 units in
// a frame of 1/60 s.
constexpr float kSpeedPerSnapSpeed = 50.0f;
// The single-precision value of 1 - 0.96 that scales the inertia distance.
constexpr float kInertiaDivisor = 0.04000002f;

}  // namespace

void ScrollSnap::SetSnapPosition(float position) {
    snapPositionNormalized_ = std::clamp(position, 0.0f, 1.0f);
}

void ScrollSnap::SetSnapSpeed(float speed) {
    snapSpeed_ = std::max(speed, 0.1f);
}

void ScrollSnap::OnValidate() {
    if (!data_) data_ = gameObject()->GetComponent<QLS_Data>();
    snapSpeed_ = std::max(snapSpeed_, 0.1f);
    // StepGlide uses the threshold as its smallest step; at zero a decaying speed could stall
    // short of the target.
    snapThreshold_ = std::max(snapThreshold_, 0.01f);
    // The upper bound stays below 1 so that a nearest-item glide slows with each step.
    snapDeceleration_ = std::clamp(snapDeceleration_, 0.5f, 0.99f);
    velocityPredictionFactor_ = std::clamp(velocityPredictionFactor_, 0.0f, 1.0f);
    snapPositionNormalized_ = std::clamp(snapPositionNormalized_, 0.0f, 1.0f);
    scrollStopDelay_ = std::max(scrollStopDelay_, 0.01f);
    velocityThreshold_ = std::max(velocityThreshold_, 0.0f);
}

void ScrollSnap::Awake() {
    data_ = gameObject()->GetComponent<QLS_Data>();
}

void ScrollSnap::Start() {
    // Keeps the rect that was subscribed to, so OnDestroy unsubscribes from that one whatever the
    // data source returns by then.
    scroll_ = data_ ? data_->scrollRect() : nullptr;
    engine::ScrollRect* scroll = scroll_.Get();
    if (scroll == nullptr) return;
    scroll->onValueChanged().AddListener(
        engine::Delegate<engine::Vector2>::Bind<&ScrollSnap::OnScrollValueChanged>(this));
    engine::GameObject* target = scroll->gameObject();
    auto* relay = target->GetComponent<engine::DragEventRelay>();
    if (relay == nullptr) relay = target->AddComponent<engine::DragEventRelay>();
    relay->onBeginDrag().AddListener(
        engine::Delegate<const engine::PointerEventData&>::Bind<&ScrollSnap::OnBeginDrag>(this));
    relay->onEndDrag().AddListener(
        engine::Delegate<const engine::PointerEventData&>::Bind<&ScrollSnap::OnEndDrag>(this));
}

void ScrollSnap::OnDestroy() {
    if (engine::ScrollRect* scroll = scroll_.Get())
        scroll->onValueChanged().RemoveListener(
            engine::Delegate<engine::Vector2>::Bind<&ScrollSnap::OnScrollValueChanged>(this));
}

engine::ScrollRect* ScrollSnap::ScrollRect() const {
    return data_ ? data_->scrollRect() : nullptr;
}

engine::RectTransform* ScrollSnap::Content() const {
    return data_ ? data_->ContentRect() : nullptr;
}

bool ScrollSnap::Vertical() const {
    return data_ && data_->ScrollType() == ScrollAxis::Vertical;
}

// Zero without a scroll rect, which CheckScrollStop takes for rest when the velocity threshold is
// above zero.
float ScrollSnap::AxisSpeed() const {
    const engine::ScrollRect* scroll = ScrollRect();
    if (scroll == nullptr) return 0.0f;
    return std::fabs(Vertical() ? scroll->velocity().y : scroll->velocity().x);
}

// Drops the glide and the pending check together; dragging_ then keeps scroll changes from arming
// a new check until OnEndDrag.
void ScrollSnap::OnBeginDrag(const engine::PointerEventData& /*event*/) {
    dragging_ = true;
    snapping_ = false;
    glide_.reset();
    stopCheckFrom_.reset();
}

void ScrollSnap::OnEndDrag(const engine::PointerEventData& /*event*/) {
    dragging_ = false;
    lastScrollTime_ = engine::Time::time();
    // A drag can end without a further scroll change, so the check is armed here as well.
    if (enableSnap_ && !stopCheckFrom_) StartStopCheck();
}

void ScrollSnap::OnScrollValueChanged(engine::Vector2 /*position*/) {
    if (dragging_ || snapping_) return;
    lastScrollTime_ = engine::Time::time();
    // An armed check is not restarted. Only lastScrollTime_ moves on, and CheckScrollStop measures
    // the quiet time from it.
    if (enableSnap_ && !stopCheckFrom_) StartStopCheck();
}

void ScrollSnap::StartStopCheck() {
    stopCheckFrom_ = engine::Time::time() + scrollStopDelay_;
}

void ScrollSnap::CheckScrollStop() {
    const double now = engine::Time::time();
    if (now < *stopCheckFrom_) return;
    // Both conditions must hold, else the check stays armed for the next update. With the
    // defaults, a last change at 2.00 s and a speed of 12 still wait at 2.20 s: 0.2 s is long
    // enough, but 12 is not below 10.
    if (now - lastScrollTime_ < scrollStopDelay_ || AxisSpeed() >= velocityThreshold_) return;
    // Disarmed even if snapping was switched off meanwhile, so that a later scroll change can arm
    // it again.
    stopCheckFrom_.reset();
    if (enableSnap_ && !snapping_) StartSnapping();
}

void ScrollSnap::Update() {
    // The glide steps first, so one started by the stop check takes its first step only once.
    if (glide_ && !StepGlide(*glide_)) glide_.reset();
    if (stopCheckFrom_) CheckScrollStop();
}

// Measured from the viewport's top or left edge: 0.5 in a viewport 800 high gives 400.
float ScrollSnap::GetSnapPositionInViewport() const {
    if (!data_) return 0.0f;
    return (Vertical() ? data_->ViewportHeight : data_->ViewportWidth) * snapPositionNormalized_;
}

engine::Vector2 ScrollSnap::CalculatePredictedPosition() const {
    const engine::RectTransform* content = Content();
    const engine::ScrollRect* scroll = ScrollRect();
    if (content == nullptr || scroll == nullptr) return engine::Vector2{0.0f};
    engine::Vector2 position = content->anchoredPosition();
    const int axis = Vertical() ? 1 : 0;
    const float speed = scroll->velocity()[axis];
    // The sum of a geometric series: a speed that keeps 0.96 of itself per fixed step covers step
    // x speed / 0.04 in all. At 400 units per second and a step of 0.02 s that is 200, and a
    // prediction factor of 0.5 leaves 100.
    const float distance =
        velocityPredictionFactor_ * (engine::Time::fixedDeltaTime() * std::fabs(speed) / kInertiaDivisor);
    position[axis] += speed > 0 ? distance : -distance;
    return position;
}

// The distance of the entry's centre from the viewport's leading edge. Vertically y is negated, as
// entries further down have lower y: an entry at y -300, 100 high, with the content at y 200,
// gives 300 - 200 + 50 = 150.
float ScrollSnap::GetItemPositionInViewport(const QLS_PlaceHolder& entry,
                                            engine::Vector2 contentPosition) const {
    if (Vertical()) return -entry.AnchoredPosition.y - contentPosition.y + entry.ItemHeight * 0.5f;
    return contentPosition.x + entry.AnchoredPosition.x + entry.ItemWidth * 0.5f;
}

// The prediction only chooses the entry; its target is computed later without the velocity. The
// scan visits the whole list, so its cost grows with the number of entries.
const QLS_PlaceHolder* ScrollSnap::FindNearestItemToSnapPosition() const {
    if (!data_) return nullptr;
    const engine::Vector2 predicted = CalculatePredictedPosition();
    const float snapPoint = GetSnapPositionInViewport();
    const QLS_PlaceHolder* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& entry : data_->placeHolders()) {
        if (AsSpace(entry.get()) != nullptr) continue;
        const float distance = std::fabs(GetItemPositionInViewport(*entry, predicted) - snapPoint);
        if (distance < best) {
            best = distance;
            nearest = entry.get();
        }
    }
    return nearest;
}

// Solves GetItemPositionInViewport for the content position that puts the centre on the snap
// point. The cross axis keeps its present value, and content no longer than the viewport goes to
// 0.
engine::Vector2 ScrollSnap::CalculateSnapTargetPosition(const QLS_PlaceHolder& entry) const {
    const engine::RectTransform* content = Content();
    if (content == nullptr || !data_) return engine::Vector2{0.0f};
    engine::Vector2 target = content->anchoredPosition();
    const engine::Vector2 contentSize = data_->ContentSize();
    const float snapPoint = GetSnapPositionInViewport();
    if (Vertical()) {
        const float viewport = data_->ViewportHeight;
        target.y = 0.0f;
        if (contentSize.y > viewport) {
            // With a viewport of 800, a snap point of 400 and entries 100 high, an entry at y
            // -1000 gives 50 + 1000 - 400 = 650. The entry at y 0 gives -350, which becomes 0, so
            // entries near either end may rest off the snap point.
            const float t = entry.ItemHeight * 0.5f - entry.AnchoredPosition.y - snapPoint;
            target.y = t < 0 ? 0.0f : std::min(t, contentSize.y - viewport);
        }
    } else {
        const float viewport = data_->ViewportWidth;
        target.x = 0.0f;
        if (contentSize.x > viewport) {
            // Here the range is negative, as the content moves left: an entry at x 1000, 100 wide,
            // with a snap point of 400, gives 400 - 1050 = -650.
            const float t = snapPoint - (entry.AnchoredPosition.x + entry.ItemWidth * 0.5f);
            target.x = std::clamp(t, -(contentSize.x - viewport), 0.0f);
        }
    }
    return target;
}

void ScrollSnap::StartSnapping() {
    glide_.reset();
    SnapToNearestItem();
}

void ScrollSnap::SnapToNearestItem() {
    snapping_ = true;
    const QLS_PlaceHolder* nearest = FindNearestItemToSnapPosition();
    engine::RectTransform* content = Content();
    if (nearest == nullptr || content == nullptr) {
        // Left set, the flag would make OnScrollValueChanged ignore later scrolling.
        snapping_ = false;
        return;
    }
    const engine::Vector2 target = CalculateSnapTargetPosition(*nearest);
    const engine::Vector2 offset = target - content->anchoredPosition();
    const float distance = engine::VectorMath::Magnitude(offset);
    if (distance < snapThreshold_) {
        FinishGlide(target);
        return;
    }
    Glide glide;
    glide.target = target;
    // With the defaults the stop check lets only speeds below 10 through, so the floor of 500
    // decides.
    glide.speed = std::max(AxisSpeed(), snapSpeed_ * kSpeedPerSnapSpeed);
    // With a threshold of 0 a distance of 0 gets this far, and dividing by it would spoil the
    // direction.
    glide.direction = distance > 0.00001f ? offset / distance : engine::Vector2{0.0f};
    glide.remaining = distance;
    // The first step is taken at once, as the frame that starts the glide counts.
    if (StepGlide(glide)) glide_ = glide;
}

void ScrollSnap::SnapToSpecificItem(const QLS_PlaceHolder& entry) {
    engine::RectTransform* content = Content();
    if (content == nullptr) return;
    snapping_ = true;
    Glide glide;
    glide.timed = true;
    glide.target = CalculateSnapTargetPosition(entry);
    glide.start = content->anchoredPosition();
    if (StepGlide(glide)) glide_ = glide;
}

void ScrollSnap::SnapToIndex(int index) {
    if (!data_ || index < 0 || static_cast<size_t>(index) >= data_->placeHolders().size()) return;
    glide_.reset();
    SnapToSpecificItem(*data_->placeHolders()[static_cast<size_t>(index)]);
}

bool ScrollSnap::StepGlide(Glide& glide) {
    engine::RectTransform* content = Content();
    if (content == nullptr) {
        snapping_ = false;
        return false;
    }
    const float dt = engine::Time::deltaTime();
    if (glide.timed) {
        // Tested before the time advances, so the frame that passes 0.3 s still moves the content
        // and the next one finishes. With frames of 0.125 s the fourth step ends the glide.
        if (glide.elapsed >= kTimedGlideSeconds) {
            FinishGlide(glide.target);
            return false;
        }
        glide.elapsed += dt;
        const float s = engine::Mathf::SmoothStep(0.0f, 1.0f, glide.elapsed / kTimedGlideSeconds);
        content->SetAnchoredPosition(glide.start + (glide.target - glide.start) * s);
        return true;
    }
    if (glide.remaining > snapThreshold_) {
        // Never below the threshold, so a decaying speed still reaches the target.
        const float step = std::max(glide.speed * dt, snapThreshold_);
        // A step that would reach or pass the target falls through to FinishGlide, which places
        // the content exactly.
        if (glide.remaining > step) {
            content->SetAnchoredPosition(content->anchoredPosition() + glide.direction * step);
            glide.remaining -= step;
            // Applied per step, not per second: at 0.92, 500 becomes 460 and then 423.2.
            glide.speed *= snapDeceleration_;
            return true;
        }
    }
    FinishGlide(glide.target);
    return false;
}

// StopMovement keeps leftover inertia from carrying the content off the target. The flag is
// cleared last, so scroll changes raised during the two calls before it are still ignored.
void ScrollSnap::FinishGlide(engine::Vector2 target) {
    if (engine::RectTransform* content = Content()) content->SetAnchoredPosition(target);
    if (engine::ScrollRect* scroll = ScrollRect()) scroll->StopMovement();
    snapping_ = false;
}

}  // namespace game
