#pragma once

#include <string>

#include "ui/layers/layer_base.h"

namespace game {

struct PopupFeedbackData {
    std::string Title{};
    std::string Content{};
};

// The transient feedback notice.
class UIPopupFeedbackLayer : public LayerBase {
public:
    UIPopupFeedbackLayer() : LayerBase(LayerType::PopupFeedbackLayer) {}

    void InitData(PopupFeedbackData data) { data_ = std::move(data); }
    const PopupFeedbackData& data() const { return data_; }

private:
    PopupFeedbackData data_;
};

}  // namespace game
