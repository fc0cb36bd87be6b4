/*
 * Ties twelve hero component classes to the text names under which the engine's type registry
 * knows them.
 */
#include "hero/logic/hero_logic_component_types.h"

#include "hero/logic/hero_basic_attack_animation_actions.h"
#include "hero/logic/hero_mage_animation_actions.h"
#include "hero/logic/hero_refs.h"
#include "hero/logic/hero_refs_base.h"
#include "hero/logic/hero_samurai_animation_actions.h"
#include "hero/logic/hero_scarf_weapon_holder.h"

namespace game {

void RegisterHeroLogicComponentTypes(engine::ComponentTypes& types) {
    // Class and string are given separately, so renaming a class does not change its registered
    // name; content that uses the old string depends on that string staying the same.
    types.Register<HeroRefsBase>("HeroRefsBase");
    types.Register<HeroBowRefs>("HeroBowRefs");
    types.Register<DualHandHeroRefs>("DualHandHeroRefs");
    types.Register<HeroGunnerRefs>("HeroGunnerRefs");
    types.Register<HeroQiMasterRefs>("HeroQiMasterRefs");
    types.Register<HeroMageRefs>("HeroMageRefs");
    types.Register<HeroWindyRefs>("HeroWindyRefs");
    types.Register<HeroSamuraiRefs>("HeroSamuraiRefs");
    // The animation relays need an entry just as the data-holding refs do.
    types.Register<HeroBasicAttackAnimationActions>("HeroBasicAttackAnimationActions");
    types.Register<HeroMageAnimationActions>("HeroMageAnimationActions");
    types.Register<HeroSamuraiAnimationActions>("HeroSamuraiAnimationActions");
    types.Register<HeroScarfWeaponHolder>("HeroScarfWeaponHolder");
}

}  // namespace game
