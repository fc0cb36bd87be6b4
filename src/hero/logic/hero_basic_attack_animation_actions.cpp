/*
 * Turns named clip events into calls on the hero and his weapon logic. The constructor binds each
 * event name to a handler; a handler asks the player for the logic anew at every event, so it
 * holds no logic pointer of its own between events. Hand and gunner events narrow that logic by
 * type first, while skill events pass on a skill type. The lightning events stay on the model and
 * work on one object found at first use.
 */
#include "hero/logic/hero_basic_attack_animation_actions.h"

#include <deque>

#include "engine/scene/transform.h"
#include "hero/logic/dual_hand_hero_logic.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/logic/hero_gunner_logic.h"
#include "hero/player_control.h"
#include "skills/framework/skill_type.h"

namespace game {

HeroBasicAttackAnimationActions::HeroBasicAttackAnimationActions() {
    using Self = HeroBasicAttackAnimationActions;
    RegisterAnimationEvent("BasicAttackHit", &Self::BasicAttackHit);
    RegisterAnimationEvent("ShowLightning", &Self::ShowLightning);
    RegisterAnimationEvent("HideLightning", &Self::HideLightning);
    RegisterAnimationEvent("RightHandHit", &Self::RightHandHit);
    RegisterAnimationEvent("LeftHandHit", &Self::LeftHandHit);
    // Both gun-shot names share the hand handlers, so a gunner clip and any other dual-hand clip
    // end in the same TriggerHandHit call.
    RegisterAnimationEvent("GunnerRightGunShot", &Self::RightHandHit);
    RegisterAnimationEvent("GunnerLeftGunShot", &Self::LeftHandHit);
    RegisterAnimationEvent("GunnerTwinShotHit", &Self::GunnerTwinShotHit);
    RegisterAnimationEvent("SkillHit", &Self::SkillHit);
    RegisterAnimationEvent("SkillChargeHit", &Self::SkillChargeHit);
    RegisterAnimationEvent("GunnerBulletRainHit", &Self::GunnerBulletRainHit);
    RegisterAnimationEvent("GunnerBulletSpinHit", &Self::GunnerBulletSpinHit);
    RegisterAnimationEvent("GunnerBulletSpinEndHit", &Self::GunnerBulletSpinEndHit);
}

void HeroBasicAttackAnimationActions::Awake() {
    // A reference that is already set, for instance by OnCloned, is kept; the search upwards runs
    // only for an empty one.
    if (!player) player = gameObject()->GetComponentInParent<PlayerControl>(true);
}

void HeroBasicAttackAnimationActions::OnCloned(const engine::CloneMap& clones) {
    // Both references go through the clone map so that a copied model can point at its own hero
    // and lightning object rather than at those of its source.
    player = clones.Remap(player);
    lightning = clones.Remap(lightning);
}

HeroBaseLogic* HeroBasicAttackAnimationActions::Logic() const {
    return player ? player->Logic() : nullptr;
}

void HeroBasicAttackAnimationActions::BasicAttackHit() {
    HeroBaseLogic* logic = Logic();
    if (logic == nullptr) return;
    // A cast may play a clip that carries this same event. It then counts as the skill's hit, and
    // no basic attack hit is triggered beside it.
    if (logic->IsCastingSkill())
        logic->OnSkillAnimationHit(SkillType::None);
    else
        player->TriggerBasicAttackHit(0);
}

void HeroBasicAttackAnimationActions::HandHit(bool rightHand) {
    // The cast of a null logic is null too, so this one test covers a missing hero, a missing
    // logic and a hero who is not dual-handed.
    if (auto* dualHand = dynamic_cast<DualHandHeroLogic*>(Logic())) dualHand->TriggerHandHit(rightHand);
}

void HeroBasicAttackAnimationActions::GunnerTwinShotHit() {
    // A successful cast also proves that player is set, since Logic() returns null without one.
    if (dynamic_cast<HeroGunnerLogic*>(Logic()) != nullptr) player->TriggerBasicAttackFollowUpHit();
}

void HeroBasicAttackAnimationActions::SkillHit() {
    if (HeroBaseLogic* logic = Logic()) logic->OnSkillAnimationHit(SkillType::None);
}

void HeroBasicAttackAnimationActions::SkillChargeHit() {
    if (HeroBaseLogic* logic = Logic()) logic->OnSkillChargeAnimation(SkillType::None);
}

void HeroBasicAttackAnimationActions::GunnerBulletRainHit() {
    if (HeroBaseLogic* logic = Logic()) logic->OnSkillAnimationHit(SkillType::BulletRain);
}

void HeroBasicAttackAnimationActions::GunnerBulletSpinHit() {
    if (HeroBaseLogic* logic = Logic()) logic->OnSkillAnimationHit(SkillType::BulletSpin);
}

void HeroBasicAttackAnimationActions::GunnerBulletSpinEndHit() {
    if (HeroBaseLogic* logic = Logic()) logic->OnSkillLoopEndAnimation(SkillType::BulletSpin);
}

void HeroBasicAttackAnimationActions::SetLightningActive(bool active) {
    if (!lightningSearched) {
        // Set before the search and whatever its result, so a model without such an object is
        // walked once, not at each event. An object added later is not picked up.
        lightningSearched = true;
        lightning = FindLightning();
    }
    if (lightning && lightning->activeSelf() != active) lightning->SetActive(active);
}

engine::GameObject* HeroBasicAttackAnimationActions::FindLightning() const {
    // Children are tested when their parent leaves the queue. If the root holds Arm and Lightning,
    // and Arm holds another Lightning, the root's own is returned, because Arm's children are
    // looked at only after all of the root's.
    std::deque<const engine::Transform*> open{transform()};
    while (!open.empty()) {
        const engine::Transform* node = open.front();
        open.pop_front();
        for (int i = 0; i < node->childCount(); ++i) {
            engine::Transform* child = node->GetChild(i);
            if (child->gameObject()->name() == lightningObjectName) return child->gameObject();
            open.push_back(child);
        }
    }
    return nullptr;
}

}  // namespace game
