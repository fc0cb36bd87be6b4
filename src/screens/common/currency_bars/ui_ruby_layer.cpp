/*
 * Sets up the ruby bar by handing its layer type, resource and change event to the shared base,
 * and names the landing place for ruby rewards.
 */
#include "screens/common/currency_bars/ui_ruby_layer.h"

#include <typeinfo>

namespace game {

UIRubyLayer::UIRubyLayer()
    : CollectedCurrencyBarLayer(LayerType::RubyLayer, ResourceTypes::Ruby, GameEventBus::OnRubyChange,
                                {LayerType::GamePlayLayer}) {}

engine::RectTransform* UIRubyLayer::CounterRewardTargetOf(RewardType type) const {
    // typeid looks at the run-time type, so an object of a derived class gets null even for Ruby.
    if (type != RewardType::Ruby || typeid(*this) != typeid(UIRubyLayer)) return nullptr;
    return RubyRewardTarget();
}

void UIRubyLayer::OnCloned(const engine::CloneMap& clones) {
    CollectedCurrencyBarLayer::OnCloned(clones);
    rubyText.Remap(clones);
    rubyRewardTarget.Remap(clones);
}

}  // namespace game
