/*
 * Picks one number for a rectangle's minimum, preferred or flexible size by letting the components
 * on its object bid for it. Each public call goes to Property, which walks the behaviours, reads
 * the wanted size from those that count as sources and keeps the best bid by priority and then by
 * value. Negative sizes mean "not set" and drop out. Nothing is stored between calls, so a result
 * is as current as the sources are.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

enum class Size { Min, Preferred, Flexible };

// Layout groups (ILayoutElement) and layout elements name their sizes alike.
template <class Element>
float Read(const Element& element, Size size, int axis) {
    switch (size) {
        case Size::Min:
            return axis == 0 ? element.minWidth() : element.minHeight();
        case Size::Preferred:
            return axis == 0 ? element.preferredWidth() : element.preferredHeight();
        case Size::Flexible:
            return axis == 0 ? element.flexibleWidth() : element.flexibleHeight();
    }
    // Reached only for a value outside the enum; Property takes -1 as not set.
    return -1.0f;
}

// A label asks for no minimum and no share of the room left; its preferred size is its text's.
float Read(const Text& label, Size size, int axis) {
    // The minimum of 0 is a real bid at the label's priority, while the flexible -1 is skipped,
    // leaving that size to other sources or the fallback.
    if (size != Size::Preferred) return size == Size::Min ? 0.0f : -1.0f;
    const Vector2 preferred = label.preferredSize();
    return axis == 0 ? preferred.x : preferred.y;
}

float Property(const RectTransform& rect, Size size, int axis, float fallback) {
    float best = fallback;
    // Starting below 0 lets a first bid of priority 0 replace the fallback, whatever its value.
    int bestPriority = -1;
    const auto offer = [&](float value, int priority) {
        if (value < 0) return;
        // A higher priority wins even with a smaller value: 80 at priority 0 and then 50 at
        // priority 1 gives 50, and a later 30 at priority 1 changes nothing.
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    };
    for (Behaviour* behaviour : rect.gameObject()->GetComponents<Behaviour>()) {
        if (!TakesPartInLayout(*behaviour)) continue;
        // The order of the casts matters: a layout element that ignores layout ends in this branch
        // and is not tried as another kind of source.
        if (const auto* element = dynamic_cast<const LayoutElement*>(behaviour)) {
            if (!element->ignoreLayout()) offer(Read(*element, size, axis), element->layoutPriority());
        } else if (const auto* source = dynamic_cast<const ILayoutElement*>(behaviour)) {
            offer(Read(*source, size, axis), source->layoutPriority());
        } else if (const auto* label = dynamic_cast<const Text*>(behaviour)) {
            offer(Read(*label, size, axis), 0);
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Property(rect, Size::Min, axis, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // With a minimum of 120 and a preferred size of 80 the result is 120.
    return std::max(GetMinSize(rect, axis), Property(rect, Size::Preferred, axis, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Property(rect, Size::Flexible, axis, 0.0f);
}

}  // namespace engine
