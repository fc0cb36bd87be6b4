/*
 * Holds the one shared set of hero callbacks and supplies the answers for empty slots: the origin
 * as position, and targetable.
 */
#include "enemies/enemy_hero_links.h"

#include "engine/platform/static_resets.h"

namespace game {
namespace {

const engine::StaticResetRegistration kResetAtBoot{"EnemyHeroLinks", [] { EnemyHeroLinks::Get() = {}; }};

}  // namespace

EnemyHeroLinks& EnemyHeroLinks::Get() {
    (void)&kResetAtBoot;
    // Built at the first call, so it exists whenever other start-up code first asks for it.
    static EnemyHeroLinks links;
    return links;
}

engine::Vector3 EnemyHeroLinks::GetPlayerPosition() {
    const auto& position = Get().PlayerPosition;
    return position ? position() : engine::Vector3(0.0f);
}

bool EnemyHeroLinks::PlayerUntargetable() {
    const auto& untargetable = Get().IsPlayerUntargetable;
    return untargetable && untargetable();
}

}  // namespace game
