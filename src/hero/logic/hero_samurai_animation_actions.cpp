/*
 * Turns two named animation events into hits on the samurai's logic. The constructor binds the
 * names to methods, Awake looks for the owning PlayerControl, and each handler asks that owner for
 * its logic anew. An event is dropped when the owner, the logic or, for a slash, the attack state
 * is missing.
 */
#include "hero/logic/hero_samurai_animation_actions.h"

#include "engine/scene/game_object.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_control.h"
#include "hero/states/player_basic_attack_state.h"
#include "skills/framework/skill_type.h"

namespace game {

HeroSamuraiAnimationActions::HeroSamuraiAnimationActions() {
    RegisterAnimationEvent("SlashHit", &HeroSamuraiAnimationActions::SlashHit);
    RegisterAnimationEvent("SkillArcHit", &HeroSamuraiAnimationActions::SkillArcHit);
}

void HeroSamuraiAnimationActions::OnCloned(const engine::CloneMap& clones) {
    samurai = clones.Remap(samurai);
}

void HeroSamuraiAnimationActions::Awake() {
    // A reference that is already set is kept and the search skipped.
    if (!samurai) samurai = gameObject()->GetComponentInParent<PlayerControl>(true);
}

void HeroSamuraiAnimationActions::SlashHit() {
    HeroBaseLogic* logic = samurai ? samurai->EnsureLogic() : nullptr;
    if (PlayerBasicAttackState* attack = logic != nullptr ? logic->BasicAttackState() : nullptr)
        attack->OnAnimationHit(0);
}

void HeroSamuraiAnimationActions::SkillArcHit() {
    if (HeroBaseLogic* logic = samurai ? samurai->EnsureLogic() : nullptr)
        logic->OnSkillAnimationHit(SkillType::None);
}

}  // namespace game
