/*
 * A heal applied straight to the hero's gameplay stats: a logic bound to no hero still finds one
 * through the global lookup, but it needs its configuration for the amount.
 */
#include "skills/framework/healing_passive_skill.h"

#include "core/utils/gp_utitlities.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"

namespace game {

void HealingPassiveSkillLogic::Activate() {
    PlayerControl* player = Player() != nullptr ? Player() : GP_Utitlities::GetPlayerControl();
    const HealingPassiveSkill* config = Config();
    if (player == nullptr || config == nullptr) return;
    if (PlayerGameplayStats* stats = player->playerStats.Get()) stats->ModifyHealth(config->HealingValue);
}

}  // namespace game
