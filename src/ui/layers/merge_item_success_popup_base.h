#pragma once

#include <memory>

#include "ui/layers/layer_base.h"

namespace game {

// The equipment feature defines both.
struct EquipmentItemSaveData;
class QuickMergeSession;

// The merge result popup's layer as the layer manager fills it; its behaviour is the screen's class
// linked for the layer type. Plain InitData when it has no item.
class MergeItemSuccessPopupBase : public LayerBase {
public:
    MergeItemSuccessPopupBase() : LayerBase(LayerType::PopupMergeItemSuccess) {}

    void InitData() override { InitData(nullptr, nullptr); }
    // Either may be null; the session, when there is one, goes on merging from the popup.
    virtual void InitData(std::shared_ptr<const EquipmentItemSaveData> item,
                          std::shared_ptr<QuickMergeSession> quickMergeSession) {
        item_ = std::move(item);
        quickMergeSession_ = std::move(quickMergeSession);
    }
    const std::shared_ptr<const EquipmentItemSaveData>& item() const { return item_; }
    const std::shared_ptr<QuickMergeSession>& quickMergeSession() const { return quickMergeSession_; }

    // Closing forgets both.
    void CloseLayerAsync(bool force) override {
        LayerBase::CloseLayerAsync(force);
        item_.reset();
        quickMergeSession_.reset();
    }

protected:
    void SetItem(std::shared_ptr<const EquipmentItemSaveData> item) { item_ = std::move(item); }
    void DropQuickMergeSession() { quickMergeSession_.reset(); }

private:
    std::shared_ptr<const EquipmentItemSaveData> item_;
    std::shared_ptr<QuickMergeSession> quickMergeSession_;
};

}  // namespace game
