#pragma once

#include "engine/object.h"
#include "engine/platform/math.h"

namespace engine {

class GameObject;
class Graphic;

// The mouse button behind a pointer event; touches count as the primary (left) button.
enum class PointerButton { Left, Right, Middle };

// One pointer (touch) event as handlers see it.
struct PointerEventData {
    Vector2 position{0.0f};
    // Where the press began.
    Vector2 pressPosition{0.0f};
    // The top-most graphic under the pointer, if any.
    Ref<Graphic> hit;
    // How far the pointer moved since the last event of this touch (drags).
    Vector2 delta{0.0f};
    // Which touch (fingers count from 0 in the order they went down) this event belongs to.
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
};

// Components that handle pointer events implement these; the event goes to the nearest object at or
// above the graphic that was hit with an active and enabled handler, and to every such handler on it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// A click: pressed and released over the same handler.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// The pointer left the handler's object: it moved off while pressed, or the touch that pressed it
// ended (after the release and the click).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

// Hover: a mouse pointer over the handler's object (touches have none). It enters when a move of the mouse
// with no button held brings it over the object (or over a child without a hover handler of its own), and
// leaves when a move takes it off, or the mouse leaves the window.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
    virtual void OnPointerLeave(const PointerEventData& event) = 0;
};

// Drags: a pressed pointer that moves at least EventSystem::kDragThreshold pixels from where it was pressed
// starts a drag on the nearest object at or above the pressed graphic with an IDragHandler. That object's
// begin-drag handlers hear the start, its drag handlers every move, its end-drag handlers the release; a
// touch that dragged is no click.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace engine
