#include "offers/energy/piggy_bank_energy_fly_animator.h"

#include "core/object_action_manager.h"
#include "engine/ui/rect_transform.h"

namespace game {

bool PiggyBankEnergyFlyAnimator::CanPlay() {
    const engine::Ref<PiggyBankEnergyFlyAnimator>& animator = Instance();
    return animator && animator->isActiveAndEnabled() && animator->flyTemplate &&
           animator->piggyBankCollecting;
}

void PiggyBankEnergyFlyAnimator::Play(engine::RectTransform* start) const {
    if (!CanPlay()) return;
    ObjectActionManager<engine::RectTransform*>::Instance().Bind(kEnergyFlyChannel, start);
}

}  // namespace game
