#include "hero/states/player_turn_state.h"

#include <cmath>

#include "enemies/base_enemy_control.h"
#include "engine/scene/transform.h"
#include "hero/player_control.h"
#include "hero/states/player_flow_states.h"

namespace game {

void PlayerTurnState::OnUpdate(float deltaTime) {
    BaseEnemyControl* target = player.CurrentTarget();
    if (target == nullptr || !target->CanBeTargetedByProjectile()) {
        player.ChangeState(player.IdleState());
        return;
    }
    const engine::Vector3 hero = player.transform()->position();
    const engine::Vector3 at = target->transform()->position();
    const float distance = glm::distance(at, hero);
    const bool ready = player.IsAnyActionReady(distance, player.IsBasicAttackReady());
    if (!ready && distance > player.EffectiveAttackRange()) {
        player.ChangeState(player.IdleState());
        return;
    }
    const engine::Vector3 flat(at.x - hero.x, 0.0f, at.z - hero.z);
    engine::Transform* visual = player.VisualTransform();
    if (glm::dot(flat, flat) < 1e-10f || visual == nullptr) {
        if (ready) player.SelectAndExecuteNextAction();
        return;
    }
    const engine::Quaternion look = engine::VectorMath::LookRotation(flat);
    const engine::Quaternion turned =
        engine::VectorMath::Slerp(visual->rotation(), look, deltaTime * kTurnRateFactor);
    visual->SetRotation(turned);
    const float dot = std::fabs(glm::dot(turned, look));
    const float angle = dot > 0.999999f ? 0.0f : glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
    if (angle <= kFacingToleranceDegrees && ready) player.SelectAndExecuteNextAction();
}

}  // namespace game
