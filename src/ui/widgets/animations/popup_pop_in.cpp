/*
 * Collapses a panel and its backdrop ahead of a pop-in, moves both references over to a clone and
 * looks up defaults for them.
 */
#include "ui/widgets/animations/popup_pop_in.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {

void PopupPopIn::Prepare() const {
    if (engine::RectTransform* panel = panelRect.Get())
        panel->transform()->SetLocalScale(engine::Vector3{0.0f});
    if (engine::CanvasGroup* dim = dimCanvasGroup.Get()) dim->SetAlpha(0);
}

void PopupPopIn::Remap(const engine::CloneMap& clones) {
    panelRect = clones.Remap(panelRect);
    dimCanvasGroup = clones.Remap(dimCanvasGroup);
}

void PopupPopIn::FillDefaults(const engine::GameObject& owner) {
    const engine::Transform* own = owner.transform();
    // Each reference is looked up only while unset, so one chosen by hand survives a reset. If
    // nothing is found it stays unset, and Prepare skips it.
    if (!panelRect) {
        if (engine::Transform* child = own->Find("Panel"))
            panelRect = child->gameObject()->GetComponent<engine::RectTransform>();
    }
    if (!dimCanvasGroup && own->childCount() > 0)
        dimCanvasGroup = own->GetChild(0)->gameObject()->GetComponent<engine::CanvasGroup>();
}

}  // namespace game
