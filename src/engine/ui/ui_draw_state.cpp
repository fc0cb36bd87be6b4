#include "engine/ui/ui_draw_state.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Walks the hierarchy once, top down, carrying what the ancestors decide (canvas order, group alpha and
// raycasts, the parent's placement), so each rectangle is placed once.
class UiDrawState::Builder {
public:
    Builder(UiDrawState& state, Detail detail) : state_(state), detail_(detail) {}

    struct Branch {
        bool underCanvas = false;
        int sortingOrder = 0;
        float alpha = 1.0f;
        bool raycastsPass = true;
        RectPlacement parent;
    };

    void Visit(GameObject& object, Branch branch) {
        if (!object.activeSelf()) return;
        if (const Canvas* canvas = object.GetComponent<Canvas>()) {
            if (!canvas->isActiveAndEnabled()) return;
            if (!branch.underCanvas || canvas->overrideSorting())
                branch.sortingOrder = canvas->sortingOrder();
            branch.underCanvas = true;
        }
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            branch.alpha *= group->alpha();
            branch.raycastsPass = branch.raycastsPass && group->blocksRaycasts();
        }
        const RectTransform* rect = object.GetComponent<RectTransform>();
        const RectPlacement placement =
            rect != nullptr ? rect->PlaceInside(branch.parent) : RectPlacement::Screen();
        if (branch.underCanvas && rect != nullptr) AddGraphics(object, branch, placement);
        branch.parent = placement;
        const Transform* transform = object.transform();
        for (int i = 0; i < transform->childCount(); ++i)
            Visit(*transform->GetChild(i)->gameObject(), branch);
    }

private:
    void AddGraphics(GameObject& object, const Branch& branch, const RectPlacement& placement) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->isActiveAndEnabled()) continue;
            UiDrawItem& item = state_.items_.emplace_back();
            item.graphic = graphic;
            item.sortingOrder = branch.sortingOrder;
            item.corners = placement.Corners();
            item.color = graphic->color();
            item.color.a *= branch.alpha;
            item.material = graphic->material();
            item.raycastable = branch.raycastsPass && graphic->raycastTarget();
            item.firstGlyph = static_cast<uint32_t>(state_.glyphs_.size());
            UiDrawWriter writer(item, placement, detail_ == Detail::Full ? &state_.glyphs_ : nullptr);
            graphic->WriteDrawing(writer);
            item.glyphCount = static_cast<uint32_t>(state_.glyphs_.size()) - item.firstGlyph;
        }
    }

    UiDrawState& state_;
    Detail detail_;
};

UiDrawState UiDrawState::Capture(Detail detail) {
    UiDrawState state;
    state.Rebuild(detail);
    return state;
}

void UiDrawState::Rebuild(Detail detail) {
    items_.clear();
    glyphs_.clear();
    Builder builder(*this, detail);
    const Builder::Branch top{false, 0, 1.0f, true, RectPlacement::Screen()};
    for (Scene* scene : World::Current().scenes().All()) {
        for (GameObject* root : scene->GetRootGameObjects()) builder.Visit(*root, top);
    }
    std::stable_sort(items_.begin(), items_.end(), [](const UiDrawItem& a, const UiDrawItem& b) {
        return a.sortingOrder < b.sortingOrder;
    });
}

const UiDrawItem* UiDrawState::Find(const Graphic* graphic) const {
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&](const UiDrawItem& item) { return item.graphic == graphic; });
    return found == items_.end() ? nullptr : &*found;
}

std::vector<const UiDrawItem*> UiDrawState::HitsAt(Vector2 screenPoint) const {
    std::vector<const UiDrawItem*> hits;
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (item->raycastable && CornersContain(item->corners, screenPoint)) hits.push_back(&*item);
    }
    return hits;
}

void UiDrawWriter::AddGlyph(Vector2 min, Vector2 max, Vector2 atlasMin, Vector2 atlasMax) {
    if (glyphs_ == nullptr) return;
    const ScreenCorners corners{placement_.ToScreen(min), placement_.ToScreen({min.x, max.y}),
                                placement_.ToScreen(max), placement_.ToScreen({max.x, min.y})};
    glyphs_->push_back({corners, atlasMin, atlasMax});
}

}  // namespace engine
