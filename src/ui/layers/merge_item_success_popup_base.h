#pragma once

#include <memory>

#include "ui/layers/layer_base.h"

namespace game {

// The equipment feature defines both.
struct EquipmentItemSaveData;
class QuickMergeSession;

// The merge result popup; plain InitData when it has no item.
class UIPopupMergeItemSuccess : public LayerBase {
public:
    UIPopupMergeItemSuccess() : LayerBase(LayerType::PopupMergeItemSuccess) {}

    void InitData() override { InitData(nullptr, nullptr); }
    // Either may be null; the session, when there is one, goes on merging from the popup.
    void InitData(std::shared_ptr<const EquipmentItemSaveData> item,
                  std::shared_ptr<QuickMergeSession> quickMergeSession) {
        item_ = std::move(item);
        quickMergeSession_ = std::move(quickMergeSession);
    }
    const std::shared_ptr<const EquipmentItemSaveData>& item() const { return item_; }
    const std::shared_ptr<QuickMergeSession>& quickMergeSession() const { return quickMergeSession_; }

private:
    std::shared_ptr<const EquipmentItemSaveData> item_;
    std::shared_ptr<QuickMergeSession> quickMergeSession_;
};

}  // namespace game
