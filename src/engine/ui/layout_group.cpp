/*
 * Gathers the children a layout group places, stores its totals per axis and does the position
 * arithmetic for the groups built on it. The horizontal input pass refreshes the child list and
 * the later passes reuse it, so that pass has to run first.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

bool IgnoresLayout(const GameObject& object) {
    for (const LayoutElement* element : object.GetComponents<LayoutElement>()) {
        // One enabled element that ignores layout is enough, whatever other elements on the object
        // say; a disabled one has no say.
        if (TakesPartInLayout(*element) && element->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace

RectTransform& LayoutGroup::rectTransform() const {
    return *gameObject()->GetComponent<RectTransform>();
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rect = gameObject()->GetComponent<RectTransform>())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    const Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        GameObject* child = own->GetChild(i)->gameObject();
        auto* rect = child->GetComponent<RectTransform>();
        if (rect == nullptr || !child->activeInHierarchy() || IgnoresLayout(*child)) continue;
        rectChildren_.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int alignment = static_cast<int>(childAlignment_);
    // Relies on TextAnchor listing three columns per row: MiddleRight is 5, so 5 % 3 = 2 gives 1.0
    // across and 5 / 3 = 1 gives 0.5 down.
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padded = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform().rect().size()[axis];
    // A width of 200 with padding 10 on both sides and content of 100 leaves 80, so centred
    // content starts at 10 + 40 = 50. When the content is too large the surplus is negative, and
    // centred content overflows both sides equally.
    const float surplus = available - (requiredSpaceWithoutPadding + padded);
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child.rect().size()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // With both anchors on one point, sizeDelta is the child's size itself, not a difference from
    // the parent's.
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 anchored = child.anchoredPosition();
    const Vector2 pivot = child.pivot();
    // The anchored position is that of the pivot, and y grows upwards while positions are measured
    // downwards. At position 10 with size 40 and pivot 0.5, x becomes 30 and y becomes -30.
    anchored[axis] = axis == 0 ? position + size * pivot[axis] : -position - size * (1.0f - pivot[axis]);
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine
