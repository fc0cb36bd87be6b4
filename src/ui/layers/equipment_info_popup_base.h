#pragma once

#include <cstdint>
#include <optional>

#include "ui/layers/layer_base.h"

namespace game {

// Opens the equipment-info popup on one owned item.
class EquipmentItemInfoPopupData {
public:
    explicit EquipmentItemInfoPopupData(int64_t ownerId) : OwnerId(ownerId) {}

    const int64_t OwnerId;
};

// The equipment-info popup's layer as the layer manager fills it; its behaviour is the screen's class
// linked for the layer type.
class EquipmentInfoPopupBase : public LayerBase {
public:
    EquipmentInfoPopupBase() : LayerBase(LayerType::PopupEquipmentInfor) {}

    using LayerBase::InitData;
    // Stores the item (none: no item), then runs the plain InitData.
    void InitData(const std::optional<EquipmentItemInfoPopupData>& popupData) {
        popupData_.reset();
        if (popupData) popupData_.emplace(*popupData);
        InitData();
    }
    const std::optional<EquipmentItemInfoPopupData>& popupData() const { return popupData_; }

    // Closing forgets the item.
    void CloseLayerAsync(bool force) override {
        LayerBase::CloseLayerAsync(force);
        popupData_.reset();
    }

private:
    std::optional<EquipmentItemInfoPopupData> popupData_;
};

}  // namespace game
