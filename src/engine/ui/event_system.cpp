/*
 * Turns queued pointer input into calls on handler interfaces. UIInput adds to the current host's
 * queue, the host's input hook drains it, and each event is raycast to a graphic from which
 * FindTarget climbs to an object that handles it. A press stores its targets, which later moves
 * and the release use, so PointerDown has to come before PointerMove or PointerUp has any effect.
 * Hover keeps its own target, apart from the press. Handlers are reached through Send, which copes
 * with targets that have died in between.
 */
#include "engine/ui/event_system.h"

#include <utility>
#include <vector>

#include "engine/host.h"
#include "engine/host_service.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_raycaster.h"

namespace engine {

namespace {

// The dynamic_cast goes from the behaviour to an interface its class also implements, so one
// component can answer several kinds of event.
template <class H>
bool IsHandler(Behaviour* behaviour) {
    return behaviour->isActiveAndEnabled() && dynamic_cast<H*>(behaviour) != nullptr;
}

// The nearest object at or above the hit graphic with an active and enabled behaviour implementing H.
template <class H>
GameObject* FindTarget(const Graphic* hit) {
    if (hit == nullptr) return nullptr;
    for (Transform* at = hit->transform(); at != nullptr; at = at->parent()) {
        for (Behaviour* behaviour : at->gameObject()->GetComponents<Behaviour>()) {
            // An object whose handlers are all disabled is passed over, so the climb goes on and a
            // parent can take the event.
            if (IsHandler<H>(behaviour)) return at->gameObject();
        }
    }
    return nullptr;
}

// Every handler of the target, as they stand when the event is sent (one may disable another).
template <class H, class Call>
void Send(const Ref<GameObject>& target, const char* what, Call&& call) {
    GameObject* object = target.Get();
    if (object == nullptr) return;
    const std::vector<Behaviour*> found = object->GetComponents<Behaviour>();
    // Holding references instead of raw pointers lets a handler destroy a later one: that entry
    // then reads as nullptr and is skipped.
    const std::vector<Ref<Behaviour>> handlers(found.begin(), found.end());
    for (const Ref<Behaviour>& handler : handlers) {
        Behaviour* behaviour = handler.Get();
        // Checked again right before each call, because an earlier handler in this loop may have
        // disabled this one.
        if (behaviour == nullptr || !IsHandler<H>(behaviour)) continue;
        GuardedCall(what, [&] { call(*dynamic_cast<H*>(behaviour)); });
    }
}

}  // namespace

EventSystem::EventSystem(Host& host) {
    host.AddInputHook([&host] {
        // The lookup below follows the current host, so the hook does nothing while a different
        // host is current.
        if (Host::Current() != &host) return;
        if (EventSystem* events = PerHost<EventSystem>::Find()) events->DispatchQueued();
    });
}

EventSystem* EventSystem::Current() {
    return PerHost<EventSystem>::Get();
}

void EventSystem::DispatchQueued() {
    std::vector<Queued> queued;
    // The queue is emptied before any handler runs. An event queued by a handler lands in queue_
    // and waits for the next dispatch, and the loop's own vector cannot be reallocated under it.
    queued.swap(queue_);
    for (const Queued& event : queued) {
        switch (event.kind) {
            case Kind::Down:
                // Recorded before the handlers are called, so one that asks Input already finds
                // this press.
                Input::RecordTouchBegan(event.point);
                PointerDown(event.point);
                break;
            case Kind::MouseDown:
                Input::RecordMouseButtonDown(event.point);
                PointerDown(event.point);
                break;
            case Kind::Up:
                Input::RecordPointerReleased(event.point);
                PointerUp(event.point);
                break;
            case Kind::Move:
                PointerMove(event.point);
                break;
            case Kind::Hover:
                MouseHover(event.point);
                break;
            case Kind::Left:
                MouseLeft();
                break;
        }
    }
}

void EventSystem::PointerDown(Vector2 screenPoint) {
    Graphic* hit = UIRaycaster::RaycastTop(screenPoint);
    const PointerEventData event{screenPoint, screenPoint, Ref<Graphic>(hit)};
    pressed_ = true;
    dragging_ = false;
    pressPosition_ = screenPoint;
    lastPosition_ = screenPoint;
    // Each interface is searched for separately, so the targets may be different objects: a button
    // may take the click while a scrolling parent takes the drag.
    dragTarget_ = FindTarget<IDragHandler>(hit);
    upTarget_ = FindTarget<IPointerUpHandler>(hit);
    clickTarget_ = FindTarget<IPointerClickHandler>(hit);
    exitTarget_ = FindTarget<IPointerExitHandler>(hit);
    // Sent last, once the press state is complete, so a handler that reads IsPointerPressed gets
    // true. The down target is not stored, as nothing later needs it.
    Send<IPointerDownHandler>(FindTarget<IPointerDownHandler>(hit), "OnPointerDown",
                              [&](IPointerDownHandler& handler) { handler.OnPointerDown(event); });
}

void EventSystem::PointerUp(Vector2 screenPoint) {
    if (!pressed_) return;
    pressed_ = false;
    Graphic* hit = UIRaycaster::RaycastTop(screenPoint);
    const PointerEventData event{screenPoint, pressPosition_, Ref<Graphic>(hit)};
    // The stored targets move into locals before any handler is called. If a handler starts a new
    // press through PointerDown, the rest of this release neither uses nor clears that press's
    // targets.
    const Ref<GameObject> up = std::exchange(upTarget_, {});
    const Ref<GameObject> click = std::exchange(clickTarget_, {});
    const Ref<GameObject> exit = std::exchange(exitTarget_, {});
    const Ref<GameObject> drag = std::exchange(dragTarget_, {});
    const bool dragged = std::exchange(dragging_, false);
    Send<IPointerUpHandler>(up, "OnPointerUp",
                            [&](IPointerUpHandler& handler) { handler.OnPointerUp(event); });
    if (dragged) {
        PointerEventData end = event;
        // The end event carries only the distance since the last move, while its press position
        // still gives the start of the whole gesture.
        end.delta = screenPoint - lastPosition_;
        Send<IEndDragHandler>(drag, "OnEndDrag", [&](IEndDragHandler& handler) { handler.OnEndDrag(end); });
    }
    // The graphics under press and release may differ as long as both climb to the same object:
    // pressing a button's label and releasing on its icon is a click. The Alive test keeps a
    // missing target from matching a release over nothing, and a drag that has begun rules the
    // click out.
    if (!dragged && click.Alive() && FindTarget<IPointerClickHandler>(hit) == click.Get()) {
        Send<IPointerClickHandler>(click, "OnPointerClick",
                                   [&](IPointerClickHandler& handler) { handler.OnPointerClick(event); });
    }
    // The reference is empty here if a move already sent the exit, so the leave is not sent twice.
    Send<IPointerExitHandler>(exit, "OnPointerExit",
                              [&](IPointerExitHandler& handler) { handler.OnPointerExit(event); });
}

void EventSystem::PointerMove(Vector2 screenPoint) {
    if (!pressed_) return;
    Graphic* hit = UIRaycaster::RaycastTop(screenPoint);
    const PointerEventData event{screenPoint, pressPosition_, Ref<Graphic>(hit), screenPoint - lastPosition_};
    // Updated after the delta is taken and before the early returns below, so each delta covers
    // one step even while no drag is running.
    lastPosition_ = screenPoint;
    if (exitTarget_.Alive() && FindTarget<IPointerExitHandler>(hit) != exitTarget_.Get()) {
        // Clearing the target as it is sent means coming back over the object and leaving again
        // sends no second exit for this press.
        Send<IPointerExitHandler>(std::exchange(exitTarget_, {}), "OnPointerExit",
                                  [&](IPointerExitHandler& handler) { handler.OnPointerExit(event); });
    }
    // Without a drag target dragging_ stays false, so a release can still click however far the
    // pointer travelled.
    if (!dragTarget_.Alive()) return;
    if (!dragging_) {
        const Vector2 moved = screenPoint - pressPosition_;
        // Comparing squares avoids a root. A move of 6 and 8 pixels gives 36 + 64 = 100, which is
        // not below 10 * 10, so the drag starts exactly at the threshold.
        if (moved.x * moved.x + moved.y * moved.y < kDragThreshold * kDragThreshold) return;
        dragging_ = true;
        Send<IBeginDragHandler>(dragTarget_, "OnBeginDrag",
                                [&](IBeginDragHandler& handler) { handler.OnBeginDrag(event); });
    }
    // The move that starts a drag sends OnBeginDrag and then OnDrag with the same event, whose
    // delta is the last step and not the distance from the press.
    Send<IDragHandler>(dragTarget_, "OnDrag", [&](IDragHandler& handler) { handler.OnDrag(event); });
}

void EventSystem::MouseHover(Vector2 screenPoint) {
    hoverPosition_ = screenPoint;
    Graphic* hit = UIRaycaster::RaycastTop(screenPoint);
    MoveHover(FindTarget<IPointerHoverHandler>(hit), screenPoint, hit);
}

void EventSystem::MouseLeft() {
    // Leaving the window brings no point of its own, so the last hovered one is reported.
    MoveHover(nullptr, hoverPosition_, nullptr);
}

void EventSystem::MoveHover(GameObject* target, Vector2 screenPoint, Graphic* hit) {
    if (hoverTarget_.Get() == target) return;
    const PointerEventData event{screenPoint, screenPoint, Ref<Graphic>(hit)};
    // The new target is stored before the old one hears the leave, and Send ignores an empty
    // reference, so entering from nothing or leaving to nothing needs no special case.
    Send<IPointerHoverHandler>(std::exchange(hoverTarget_, Ref<GameObject>(target)), "OnPointerLeave",
                               [&](IPointerHoverHandler& handler) { handler.OnPointerLeave(event); });
    Send<IPointerHoverHandler>(hoverTarget_, "OnPointerEnter",
                               [&](IPointerHoverHandler& handler) { handler.OnPointerEnter(event); });
}

void UIInput::PointerDown(Vector2 screenPoint) {
    if (EventSystem* events = EventSystem::Current()) events->QueuePointerDown(screenPoint);
}

void UIInput::MouseDown(Vector2 screenPoint) {
    if (EventSystem* events = EventSystem::Current()) events->QueueMouseDown(screenPoint);
}

void UIInput::PointerUp(Vector2 screenPoint) {
    if (EventSystem* events = EventSystem::Current()) events->QueuePointerUp(screenPoint);
}

void UIInput::PointerMove(Vector2 screenPoint) {
    if (EventSystem* events = EventSystem::Current()) events->QueuePointerMove(screenPoint);
}

void UIInput::MouseHover(Vector2 screenPoint) {
    if (EventSystem* events = EventSystem::Current()) events->QueueMouseHover(screenPoint);
}

void UIInput::MouseLeft() {
    if (EventSystem* events = EventSystem::Current()) events->QueueMouseLeft();
}

// Both halves are only queued here; the handlers run when the queue is dispatched.
void UIInput::Click(Vector2 screenPoint) {
    PointerDown(screenPoint);
    PointerUp(screenPoint);
}

}  // namespace engine
