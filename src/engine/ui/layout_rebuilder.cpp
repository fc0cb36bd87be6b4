/*
 * Collects the rectangles whose layout must be redone and lays out each marked tree later.
 * MarkLayoutForRebuild climbs to the topmost group of an unbroken chain and queues it once, and
 * RebuildPending empties the queue through ForceRebuildLayoutImmediate. For each axis a rebuild
 * first collects sizes from the leaves up, then places rectangles from the root down. The queue
 * and the rectangle being placed are kept per host, which lets MarkResized tell the layout's own
 * output from outside changes.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/host.h"
#include "engine/host_service.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// The roots marked on the current host.
struct PendingLayouts {
    explicit PendingLayouts(Host& /*host*/) {}
    std::vector<Ref<RectTransform>> roots;
    // The batch RebuildPending walks, kept apart so that a mark made meanwhile can grow roots
    // without invalidating the loop.
    std::vector<Ref<RectTransform>> running;
    // The rectangle whose controllers run now: what they do to its children is the layout's own output.
    const RectTransform* placing = nullptr;
};

bool ControlsLayout(const RectTransform& rect) {
    bool controls = false;
    rect.gameObject()->ForEachComponent<Behaviour>([&controls](Behaviour& behaviour) {
        controls = controls || (TakesPartInLayout(behaviour) && dynamic_cast<ILayoutController*>(&behaviour));
    });
    return controls;
}

// Anchors that differ on either axis tie the rectangle's size to its parent's.
bool StretchesWithParent(const RectTransform& rect) {
    return rect.anchorMin() != rect.anchorMax();
}

bool CarriesLayoutGroup(const RectTransform& rect) {
    const LayoutGroup* group = rect.gameObject()->GetComponent<LayoutGroup>();
    return group != nullptr && TakesPartInLayout(*group);
}

// Layout passes only size and place rectangles; they never add or remove components.
template <class Call>
void ForEachBehaviour(const RectTransform& rect, Call&& call) {
    rect.gameObject()->ForEachComponent<Behaviour>([&call](Behaviour& behaviour) {
        if (TakesPartInLayout(behaviour)) call(behaviour);
    });
}

void CalculateInputs(RectTransform& rect, int axis) {
    if (!rect.gameObject()->activeInHierarchy()) return;
    Transform* transform = rect.transform();
    // Children come first because a group builds its totals from sizes its children have already
    // worked out.
    for (int i = 0; i < transform->childCount(); ++i) {
        if (auto* child = transform->GetChild(i)->gameObject()->GetComponent<RectTransform>())
            CalculateInputs(*child, axis);
    }
    ForEachBehaviour(rect, [axis](Behaviour& behaviour) {
        if (auto* element = dynamic_cast<ILayoutElement*>(&behaviour)) {
            if (axis == 0) {
                element->CalculateLayoutInputHorizontal();
            } else {
                element->CalculateLayoutInputVertical();
            }
        }
    });
}

void Control(ILayoutController& controller, int axis) {
    if (axis == 0) {
        controller.SetLayoutHorizontal();
    } else {
        controller.SetLayoutVertical();
    }
}

void ControlLayouts(RectTransform& rect, int axis) {
    if (!rect.gameObject()->activeInHierarchy()) return;
    // Self controllers go first, so the controllers that place the children work with this
    // rectangle's new size.
    ForEachBehaviour(rect, [axis](Behaviour& behaviour) {
        if (auto* self = dynamic_cast<ILayoutSelfController*>(&behaviour)) Control(*self, axis);
    });
    PendingLayouts* pending = PerHost<PendingLayouts>::Find();
    // Remembered so that a rebuild started from within a controller gives the outer rectangle back
    // when it ends.
    const RectTransform* outer = pending != nullptr ? pending->placing : nullptr;
    if (pending != nullptr) pending->placing = &rect;
    ForEachBehaviour(rect, [axis](Behaviour& behaviour) {
        auto* controller = dynamic_cast<ILayoutController*>(&behaviour);
        if (controller != nullptr && dynamic_cast<ILayoutSelfController*>(&behaviour) == nullptr)
            Control(*controller, axis);
    });
    if (pending != nullptr) pending->placing = outer;
    // The children come last: their own controllers divide the size that this rectangle's
    // controllers have just given them.
    Transform* transform = rect.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        if (auto* child = transform->GetChild(i)->gameObject()->GetComponent<RectTransform>())
            ControlLayouts(*child, axis);
    }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    PendingLayouts* pending = PerHost<PendingLayouts>::Get();
    if (pending == nullptr) return;
    RectTransform* root = &rect;
    // The climb ends at the first parent without an active group. For a group inside a group
    // inside a plain panel, the outer group is the root.
    for (RectTransform* parent = root->parentRect(); parent != nullptr && CarriesLayoutGroup(*parent);
         parent = parent->parentRect()) {
        root = parent;
    }
    // No group places this rectangle and it controls nothing itself, so there is no layout to
    // redo.
    if (root == &rect && !ControlsLayout(rect)) return;
    const bool marked = std::any_of(pending->roots.begin(), pending->roots.end(),
                                    [root](const Ref<RectTransform>& at) { return at.Get() == root; });
    if (!marked) pending->roots.emplace_back(root);
}

void LayoutRebuilder::MarkResized(RectTransform& rect) {
    if (rect.gameObject() == nullptr) return;
    const PendingLayouts* pending = PerHost<PendingLayouts>::Find();
    // A resize of a direct child of the rectangle being placed is the layout's own work. Returning
    // here also skips its stretched descendants, and ControlLayouts descends into that child
    // afterwards anyway.
    if (pending != nullptr && pending->placing != nullptr && rect.parentRect() == pending->placing) return;
    MarkLayoutForRebuild(rect);
    Transform* transform = rect.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        auto* child = transform->GetChild(i)->gameObject()->GetComponent<RectTransform>();
        // A child with both anchors on one point keeps its size when the parent changes, so the
        // walk stops there.
        if (child != nullptr && StretchesWithParent(*child)) MarkResized(*child);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    // The horizontal axis is finished before the vertical one is measured, so a height may depend
    // on the final width, as that of wrapped text does.
    for (const int axis : {0, 1}) {
        CalculateInputs(rect, axis);
        ControlLayouts(rect, axis);
    }
}

void LayoutRebuilder::RebuildPending() {
    PendingLayouts* pending = PerHost<PendingLayouts>::Find();
    if (pending == nullptr || pending->roots.empty()) return;
    // Copied rather than swapped: each list keeps the room it grew to, so a steady frame allocates nothing.
    pending->running.assign(pending->roots.begin(), pending->roots.end());
    // Emptied before the loop, so marks made during the rebuild stay queued for the next call;
    // emptying it afterwards would drop them.
    pending->roots.clear();
    for (const Ref<RectTransform>& root : pending->running) {
        // A root may have gone since it was marked, or during an earlier rebuild in this batch,
        // and is then skipped.
        if (RectTransform* rect = root.Get()) ForceRebuildLayoutImmediate(*rect);
    }
    pending->running.clear();
}

}  // namespace engine
