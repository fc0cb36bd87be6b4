#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

class GameObject;
class Graphic;
class Host;

// Routes pointer events of one host to the UI. A press goes to the top-most graphic's nearest
// down-handlers; the release goes to the up-handlers found at the press, and is a click when the
// click-handlers under the release are the ones found at the press. The exit-handlers found at the press
// hear the pointer leave when a move takes it off them, else after the release. The mouse's moves with no
// button held (hover) tell the hover-handlers of the object under it that it entered, and those of the one
// it was over that it left. Queued events are dispatched in the host's input phase, in the order they were
// queued.
class EventSystem {
public:
    // Pixels a pressed pointer moves before a drag starts.
    static constexpr float kDragThreshold = 10.0f;

    explicit EventSystem(Host& host);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current host's event system, made on first use; nullptr without a host.
    static EventSystem* Current();

    // A queued press also reads as begun in the frame that dispatches it (Input::PressesBeganThisFrame):
    // a pointer press as a touch, a mouse press as the primary mouse button.
    void QueuePointerDown(Vector2 screenPoint) { queue_.push_back({Kind::Down, screenPoint}); }
    void QueueMouseDown(Vector2 screenPoint) { queue_.push_back({Kind::MouseDown, screenPoint}); }
    void QueuePointerUp(Vector2 screenPoint) { queue_.push_back({Kind::Up, screenPoint}); }
    void QueuePointerMove(Vector2 screenPoint) { queue_.push_back({Kind::Move, screenPoint}); }
    void QueueMouseHover(Vector2 screenPoint) { queue_.push_back({Kind::Hover, screenPoint}); }
    void QueueMouseLeft() { queue_.push_back({Kind::Left, Vector2{0.0f}}); }
    void DispatchQueued();

    // At once. A release without a press does nothing.
    void PointerDown(Vector2 screenPoint);
    void PointerUp(Vector2 screenPoint);
    // A pressed pointer moving (exits and drags); nothing while none is pressed.
    void PointerMove(Vector2 screenPoint);
    // The mouse at that point with no button held: the hover moves to the object under it.
    void MouseHover(Vector2 screenPoint);
    // The mouse left the window: the object it hovered hears it leave.
    void MouseLeft();
    bool IsPointerPressed() const { return pressed_; }
    bool IsDragging() const { return dragging_; }

private:
    enum class Kind { Down, MouseDown, Up, Move, Hover, Left };
    // Tells the hovered object it left and target it entered (nothing when they are the same).
    void MoveHover(GameObject* target, Vector2 screenPoint, Graphic* hit);
    struct Queued {
        Kind kind;
        Vector2 point;
    };

    bool pressed_ = false;
    bool dragging_ = false;
    Vector2 pressPosition_{0.0f};
    Vector2 lastPosition_{0.0f};
    // The objects whose handlers the press found.
    Ref<GameObject> upTarget_;
    Ref<GameObject> clickTarget_;
    Ref<GameObject> exitTarget_;
    Ref<GameObject> dragTarget_;
    // The object whose hover-handlers the mouse is over.
    Ref<GameObject> hoverTarget_;
    Vector2 hoverPosition_{0.0f};
    std::vector<Queued> queue_;
};

// Injects touches into the current host's UI, dispatched in its next input phase (tests and the
// window front end call it). Without a host the touch is dropped.
class UIInput {
public:
    static void PointerDown(Vector2 screenPoint);
    // A press of the primary mouse button; released with PointerUp.
    static void MouseDown(Vector2 screenPoint);
    static void PointerUp(Vector2 screenPoint);
    static void PointerMove(Vector2 screenPoint);
    // The mouse moved with no button held (a window's mouse; touches never hover), and left the window.
    static void MouseHover(Vector2 screenPoint);
    static void MouseLeft();
    // A press and a release at the same point.
    static void Click(Vector2 screenPoint);
};

}  // namespace engine
