#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/delegate.h"
#include "ui/layers/layer_base.h"

namespace game {

// The equipment feature defines both.
struct ChestOpenResult;
enum class KeyType : int32_t;

// The chest results to present; the list is shared and never changed once handed over. May be null.
using ChestOpenResults = std::shared_ptr<const std::vector<ChestOpenResult>>;

// The chest-opening popup.
class UIPopupOpenChessEquipment : public LayerBase {
public:
    UIPopupOpenChessEquipment() : LayerBase(LayerType::PopupOpenChessEquipment) {}

    // closedCallback gets whether the results were taken.
    void SetData(ChestOpenResults rewardResults, KeyType chestKeyType,
                 engine::Delegate<bool> closedCallback) {
        SetData(std::move(rewardResults), std::vector<KeyType>{chestKeyType}, std::move(closedCallback));
    }
    // One key type per result.
    void SetData(ChestOpenResults rewardResults, std::vector<KeyType> chestKeyTypes,
                 engine::Delegate<bool> closedCallback) {
        rewardResults_ = std::move(rewardResults);
        chestKeyTypes_ = std::move(chestKeyTypes);
        closedCallback_ = std::move(closedCallback);
    }
    const ChestOpenResults& rewardResults() const { return rewardResults_; }
    const std::vector<KeyType>& chestKeyTypes() const { return chestKeyTypes_; }
    const engine::Delegate<bool>& closedCallback() const { return closedCallback_; }

private:
    ChestOpenResults rewardResults_;
    std::vector<KeyType> chestKeyTypes_;
    engine::Delegate<bool> closedCallback_;
};

}  // namespace game
