/*
 * Simulates finger presses on the UI and reports what took them. Each entry point captures one
 * hit-test snapshot of the drawn UI, picks a point, and asks the snapshot what lies there before
 * any event goes out. A press on a named object first resolves the name to a drawn object, then
 * joins the path used for a press on a given object. Only when the checks pass do a pointer down
 * and up go to the current event system, so a failed answer means nothing was pressed.
 */
#include "engine/ui/ui_driver.h"

#include <vector>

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
    // Without a current event system nothing is sent; both callers turn the false into a failure
    // message.
    if (events == nullptr) return false;
    events->PointerDown(point);
    events->PointerUp(point);
    return true;
}

// Whether a press at the object's centre reaches it.
bool TakesPressAtCentre(const UiDrawState& state, GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) return false;
    const std::vector<const UiDrawItem*> hits = state.HitsAt(rect->Placement().Center());
    // Ancestry decides, so a label drawn on top of a button inside it still counts as a hit on the
    // button.
    return !hits.empty() && hits.front()->graphic->transform()->IsChildOf(object.transform());
}

// Of the objects of that name that draw something (themselves or below them), the first drawn that a finger
// can reach at its centre (a control covered by a popup is passed over); when none can, the first drawn,
// whose press then tells why it misses.
GameObject* FindDrawnObject(const UiDrawState& state, std::string_view name) {
    GameObject* firstDrawn = nullptr;
    for (const UiDrawItem& item : state.items()) {
        // Names are matched from the graphic upwards, because a control may draw only through its
        // children. The walk ends at the nearest match: for a graphic under two nested objects of
        // the same name, the outer one is not considered through that graphic.
        for (Transform* at = item.graphic->transform(); at != nullptr; at = at->parent()) {
            if (at->gameObject()->name() != name) continue;
            if (TakesPressAtCentre(state, *at->gameObject())) return at->gameObject();
            // Kept as the fallback while the search goes on for one that can be reached.
            if (firstDrawn == nullptr) firstDrawn = at->gameObject();
            break;
        }
    }
    return firstDrawn;
}

}  // namespace

UiPress UiDriver::Press(std::string_view objectName) const {
    // The search and the press share this snapshot, so both judge the same picture.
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
    // Something outside the target is in front. takenBy carries its name even though reached is
    // false, which tells this case from the other failures.
    if (!top.graphic->transform()->IsChildOf(target.transform())) {
        return {false, top.graphic->gameObject()->name(),
                fmt::format("a press on '{}' at {} is taken by {}", objectName, where, Describe(top))};
    }
    // Checked after the hit test, so a control that is both covered and not interactable is
    // reported as covered. Only a Selectable on the target itself counts, not one on a parent.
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
    // Copied before the press goes out, so the answer does not depend on what listeners do to the
    // graphic.
    std::string takenBy = hits.front()->graphic->gameObject()->name();
    if (!SendPress(screenPoint)) return Failure("no host to press on");
    return {true, std::move(takenBy), {}};
}

}  // namespace engine
