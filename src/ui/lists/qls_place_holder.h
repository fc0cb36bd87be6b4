#pragma once

#include <any>
#include <string>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "ui/lists/vector4d.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class QLS_Element;

// One entry of a recycling list: a template, an opaque data object and where the layout put it. Only
// while it intersects the viewport does it hold a live item borrowed from the shared pool.
class QLS_PlaceHolder {
public:
    QLS_PlaceHolder() = default;
    // Measures the template (size, pivot, stretching, own position) and takes its pool key.
    QLS_PlaceHolder(QLS_Element* baseElement, std::any data);
    virtual ~QLS_PlaceHolder() = default;
    QLS_PlaceHolder(const QLS_PlaceHolder&) = delete;
    QLS_PlaceHolder& operator=(const QLS_PlaceHolder&) = delete;

    float ItemHeight = 0;
    float ItemWidth = 0;
    engine::Ref<QLS_Element> BaseElement;
    bool IsVisible = false;
    engine::Ref<engine::RectTransform> BaseRectTransform;
    std::any Data;
    engine::Vector2 AnchoredPosition{0.0f};
    engine::Vector2 Pivot{0.0f};
    bool IsStretchHeight = false;
    bool IsStretchWidth = false;
    engine::Vector2 RootAnchoredPosition{0.0f};
    std::string ObjectKey;
    bool IsChangeState = false;

    // IsChangeState = whether the value differs from the stored one; then stores it.
    void SetVisible(bool visible);
    // Visible: takes an item from the pool under parent and binds it (none without a pool, or when the
    // pooled object is not a list item). Not visible: ReleaseData.
    void UpdateData(engine::RectTransform* parent);
    // Gives a held item back to the pool under ObjectKey.
    void ReleaseData();
    // AnchoredPosition for the item whose top-left corner is topLeft.
    void SetPositionData(engine::Vector2 topLeft, const Vector4D& margin);
    // Moves a held item to AnchoredPosition without binding its data again.
    void PlaceHeldItem();
    QLS_Element* element() const { return element_.Get(); }

private:
    engine::Ref<QLS_Element> element_;
};

// A gap entry: no template, never visible; in the layout it ends the current line and adds its spacing.
class QLS_PlaceSpace final : public QLS_PlaceHolder {
public:
    explicit QLS_PlaceSpace(float spacing) : Spacing(spacing) {}
    float Spacing = 0;
};

// The gap behind an entry, or nullptr for an item entry.
inline const QLS_PlaceSpace* AsSpace(const QLS_PlaceHolder* entry) {
    return dynamic_cast<const QLS_PlaceSpace*>(entry);
}

}  // namespace game
