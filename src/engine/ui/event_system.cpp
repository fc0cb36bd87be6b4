#include "engine/ui/event_system.h"

#include <utility>

#include "engine/host.h"
#include "engine/host_service.h"
#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_raycaster.h"

namespace engine {

namespace {

// The nearest active and enabled behaviour implementing H at or above the hit graphic.
template <class H>
Behaviour* FindHandler(const Graphic* hit) {
    if (hit == nullptr) return nullptr;
    for (Transform* at = hit->transform(); at != nullptr; at = at->parent()) {
        for (Behaviour* behaviour : at->gameObject()->GetComponents<Behaviour>()) {
            if (behaviour->isActiveAndEnabled() && dynamic_cast<H*>(behaviour) != nullptr) return behaviour;
        }
    }
    return nullptr;
}

template <class H, class Call>
void Send(const Ref<Behaviour>& handler, const char* what, Call&& call) {
    Behaviour* behaviour = handler.Get();
    if (behaviour == nullptr || !behaviour->isActiveAndEnabled()) return;
    GuardedCall(what, [&] { call(*dynamic_cast<H*>(behaviour)); });
}

}  // namespace

EventSystem::EventSystem(Host& host) {
    host.AddInputHook([&host] {
        if (Host::Current() != &host) return;
        if (EventSystem* events = PerHost<EventSystem>::Find()) events->DispatchQueued();
    });
}

EventSystem* EventSystem::Current() {
    return PerHost<EventSystem>::Get();
}

void EventSystem::DispatchQueued() {
    std::vector<Queued> queued;
    queued.swap(queue_);
    for (const Queued& event : queued) {
        if (event.kind == Kind::Down)
            PointerDown(event.point);
        else
            PointerUp(event.point);
    }
}

void EventSystem::PointerDown(Vector2 screenPoint) {
    Graphic* hit = UIRaycaster::RaycastTop(screenPoint);
    const PointerEventData event{screenPoint, screenPoint, Ref<Graphic>(hit)};
    pressed_ = true;
    pressPosition_ = screenPoint;
    upHandler_ = FindHandler<IPointerUpHandler>(hit);
    clickHandler_ = FindHandler<IPointerClickHandler>(hit);
    Send<IPointerDownHandler>(FindHandler<IPointerDownHandler>(hit), "OnPointerDown",
                              [&](IPointerDownHandler& handler) { handler.OnPointerDown(event); });
}

void EventSystem::PointerUp(Vector2 screenPoint) {
    if (!pressed_) return;
    pressed_ = false;
    Graphic* hit = UIRaycaster::RaycastTop(screenPoint);
    const PointerEventData event{screenPoint, pressPosition_, Ref<Graphic>(hit)};
    const Ref<Behaviour> up = std::exchange(upHandler_, {});
    const Ref<Behaviour> click = std::exchange(clickHandler_, {});
    Send<IPointerUpHandler>(up, "OnPointerUp",
                            [&](IPointerUpHandler& handler) { handler.OnPointerUp(event); });
    if (!click.Alive() || FindHandler<IPointerClickHandler>(hit) != click.Get()) return;
    Send<IPointerClickHandler>(click, "OnPointerClick",
                               [&](IPointerClickHandler& handler) { handler.OnPointerClick(event); });
}

void UIInput::PointerDown(Vector2 screenPoint) {
    if (EventSystem* events = EventSystem::Current()) events->QueuePointerDown(screenPoint);
}

void UIInput::PointerUp(Vector2 screenPoint) {
    if (EventSystem* events = EventSystem::Current()) events->QueuePointerUp(screenPoint);
}

void UIInput::Click(Vector2 screenPoint) {
    PointerDown(screenPoint);
    PointerUp(screenPoint);
}

}  // namespace engine
