/*
 * Holds what skills of every kind share: setup, reach, cooldown and cancellation of asynchronous
 * work. Setup stores the host and configuration before OnSetup, so a kind can use both there.
 */
#include "enemies/bosses/boss_skill_logic.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "enemies/bosses/i_boss_skill_host.h"
#include "enemies/enemy_animator.h"
#include "engine/anim/state_name_hash.h"
#include "engine/scene/transform.h"

namespace game {

void BossSkillLogic::Setup(IBossSkillHost* skillHost, std::shared_ptr<const BossSkillConfigSO> config) {
    host = skillHost;
    baseConfig = std::move(config);
    OnSetup();
}

float BossSkillLogic::Range() const {
    if (!baseConfig) return 0;
    if (baseConfig->useConfiguredAttackRange && host != nullptr)
        return host->ConfiguredAttackRange(baseConfig->maxRange);
    return baseConfig->maxRange;
}

// Height is ignored: a boss at (0, 5, 0) and a player at (3, 0, 4) are 5 apart. Both bounds are
// inclusive, and a range of 0 lifts only the upper one.
bool BossSkillLogic::IsInRange(engine::Vector3 playerPosition) const {
    if (host == nullptr || host->Transform() == nullptr) return false;
    const engine::Vector3 boss = host->Transform()->position();
    const float distance = std::hypot(boss.x - playerPosition.x, boss.z - playerPosition.z);
    const float range = Range();
    const float minRange = baseConfig ? baseConfig->minRange : 0.0f;
    return (range <= 0 || distance <= range) && distance >= minRange;
}

void BossSkillLogic::TickCooldown(float deltaTime) {
    // Stops at 0, so 0.1 left minus a 0.25 step gives 0; a negative step changes nothing.
    if (cooldownRemaining > 0)
        cooldownRemaining = std::max(0.0f, cooldownRemaining - std::max(deltaTime, 0.0f));
}

void BossSkillLogic::StartCooldown() {
    cooldownRemaining = baseConfig ? std::max(baseConfig->cooldown, 0.0f) : 0.0f;
}

engine::CancellationToken BossSkillLogic::RestartCancellation() {
    CancelAsync();
    // A cancelled source stays cancelled, so new work needs a new one.
    asyncCancel = std::make_shared<engine::CancellationTokenSource>();
    return asyncCancel->Token();
}

// Does nothing without a source, so repeated calls are harmless.
void BossSkillLogic::CancelAsync() {
    if (!asyncCancel) return;
    asyncCancel->Cancel();
    asyncCancel->Dispose();
    asyncCancel.reset();
}

engine::anim::Animator* BossSkillLogic::HostAnimator() const {
    const EnemyAnimator* driver = host != nullptr ? host->GetEnemyAnimator() : nullptr;
    return driver != nullptr ? driver->Animator() : nullptr;
}

int32_t BossSkillLogic::ToStateHash(std::string_view stateName) {
    // Also true for an empty name. The cast matters because isspace is undefined for negative char
    // values.
    const bool blank = std::all_of(stateName.begin(), stateName.end(),
                                   [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    return blank ? 0 : engine::StateNameToId(stateName);
}

bool BossSkillLogic::Contains(std::span<const BossAnimEvent> events, BossAnimEvent animEvent) {
    return std::find(events.begin(), events.end(), animEvent) != events.end();
}

}  // namespace game
