/*
 * Relays two clip events of the mage model to her hero, the attack straight to the player and the
 * cast through his weapon logic.
 */
#include "hero/logic/hero_mage_animation_actions.h"

#include "engine/scene/game_object.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_control.h"
#include "skills/framework/skill_type.h"

namespace game {

HeroMageAnimationActions::HeroMageAnimationActions() {
    RegisterAnimationEvent("BasicAttackHit", &HeroMageAnimationActions::BasicAttackHit);
    RegisterAnimationEvent("SkillCastHit", &HeroMageAnimationActions::SkillCastHit);
}

void HeroMageAnimationActions::OnCloned(const engine::CloneMap& clones) {
    // Points a copied model at its own hero.
    mage = clones.Remap(mage);
}

void HeroMageAnimationActions::Awake() {
    // Keeps a hero that is already set.
    if (!mage) mage = gameObject()->GetComponentInParent<PlayerControl>(true);
}

void HeroMageAnimationActions::BasicAttackHit() {
    if (mage) mage->TriggerBasicAttackHit(0);
}

void HeroMageAnimationActions::SkillCastHit() {
    // A missing hero and a missing logic both end here as null, and the event is ignored.
    if (HeroBaseLogic* logic = mage ? mage->Logic() : nullptr) logic->OnSkillAnimationHit(SkillType::None);
}

}  // namespace game
