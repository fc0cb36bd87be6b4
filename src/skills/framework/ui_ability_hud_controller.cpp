#include "skills/framework/ui_ability_hud_controller.h"

#include "engine/platform/static_resets.h"

namespace game {
namespace {

// The enabled bars, in the order they were enabled.
std::vector<engine::Ref<UIAbilityHUDController>>& EnabledBars() {
    static std::vector<engine::Ref<UIAbilityHUDController>> bars;
    return bars;
}

const engine::StaticResetRegistration kReset{"UIAbilityHUDController", [] { EnabledBars().clear(); }};

}  // namespace

void UIAbilityHUDController::CopyActiveTo(std::vector<UIAbilityHUDController*>& controllers) {
    controllers.clear();
    for (const engine::Ref<UIAbilityHUDController>& bar : EnabledBars()) {
        if (UIAbilityHUDController* live = bar.Get()) controllers.push_back(live);
    }
}

void UIAbilityHUDController::BindSlotToAbility(int slotIndex, const BaseAbilities& ability) {
    std::erase_if(bindings_, [slotIndex](const auto& binding) { return binding.second == slotIndex; });
    bindings_[&ability] = slotIndex;
}

int UIAbilityHUDController::BoundSlotOf(const BaseAbilities& ability) const {
    const auto found = bindings_.find(&ability);
    return found != bindings_.end() ? found->second : -1;
}

void UIAbilityHUDController::ResetForNewRun() {
    abilityOwner = {};
    bindings_.clear();
    developmentSlots_ = false;
}

void UIAbilityHUDController::OnEnable() {
    EnabledBars().emplace_back(this);
}

void UIAbilityHUDController::OnDisable() {
    std::erase_if(EnabledBars(), [this](const engine::Ref<UIAbilityHUDController>& bar) {
        return bar.Raw() == this || !bar.Alive();
    });
}

}  // namespace game
