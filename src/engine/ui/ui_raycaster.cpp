#include "engine/ui/ui_raycaster.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

struct Branch {
    bool underCanvas = false;
    int sortingOrder = 0;
    bool raycastsPass = true;
};

class HitCollector {
public:
    explicit HitCollector(Vector2 point) : point_(point) {}

    void Visit(GameObject& object, Branch branch) {
        if (!object.activeInHierarchy()) return;
        if (Canvas* canvas = object.GetComponent<Canvas>()) {
            if (!canvas->isActiveAndEnabled()) return;
            if (!branch.underCanvas || canvas->overrideSorting())
                branch.sortingOrder = canvas->sortingOrder();
            branch.underCanvas = true;
        }
        for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->blocksRaycasts()) branch.raycastsPass = false;
        }
        if (branch.underCanvas) CollectGraphics(object, branch);
        Transform* transform = object.transform();
        for (int i = 0; i < transform->childCount(); ++i)
            Visit(*transform->GetChild(i)->gameObject(), branch);
    }

    std::vector<RaycastResult> TakeTopMostFirst() {
        std::stable_sort(hits_.begin(), hits_.end(), [](const RaycastResult& a, const RaycastResult& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
            return a.drawIndex > b.drawIndex;
        });
        return std::move(hits_);
    }

private:
    void CollectGraphics(GameObject& object, const Branch& branch) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            const int drawIndex = nextDrawIndex_++;
            if (!branch.raycastsPass || !graphic->isActiveAndEnabled() || !graphic->raycastTarget()) continue;
            const RectTransform* rect = graphic->rectTransform();
            if (rect == nullptr || !rect->ContainsScreenPoint(point_)) continue;
            hits_.push_back({Ref<Graphic>(graphic), branch.sortingOrder, drawIndex});
        }
    }

    Vector2 point_;
    int nextDrawIndex_ = 0;
    std::vector<RaycastResult> hits_;
};

}  // namespace

std::vector<RaycastResult> UIRaycaster::RaycastAll(Vector2 screenPoint) {
    HitCollector collector(screenPoint);
    for (Scene* scene : World::Current().scenes().All()) {
        for (GameObject* root : scene->GetRootGameObjects()) collector.Visit(*root, Branch{});
    }
    return collector.TakeTopMostFirst();
}

Graphic* UIRaycaster::RaycastTop(Vector2 screenPoint) {
    std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().graphic.Get();
}

}  // namespace engine
