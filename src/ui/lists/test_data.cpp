/*
 * Builds the whole entry list in Start and hands it to the data source in one call, then serves
 * key presses by adjusting the ScrollSnap on the data source's object. That component is looked up
 * at each use, so a key press without a data source does nothing.
 */
#include "ui/lists/test_data.h"

#include <memory>

#include "engine/scene/game_object.h"
#include "ui/lists/qls_data.h"
#include "ui/lists/qls_element.h"
#include "ui/lists/qls_place_holder.h"
#include "ui/lists/scroll_snap.h"

namespace game {

namespace {

constexpr int kRunLength = 20;
constexpr float kGapBeforeHeader = 10.0f;

}  // namespace

void TestData::SetDataSource(QLS_Data* data) {
    data_ = data;
}

void TestData::SetTemplates(QLS_Element* item, QLS_Element* verticalHeader, QLS_Element* horizontalHeader) {
    item_ = item;
    verticalHeader_ = verticalHeader;
    horizontalHeader_ = horizontalHeader;
}

ScrollSnap* TestData::Snap() const {
    return data_ ? data_->gameObject()->GetComponent<ScrollSnap>() : nullptr;
}

void TestData::Start() {
    QLS_Data* data = data_.Get();
    if (data == nullptr) return;
    if (Snap() == nullptr) data->gameObject()->AddComponent<ScrollSnap>();
    QLS_Element* header =
        data->ScrollType() == ScrollAxis::Vertical ? verticalHeader_.Get() : horizontalHeader_.Get();
    QLS_PlaceHolderList entries;
    // Room for a header and a gap per full run, plus 2 for a partial one: 1000 items reserve 1102
    // places for 1000 items, 50 headers and 49 gaps.
    entries.reserve(static_cast<size_t>(numberOfElements_ + numberOfElements_ / kRunLength * 2 + 2));
    for (int i = 0; i < numberOfElements_; ++i) {
        if (i % kRunLength == 0) {
            if (i > 0) entries.push_back(std::make_unique<QLS_PlaceSpace>(kGapBeforeHeader));
            // The header carries the index of its run's first item, so the second header and item
            // 20 both hold 20.
            entries.push_back(std::make_unique<QLS_PlaceHolder>(header, i));
        }
        entries.push_back(std::make_unique<QLS_PlaceHolder>(item_.Get(), i));
    }
    data->AddDataRange(std::move(entries));
}

void TestData::PressNumberKey(int key) {
    ScrollSnap* snap = Snap();
    if (snap == nullptr || key < 1 || key > 5) return;
    snap->SetSnapPosition(static_cast<float>(key - 1) * 0.25f);
}

void TestData::PressSpaceKey() {
    if (ScrollSnap* snap = Snap()) snap->SetEnableSnap(false);
}

}  // namespace game
