#include "hero/logic/hero_base_logic.h"

#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "engine/scene/transform.h"
#include "hero/player_control.h"
#include "hero/states/player_basic_attack_state.h"
#include "hero/states/player_flow_states.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {

HeroBaseLogic::HeroBaseLogic(HeroLogicType logicType) : DataWithOption<HeroLogicType>(logicType) {}
HeroBaseLogic::~HeroBaseLogic() = default;

void HeroBaseLogic::Bind(PlayerControl* player) {
    Player = player;
    OnBind();
}

void HeroBaseLogic::InitStates() {
    if (Player == nullptr) return;
    basicAttackState_ = std::make_unique<PlayerBasicAttackState>(*Player);
    OnInitStates();
}

bool HeroBaseLogic::IsAnyActionReady(float targetDistance, bool basicAttackOffCooldown) {
    return basicAttackOffCooldown && Player != nullptr && targetDistance <= Player->EffectiveAttackRange();
}

void HeroBaseLogic::SelectAndExecuteNextAction() {
    if (Player == nullptr) return;
    const BaseEnemyControl* target = Player->CurrentTarget();
    if (target == nullptr) {
        Player->ChangeState(Player->IdleState());
        return;
    }
    const float distance = glm::distance(target->transform()->position(), Player->transform()->position());
    if (distance <= Player->EffectiveAttackRange() && Player->IsBasicAttackReady() && basicAttackState_)
        Player->ChangeState(basicAttackState_.get());
    else
        Player->ChangeState(Player->IdleState());
}

int32_t HeroBaseLogic::IdleAnimationStateHash() const {
    return AnimationLibHash::Idle;
}

int32_t HeroBaseLogic::GetBasicAttackAnimationStateHash() const {
    return AnimationLibHash::DefaultShoot_execute;
}

float HeroBaseLogic::BasicAttackFallbackAnimationDuration() const {
    return Player != nullptr ? Player->EffectiveAttackInterval() : 1.0f;
}

void HeroBaseLogic::PerformBasicAttackHit(const std::vector<BaseEnemyControl*>& targets, int hitIndex) {
    if (hitIndex == 0) PerformBasicAttack(targets);
}

bool HeroBaseLogic::TryBeginBasicAttackFollowUpAnimation(int32_t& stateHash) {
    stateHash = 0;
    return false;
}

void HeroBaseLogic::PlayBasicAttackSound() {
    if (engine::Ref<SoundManager> sound = SoundManager::Instance())
        sound->PlayOneShot(AudioClipName::sfx_player_attack);
}

}  // namespace game
