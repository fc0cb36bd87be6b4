#pragma once

#include "engine/object.h"
#include "engine/scene/behaviour.h"

namespace game {

class QLS_Data;
class QLS_Element;
class ScrollSnap;

// The sample driver of the recycling list: when first active it makes sure the data source's object has
// a ScrollSnap and fills the list with numberOfElements items (data: the index), each run of 20 opened by
// a header, and runs after the first parted by a gap of 10. The number keys 1 to 5 set the snap point to
// 0, 0.25, 0.5, 0.75 and 1; the space key switches snapping off.
class TestData final : public engine::Behaviour {
public:
    void SetNumberOfElements(int count) { numberOfElements_ = count; }
    void SetDataSource(QLS_Data* data);
    // The item template, and the headers of a vertical and of a horizontal list.
    void SetTemplates(QLS_Element* item, QLS_Element* verticalHeader, QLS_Element* horizontalHeader);

    void PressNumberKey(int key);
    void PressSpaceKey();

    void Start() override;

private:
    ScrollSnap* Snap() const;

    int numberOfElements_ = 1000;
    engine::Ref<QLS_Data> data_;
    engine::Ref<QLS_Element> item_;
    engine::Ref<QLS_Element> verticalHeader_;
    engine::Ref<QLS_Element> horizontalHeader_;
};

}  // namespace game
