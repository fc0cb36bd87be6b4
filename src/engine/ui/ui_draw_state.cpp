/*
 * Flattens the active scene hierarchy into one list of draw items and answers lookups and hit
 * tests from it. Rebuild settles pending layouts, then a Builder walks down from the root objects
 * of the scenes. For each object it collects the UI components, places the rectangle and lets the
 * enabled graphics write their items and glyphs. Sorting by canvas order comes last, so the walk
 * itself only has to follow the hierarchy.
 */
#include "engine/ui/ui_draw_state.h"

#include <algorithm>
#include <typeinfo>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sliced_filled_image.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// The UI components of one object, found in one pass over its components. The exact types of the final
// classes are compared first: a failed dynamic_cast costs a string compare per base, and this walk runs
// over every object every frame.
struct UiParts {
    const Canvas* canvas = nullptr;
    const RectTransform* rect = nullptr;
    bool masks = false;
    float groupAlpha = 1.0f;
    bool groupsPassRaycasts = true;

    void Collect(const GameObject& object, std::vector<Graphic*>& graphics, UiModifiers& modifiers) {
        // In place: this runs over every object every frame and must not allocate.
        object.ForEachComponent<Component>([&](Component& each) {
            Component* component = &each;
            const std::type_info& type = typeid(*component);
            if (type == typeid(Transform)) return;
            if (type == typeid(RectTransform)) {
                // The first one found counts if there are several.
                rect = rect != nullptr ? rect : static_cast<const RectTransform*>(component);
            } else if (type == typeid(Canvas)) {
                canvas = canvas != nullptr ? canvas : static_cast<const Canvas*>(component);
            } else if (type == typeid(RectMask2D)) {
                masks = masks || static_cast<const RectMask2D*>(component)->enabled();
            } else if (type == typeid(CanvasGroup)) {
                const auto* group = static_cast<const CanvasGroup*>(component);
                // Leaves only this call of the lambda; the walk goes on with the next component.
                if (!group->enabled()) return;
                // Groups on one object combine: alphas 0.5 and 0.5 give 0.25, and a single group
                // with blocksRaycasts off stops raycasts for the object and its subtree.
                groupAlpha *= group->alpha();
                groupsPassRaycasts = groupsPassRaycasts && group->blocksRaycasts();
            } else if (type == typeid(Image) || type == typeid(Text) || type == typeid(SlicedFilledImage)) {
                graphics.push_back(static_cast<Graphic*>(component));
            } else if (auto* graphic = dynamic_cast<Graphic*>(component)) {
                graphics.push_back(graphic);
            } else {
                // Both casts are tried, since one component may be a modifier of both kinds.
                if (auto* mesh = dynamic_cast<UiMeshModifier*>(component)) modifiers.mesh.push_back(mesh);
                if (auto* material = dynamic_cast<UiMaterialModifier*>(component))
                    modifiers.material.push_back(material);
            }
        });
    }
};

// The overlap of two rectangles; empty (zero size) when they do not meet.
Rect Intersect(const Rect& a, const Rect& b) {
    const Vector2 low = glm::max(a.min(), b.min());
    // Raising high to at least low turns a gap into zero size instead of a negative one: spans 0
    // to 10 and 20 to 30 give low 20 and high max(20, 10) = 20.
    const Vector2 high = glm::max(low, glm::min(a.max(), b.max()));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

// Walks the hierarchy once, top down, carrying what the ancestors decide (canvas order, group alpha and
// raycasts, the parent's placement), so each rectangle is placed once.
class UiDrawState::Builder {
public:
    Builder(UiDrawState& state, Detail detail)
        : state_(state), detail_(detail), graphics_(state.graphics_), modifiers_(state.modifiers_) {}

    // What an object hands down to its children. Visit takes it by value, so what one subtree
    // changes never reaches its siblings.
    struct Branch {
        bool underCanvas = false;
        int sortingOrder = 0;
        float alpha = 1.0f;
        bool raycastsPass = true;
        RectPlacement parent;
        std::optional<Rect> clip;
    };

    void Visit(const GameObject& object, Branch branch) {
        if (!object.activeSelf()) return;
        // These lists are shared by all levels of the recursion. AddGraphics has to use them up
        // before the children are visited, because each child clears them.
        graphics_.clear();
        modifiers_.mesh.clear();
        modifiers_.material.clear();
        UiParts parts;
        parts.Collect(object, graphics_, modifiers_);
        const bool rootCanvas = parts.canvas != nullptr && !branch.underCanvas;
        if (parts.canvas != nullptr) {
            // Returning here drops the whole subtree, nested canvases included, since the children
            // are not visited.
            if (!parts.canvas->isActiveAndEnabled()) return;
            // A nested canvas keeps the inherited order unless it overrides sorting: under order 5
            // with 8 of its own, its graphics get 5 without the override and 8 with it.
            if (rootCanvas || parts.canvas->overrideSorting())
                branch.sortingOrder = parts.canvas->sortingOrder();
            branch.underCanvas = true;
        }
        // Applied before AddGraphics, so a group also fades and gates the graphics on its own
        // object.
        branch.alpha *= parts.groupAlpha;
        branch.raycastsPass = branch.raycastsPass && parts.groupsPassRaycasts;
        // An object without a RectTransform passes this screen placement on, so its children are
        // placed against the screen and not against the nearest rectangle above.
        RectPlacement placement = RectPlacement::Screen();
        if (parts.rect != nullptr)
            placement = rootCanvas ? parts.rect->PlaceOverScreen(parts.canvas->scaleFactor())
                                   : parts.rect->PlaceInside(branch.parent);
        if (branch.underCanvas && parts.rect != nullptr) AddGraphics(branch, placement);
        // Comes after AddGraphics: the mask clips the children, while graphics on its own object
        // keep the clip from above. Nested masks narrow the clip step by step.
        if (parts.masks && parts.rect != nullptr) {
            const Rect bounds = CornersBounds(placement.Corners());
            branch.clip = branch.clip ? Intersect(*branch.clip, bounds) : bounds;
        }
        branch.parent = placement;
        const Transform* transform = object.transform();
        for (int i = 0; i < transform->childCount(); ++i)
            Visit(*transform->GetChild(i)->gameObject(), branch);
    }

private:
    // The graphics_ of the object being visited.
    void AddGraphics(const Branch& branch, const RectPlacement& placement) {
        const ScreenCorners corners = placement.Corners();
        for (Graphic* graphic : graphics_) {
            if (!graphic->isActiveAndEnabled()) continue;
            const bool full = detail_ == Detail::Full;
            // Has to precede the reads below, which take the mesh, material and glyphs it brings
            // up to date. Hit-test captures skip it and so use the unmodified material and no
            // mesh.
            if (full) graphic->PrepareDrawing(modifiers_, placement.local);
            // The reference holds only until the next emplace_back, which may move the items, so
            // nothing keeps it past this iteration.
            UiDrawItem& item = state_.items_.emplace_back();
            item.graphic = graphic;
            item.sortingOrder = branch.sortingOrder;
            item.corners = corners;
            item.color = graphic->color();
            item.color.a *= branch.alpha;
            item.material = full ? graphic->materialForRendering() : graphic->material();
            if (full) item.mesh = graphic->mesh();
            item.clip = branch.clip;
            item.raycastable = branch.raycastsPass && graphic->raycastTarget();
            // All items share one glyph vector and store an index and a count, because growth may
            // move the glyphs. With 40 glyphs present and 6 written by this label, firstGlyph is
            // 40 and glyphCount is 6.
            item.firstGlyph = static_cast<uint32_t>(state_.glyphs_.size());
            UiDrawWriter writer(item, placement, full ? &state_.glyphs_ : nullptr);
            graphic->WriteDrawing(writer);
            item.glyphCount = static_cast<uint32_t>(state_.glyphs_.size()) - item.firstGlyph;
        }
    }

    UiDrawState& state_;
    Detail detail_;
    // The state's scratch for one object at a time.
    std::vector<Graphic*>& graphics_;
    UiModifiers& modifiers_;
};

UiDrawState UiDrawState::Capture(Detail detail) {
    UiDrawState state;
    state.Rebuild(detail);
    return state;
}

void UiDrawState::Rebuild(Detail detail) {
    // Runs before the walk because layouts can change the rectangles that are about to be placed.
    LayoutRebuilder::RebuildPending();
    items_.clear();
    glyphs_.clear();
    Builder builder(*this, detail);
    const Builder::Branch top{false, 0, 1.0f, true, RectPlacement::Screen(), std::nullopt};
    World::Current().scenes().CollectAll(scenes_);
    for (Scene* scene : scenes_) {
        for (Transform* root : scene->rootTransforms()) builder.Visit(*root->gameObject(), top);
    }
    const auto byOrder = [](const UiDrawItem& a, const UiDrawItem& b) {
        return a.sortingOrder < b.sortingOrder;
    };
    // The sort must be stable to keep hierarchy order among equals: orders 0, 1, 0 come out as
    // first, third, second. Checking first spares a list already in order the sort and the buffer
    // it may allocate.
    if (!std::is_sorted(items_.begin(), items_.end(), byOrder))
        std::stable_sort(items_.begin(), items_.end(), byOrder);
}

const UiDrawItem* UiDrawState::Find(const Graphic* graphic) const {
    // A linear scan over the items. The result points into items_, so the next Rebuild invalidates
    // it.
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&](const UiDrawItem& item) { return item.graphic == graphic; });
    return found == items_.end() ? nullptr : &*found;
}

std::vector<const UiDrawItem*> UiDrawState::HitsAt(Vector2 screenPoint) const {
    std::vector<const UiDrawItem*> hits;
    // Items drawn later lie on top, so walking backwards yields the top-most first.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (item->raycastable && CornersContain(item->corners, screenPoint) &&
            (!item->clip || item->clip->Contains(screenPoint)))
            hits.push_back(&*item);
    }
    return hits;
}

void UiDrawWriter::AddGlyphQuad(const std::array<Vector2, 4>& corners, Vector2 atlasMin, Vector2 atlasMax,
                                const std::array<Color32, 4>& colors, bool isSprite, char32_t codepoint) {
    // Hit-test captures pass no glyph vector, so the item's glyphCount stays 0.
    if (glyphs_ == nullptr) return;
    const ScreenCorners screen{placement_.ToScreen(corners[0]), placement_.ToScreen(corners[1]),
                               placement_.ToScreen(corners[2]), placement_.ToScreen(corners[3])};
    glyphs_->push_back({screen, atlasMin, atlasMax, colors, isSprite, codepoint});
}

}  // namespace engine
