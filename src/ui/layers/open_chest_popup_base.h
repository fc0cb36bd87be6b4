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

// The chest-opening popup's layer as the layer manager fills it; its behaviour is the screen's class
// linked for the layer type.
class OpenChestPopupBase : public LayerBase {
public:
    OpenChestPopupBase() : LayerBase(LayerType::PopupOpenChessEquipment) {}

    // closedCallback gets whether the player skipped the rewards.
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

protected:
    // The callback once, then the results and keys forgotten.
    void TakeClosedCallback(engine::Delegate<bool>& callback) {
        callback = std::move(closedCallback_);
        closedCallback_ = {};
        rewardResults_.reset();
        chestKeyTypes_.clear();
    }

private:
    ChestOpenResults rewardResults_;
    std::vector<KeyType> chestKeyTypes_;
    engine::Delegate<bool> closedCallback_;
};

}  // namespace game
