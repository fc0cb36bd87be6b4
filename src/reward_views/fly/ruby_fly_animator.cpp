#include "reward_views/fly/ruby_fly_animator.h"

#include <typeinfo>

#include "ui/layers/ui_ruby_layer.h"

namespace game {

engine::RectTransform* RubyFlyAnimator::CounterRewardTarget() const {
    const LayerBase* shown = layer.Get();
    if (shown == nullptr || typeid(*shown) != typeid(UIRubyLayer)) return nullptr;
    return static_cast<const UIRubyLayer*>(shown)->RubyRewardTarget.Get();
}

}  // namespace game
