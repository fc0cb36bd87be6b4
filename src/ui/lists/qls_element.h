#pragma once

#include <any>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "ui/lists/vector4d.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class IDataLoader;

// How many items of one template share a row (vertical list) or column (horizontal list).
enum class QLS_ElementType {
    Flexible = 0,  // as many as fit
    Fixed = 1,     // at most numberFixed
};

// The behaviour on a list item template and on each pooled copy of it.
class QLS_Element : public engine::Behaviour {
public:
    // The component binding data to this item (it must implement IDataLoader); may be unset.
    void SetDataLoader(engine::Behaviour* loader) { dataLoader_ = loader; }
    IDataLoader* DataLoaderPF() const;
    QLS_ElementType ElementType() const { return elementType_; }
    void SetElementType(QLS_ElementType type) { elementType_ = type; }
    int NumberFixed() const { return numberFixed_; }
    // Forced to 1 for a template that stretches on either axis.
    void SetNumberFixed(int count);

    engine::RectTransform* rectTransform() const;

    // Places the item at anchoredPosition (a width-stretching item at local x 0, a height-stretching one at
    // local y 0), then starts the loader with data when both are present, without waiting for it. margin is
    // not used.
    void SetupData(engine::Vector2 anchoredPosition, const Vector4D& margin, const std::any& data);
    // Only the placement part of SetupData.
    void PlaceAt(engine::Vector2 anchoredPosition);

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    bool Stretches() const;

    engine::Ref<engine::Behaviour> dataLoader_;
    QLS_ElementType elementType_ = QLS_ElementType::Flexible;
    int numberFixed_ = 1;
};

}  // namespace game
