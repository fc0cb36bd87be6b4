#pragma once

#include <memory>
#include <vector>

#include "ui/layers/popup_reward_layer.h"

namespace game::testing {

// A reward popup that keeps what it was given; copies share the list.
class RecordingRewardPopup : public PopupRewardLayerBase {
public:
    using PopupRewardLayerBase::InitData;
    void InitData(PopupRewardLayerData data) override { shown->push_back(std::move(data)); }
    std::shared_ptr<std::vector<PopupRewardLayerData>> shown =
        std::make_shared<std::vector<PopupRewardLayerData>>();
};

}  // namespace game::testing
