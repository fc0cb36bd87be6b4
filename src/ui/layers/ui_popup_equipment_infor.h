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

// The equipment-info popup; plain InitData when it has no item.
class UIPopupEquipmentInfor : public LayerBase {
public:
    UIPopupEquipmentInfor() : LayerBase(LayerType::PopupEquipmentInfor) {}

    void InitData() override { popupData_.reset(); }
    void InitData(const EquipmentItemInfoPopupData& popupData) { popupData_.emplace(popupData); }
    // None after plain InitData.
    const std::optional<EquipmentItemInfoPopupData>& popupData() const { return popupData_; }

private:
    std::optional<EquipmentItemInfoPopupData> popupData_;
};

}  // namespace game
