#include "engine/ui/ui_driver.h"

#include <span>

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_draw_state.h"

namespace engine {

namespace {

std::string Describe(const UiDrawItem& item) {
    return fmt::format("'{}' (canvas order {})", item.graphic->gameObject()->name(), item.sortingOrder);
}

UiPress Failure(std::string message) {
    return {false, {}, std::move(message)};
}

// Down and up at the point, now.
bool SendPress(Vector2 point) {
    EventSystem* events = EventSystem::Current();
    if (events == nullptr) return false;
    events->PointerDown(point);
    events->PointerUp(point);
    return true;
}

// The top-most object of that name that draws something, itself or below it: of two drawn controls that
// share a name, the one a finger can reach.
GameObject* FindDrawnObject(const UiDrawState& state, std::string_view name) {
    const std::span<const UiDrawItem> items = state.items();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        for (Transform* at = item->graphic->transform(); at != nullptr; at = at->parent()) {
            if (at->gameObject()->name() == name) return at->gameObject();
        }
    }
    return nullptr;
}

}  // namespace

UiPress UiDriver::Press(std::string_view objectName) const {
    const UiDrawState state = UiDrawState::Capture(UiDrawState::Detail::HitTestOnly);
    GameObject* target = FindDrawnObject(state, objectName);
    if (target == nullptr)
        return Failure(fmt::format(
            "no drawn object is named '{}' (missing, inactive or under a disabled canvas)", objectName));
    return PressDrawn(state, *target);
}

UiPress UiDriver::Press(GameObject& target) const {
    return PressDrawn(UiDrawState::Capture(UiDrawState::Detail::HitTestOnly), target);
}

UiPress UiDriver::PressDrawn(const UiDrawState& state, GameObject& target) const {
    const std::string& objectName = target.name();
    const RectTransform* rect = target.GetComponent<RectTransform>();
    if (rect == nullptr) return Failure(fmt::format("'{}' has no RectTransform to press", objectName));
    const Vector2 centre = rect->Placement().Center();
    const std::vector<const UiDrawItem*> hits = state.HitsAt(centre);
    const std::string where = fmt::format("({}, {})", centre.x, centre.y);
    if (hits.empty()) return Failure(fmt::format("nothing takes a press on '{}' at {}", objectName, where));
    const UiDrawItem& top = *hits.front();
    if (!top.graphic->transform()->IsChildOf(target.transform())) {
        return {false, top.graphic->gameObject()->name(),
                fmt::format("a press on '{}' at {} is taken by {}", objectName, where, Describe(top))};
    }
    if (const Selectable* control = target.GetComponent<Selectable>();
        control != nullptr && !control->IsInteractable())
        return Failure(fmt::format("'{}' is not interactable", objectName));
    if (!SendPress(centre)) return Failure("no host to press on");
    return {true, top.graphic->gameObject()->name(), {}};
}

UiPress UiDriver::PressAt(Vector2 screenPoint) const {
    const UiDrawState state = UiDrawState::Capture(UiDrawState::Detail::HitTestOnly);
    const std::vector<const UiDrawItem*> hits = state.HitsAt(screenPoint);
    const std::string where = fmt::format("({}, {})", screenPoint.x, screenPoint.y);
    if (hits.empty()) return Failure(fmt::format("nothing takes a press at {}", where));
    std::string takenBy = hits.front()->graphic->gameObject()->name();
    if (!SendPress(screenPoint)) return Failure("no host to press on");
    return {true, std::move(takenBy), {}};
}

}  // namespace engine
