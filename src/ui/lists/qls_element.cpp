/*
 * Sits on a list item and positions it, then passes its data to a separate loader component. The
 * rectangle's stretching decides both which coordinate is overridden and whether the per-line
 * count is held at 1.
 */
#include "ui/lists/qls_element.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "ui/lists/i_data_loader.h"
#include "ui/widgets/ui_utility.h"

namespace game {

IDataLoader* QLS_Element::DataLoaderPF() const {
    // A cast across to the interface: the result is nullptr when no component is set or when it
    // does not implement IDataLoader.
    return dynamic_cast<IDataLoader*>(dataLoader_.Get());
}

void QLS_Element::SetNumberFixed(int count) {
    numberFixed_ = Stretches() ? 1 : count;
}

engine::RectTransform* QLS_Element::rectTransform() const {
    return gameObject()->GetComponent<engine::RectTransform>();
}

bool QLS_Element::Stretches() const {
    const engine::RectTransform* rect = rectTransform();
    return UI_Utility::IsStretchWidth(rect) || UI_Utility::IsStretchHeight(rect);
}

void QLS_Element::Awake() {
    if (Stretches()) numberFixed_ = 1;
}

void QLS_Element::OnCloned(const engine::CloneMap& clones) {
    // Points the copy's reference at its own loader; otherwise it could still refer to the
    // template's and bind data there.
    dataLoader_ = clones.Remap(dataLoader_);
}

void QLS_Element::PlaceAt(engine::Vector2 anchoredPosition) {
    engine::RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    if (UI_Utility::IsStretchWidth(rect)) {
        // A stretched axis takes its extent from the parent, so the layout's offset on it is
        // replaced by 0.
        anchoredPosition.x = 0;
    } else if (UI_Utility::IsStretchHeight(rect)) {
        anchoredPosition.y = 0;
    }
    rect->SetAnchoredPosition(anchoredPosition);
}

void QLS_Element::SetupData(engine::Vector2 anchoredPosition, const Vector4D& /*margin*/,
                            const std::any& data) {
    PlaceAt(anchoredPosition);
    if (!data.has_value()) return;
    // Forget drops the returned task, so loading may still be running when this returns.
    if (IDataLoader* loader = DataLoaderPF()) loader->SetupData(data).Forget();
}

}  // namespace game
