/*
 * Copies numbered sets of layout values onto a layout element and captures its present values as
 * new sets. Applying, saving and resetting all reach the element through Element. SetupState and
 * Capture cover the same seven values, so a field added to one belongs in the other as well.
 */
#include "ui/widgets/state_handles/layout_element_state_handle.h"

#include "engine/scene/game_object.h"

namespace game {

void LayoutElementStateHandle::SetupState(int stateIndex) {
    const std::optional<size_t> position = FindStatePosition(stateDatas, stateIndex);
    if (!position) return;
    engine::LayoutElement* element = Element();
    if (!element) return;
    const LayoutElementStateData& state = stateDatas[*position];
    element->SetMinWidth(state.minWidth);
    element->SetMinHeight(state.minHeight);
    element->SetPreferredWidth(state.preferredWidth);
    element->SetPreferredHeight(state.preferredHeight);
    element->SetFlexibleWidth(state.flexibleWidth);
    element->SetFlexibleHeight(state.flexibleHeight);
    element->SetLayoutPriority(state.layoutPriority);
}

void LayoutElementStateHandle::SaveCurrentState() {
    // The new number follows the last record, not the largest: Index values 0, 7, 3 give 4.
    // Without an element nothing is appended.
    if (const engine::LayoutElement* element = Element())
        stateDatas.push_back(Capture(*element, NextStateIndex(stateDatas)));
}

void LayoutElementStateHandle::Reset() {
    const engine::LayoutElement* element = Element();
    // The list never ends up empty here, so state 0 can be found afterwards.
    stateDatas = {element ? Capture(*element, 0) : LayoutElementStateData{}};
}

engine::LayoutElement* LayoutElementStateHandle::Element() {
    // The lookup repeats on each call until it finds a component, so one added later is still
    // picked up.
    if (!layoutElement) layoutElement = gameObject()->GetComponent<engine::LayoutElement>();
    return layoutElement.Get();
}

LayoutElementStateData LayoutElementStateHandle::Capture(const engine::LayoutElement& element, int index) {
    return {.Index = index,
            .minWidth = element.minWidth(),
            .minHeight = element.minHeight(),
            .preferredWidth = element.preferredWidth(),
            .preferredHeight = element.preferredHeight(),
            .flexibleWidth = element.flexibleWidth(),
            .flexibleHeight = element.flexibleHeight(),
            .layoutPriority = element.layoutPriority()};
}

}  // namespace game
