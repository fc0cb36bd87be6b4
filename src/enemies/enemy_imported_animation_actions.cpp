/*
 * Receives named animation events on an enemy's object and passes the damage events on to the
 * enemy that owns it. The first relay constructed registers the names with their handlers, and
 * later ones take over that same set. On a damage event a relay first checks that it is the one
 * among its siblings that should answer, then makes sure it has an owner, set through Bind or
 * found by a parent search, and calls it. The owner is kept between events, so the search runs
 * only while there is none.
 */
#include "enemies/enemy_imported_animation_actions.h"

#include "enemies/base_enemy_control.h"
#include "engine/scene/game_object.h"

namespace game {

EnemyImportedAnimationActions::EnemyImportedAnimationActions() {
    // Every relay registers the same events: the first one's registrations serve them all. They never
    // change once made, so nothing is reset between runs.
    static SharedRegistrations first;
    // From the second relay on, the constructor ends here. A new event must therefore join the
    // list below, ahead of the assignment to first, to reach the later relays.
    if (first) {
        TakeAnimationEvents(first);
        return;
    }
    using Self = EnemyImportedAnimationActions;
    // The quoted names stand apart from the method names: the compiler checks the method but not
    // the text, so a misspelt text still builds and the intended event does not reach its handler.
    RegisterAnimationEvent("OnEnemyNormalAttackDamage", &Self::OnEnemyNormalAttackDamage);
    RegisterAnimationEvent("OnEnemySkillDamage", &Self::OnEnemySkillDamage);
    RegisterAnimationEvent("OnAttackStartEvent", &Self::OnAttackStartEvent);
    RegisterAnimationEvent("OnAttackHitEvent", &Self::OnAttackHitEvent);
    RegisterAnimationEvent("OnAttackEndEvent", &Self::OnAttackEndEvent);
    RegisterAnimationEvent("OnStopCheckHitBoxEvent", &Self::OnStopCheckHitBoxEvent);
    RegisterAnimationEvent("OnNormalSmashHit", &Self::OnNormalSmashHit);
    RegisterAnimationEvent("OnNormalAttackHit", &Self::OnNormalAttackHit);
    RegisterAnimationEvent("OnFirstSmashHit", &Self::OnFirstSmashHit);
    RegisterAnimationEvent("OnFirstNormalAttackHit", &Self::OnFirstNormalAttackHit);
    RegisterAnimationEvent("OnSecondSmashHit", &Self::OnSecondSmashHit);
    RegisterAnimationEvent("OnSecondNormalAttackHit", &Self::OnSecondNormalAttackHit);
    RegisterAnimationEvent("HideSword", &Self::HideSword);
    RegisterAnimationEvent("ShowSword", &Self::ShowSword);
    RegisterAnimationEvent("OnAttackSkillHitEvent", &Self::OnAttackSkillHitEvent);
    RegisterAnimationEvent("OnAttackSkillStart", &Self::OnAttackSkillStart);
    RegisterAnimationEvent("OnAttackSkillStartEvent", &Self::OnAttackSkillStartEvent);
    RegisterAnimationEvent("OnAoeSkillStart", &Self::OnAoeSkillStart);
    RegisterAnimationEvent("OnAoeSkillHit", &Self::OnAoeSkillHit);
    RegisterAnimationEvent("OnBeginDashForward", &Self::OnBeginDashForward);
    RegisterAnimationEvent("OnBlow", &Self::OnBlow);
    RegisterAnimationEvent("OnCannonAttackStart", &Self::OnCannonAttackStart);
    RegisterAnimationEvent("OnCannonAttackHit", &Self::OnCannonAttackHit);
    RegisterAnimationEvent("OnCheckCurrentAttackHitBoxEvent", &Self::OnCheckCurrentAttackHitBoxEvent);
    RegisterAnimationEvent("OnCrystalArrowSkillStart", &Self::OnCrystalArrowSkillStart);
    RegisterAnimationEvent("OnCrystalArrowSkillHit", &Self::OnCrystalArrowSkillHit);
    RegisterAnimationEvent("OnCreateShield", &Self::OnCreateShield);
    RegisterAnimationEvent("OnDashSkillCast", &Self::OnDashSkillCast);
    RegisterAnimationEvent("OnDashSkillEndEvent", &Self::OnDashSkillEndEvent);
    RegisterAnimationEvent("OnDashSkillStartEvent", &Self::OnDashSkillStartEvent);
    RegisterAnimationEvent("OnDavyJonesOrderCannonAttack", &Self::OnDavyJonesOrderCannonAttack);
    RegisterAnimationEvent("OnLockNextTarget", &Self::OnLockNextTarget);
    RegisterAnimationEvent("OnNormalAttackStart", &Self::OnNormalAttackStart);
    RegisterAnimationEvent("OnPillarSkillHit", &Self::OnPillarSkillHit);
    RegisterAnimationEvent("OnShieldSmashHit", &Self::OnShieldSmashHit);
    RegisterAnimationEvent("OnShoot", &Self::OnShoot);
    RegisterAnimationEvent("OnSmashSkillHit", &Self::OnSmashSkillHit);
    RegisterAnimationEvent("OnStartCannonSkill", &Self::OnStartCannonSkill);
    RegisterAnimationEvent("OnStartPassiveShieldSkill", &Self::OnStartPassiveShieldSkill);
    RegisterAnimationEvent("OnStartPillarSkill", &Self::OnStartPillarSkill);
    RegisterAnimationEvent("OnStartSmashSkill", &Self::OnStartSmashSkill);
    RegisterAnimationEvent("OnStartSwipe", &Self::OnStartSwipe);
    RegisterAnimationEvent("OnStartTentaclesAttack", &Self::OnStartTentaclesAttack);
    RegisterAnimationEvent("OnStartTentaclesExecute", &Self::OnStartTentaclesExecute);
    RegisterAnimationEvent("OnStep", &Self::OnStep);
    RegisterAnimationEvent("OnSkillStart", &Self::OnSkillStart);
    RegisterAnimationEvent("OnSkillHit", &Self::OnSkillHit);
    RegisterAnimationEvent("OnSummonerWebSkillStart", &Self::OnSummonerWebSkillStart);
    RegisterAnimationEvent("OnSummonerWebSkillHit", &Self::OnSummonerWebSkillHit);
    RegisterAnimationEvent("OnSwipeAttackHit", &Self::OnSwipeAttackHit);
    RegisterAnimationEvent("OnSwipeAttackStart", &Self::OnSwipeAttackStart);
    RegisterAnimationEvent("OnTentaclesAttackHit", &Self::OnTentaclesAttackHit);
    RegisterAnimationEvent("OnTuskBeginThrustForward", &Self::OnTuskBeginThrustForward);
    // Comes after the whole list; until it runs, first is empty and another relay would register
    // everything itself.
    first = ShareAnimationEvents();
}

void EnemyImportedAnimationActions::OnCloned(const engine::CloneMap& clones) {
    // Keeps a copied relay from calling the enemy of the relay it was copied from.
    owner = clones.Remap(owner);
}

// Both flags describe failures with the previous owner, so a new binding clears them. Binding
// nullptr leaves the owner empty, and the next damage event searches the parents.
void EnemyImportedAnimationActions::Bind(BaseEnemyControl* enemy) {
    owner = enemy;
    ownerMissingNoted = false;
    typedOwnerFailureNoted = false;
}

BaseEnemyControl* EnemyImportedAnimationActions::Owner() const {
    return owner.Get();
}

// An owner already set is never replaced. A failed search sets ownerMissingNoted but does not
// block later tries: the next damage event searches again.
bool EnemyImportedAnimationActions::ResolveOwner() {
    if (owner) return true;
    owner = gameObject()->GetComponentInParent<BaseEnemyControl>(true);
    ownerMissingNoted = !owner;
    return static_cast<bool>(owner);
}

// Picks one relay per object. A lone relay answers whatever its class; of two plain ones the first
// visited answers; a plain one beside a family one gives way to it, whichever comes first.
bool EnemyImportedAnimationActions::IsPrimaryDamageReceiver() const {
    // Runs on every attack event: walks the components in place instead of collecting them.
    int relayCount = 0;
    const EnemyImportedAnimationActions* first = nullptr;
    const EnemyImportedAnimationActions* family = nullptr;
    gameObject()->ForEachComponent<EnemyImportedAnimationActions>(
        [&](const EnemyImportedAnimationActions& relay) {
            ++relayCount;
            if (first == nullptr) first = &relay;
            // typeid on the reference yields the relay's real class, so any subclass counts as a
            // family relay, and the first one met is kept.
            if (family == nullptr && typeid(relay) != typeid(EnemyImportedAnimationActions)) family = &relay;
        });
    if (relayCount < 2) return true;
    // A family's own relay routes the damage its way; the plain one it sits beside stays quiet.
    return (family != nullptr ? family : first) == this;
}

void EnemyImportedAnimationActions::OnEnemyNormalAttackDamage() {
    // Without the receiver test, two relays that both get the event would make the enemy deal its
    // attack damage twice. Testing it first also spares the quiet relay the owner search.
    if (IsPrimaryDamageReceiver() && ResolveOwner()) owner->OnNormalAttackDamageAnimationEvent();
}

void EnemyImportedAnimationActions::OnEnemySkillDamage() {
    if (IsPrimaryDamageReceiver() && ResolveOwner()) owner->OnSkillDamageAnimationEvent();
}

// Gives the enemy's real class, not BaseEnemyControl, but the spelling depends on the compiler:
// GCC and Clang return a mangled form such as N4game1XE for game::X. The text suits messages, not
// comparison with a class name.
std::string EnemyImportedAnimationActions::TypeNameOf(const BaseEnemyControl& enemy) {
    return typeid(enemy).name();
}

}  // namespace game
