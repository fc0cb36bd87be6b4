#pragma once

#include <string>
#include <typeinfo>

#include "engine/anim/animation_event_receiver.h"
#include "engine/object.h"
#include "engine/platform/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"

namespace game {

class BaseEnemyControl;

// Sits on the object of an enemy's animator and answers every event name the enemy models' clips call.
// The two damage events reach the owning enemy; every other receiver is a hook for subclasses (ranged,
// bomber, boss relays). When one object carries several relays, only the primary one passes damage on,
// so a clip's hit frame lands once.
class EnemyImportedAnimationActions : public engine::Behaviour, public engine::anim::AnimationEventReceiver {
public:
    // Registers every receiver under its event name; a copy keeps the registrations.
    EnemyImportedAnimationActions();

    void Awake() override { ResolveOwner(); }
    void OnCloned(const engine::CloneMap& clones) override;

    // None allowed; clears both failure marks so a rebound relay may report again.
    virtual void Bind(BaseEnemyControl* enemy);
    virtual void OnEnemyNormalAttackDamage();
    virtual void OnEnemySkillDamage();

    virtual void OnAttackStartEvent() {}
    virtual void OnAttackHitEvent() {}
    virtual void OnAttackEndEvent() {}
    virtual void OnStopCheckHitBoxEvent() {}
    virtual void OnNormalSmashHit() { OnEnemyNormalAttackDamage(); }
    virtual void OnNormalAttackHit() {}
    virtual void OnFirstSmashHit() {}
    virtual void OnFirstNormalAttackHit() {}
    virtual void OnSecondSmashHit() {}
    virtual void OnSecondNormalAttackHit() {}
    virtual void HideSword() {}
    virtual void ShowSword() {}
    virtual void OnAttackSkillHitEvent() {}
    virtual void OnAttackSkillStart() {}
    virtual void OnAttackSkillStartEvent() {}
    virtual void OnAoeSkillStart() {}
    virtual void OnAoeSkillHit() {}
    virtual void OnBeginDashForward() {}
    virtual void OnBlow() {}
    virtual void OnCannonAttackStart() {}
    virtual void OnCannonAttackHit() {}
    virtual void OnCheckCurrentAttackHitBoxEvent() {}
    virtual void OnCrystalArrowSkillStart() {}
    virtual void OnCrystalArrowSkillHit() {}
    virtual void OnCreateShield() {}
    virtual void OnDashSkillCast() {}
    virtual void OnDashSkillEndEvent() {}
    virtual void OnDashSkillStartEvent() {}
    virtual void OnDavyJonesOrderCannonAttack() {}
    virtual void OnLockNextTarget() {}
    virtual void OnNormalAttackStart() {}
    virtual void OnPillarSkillHit() {}
    virtual void OnShieldSmashHit() {}
    virtual void OnShoot() {}
    virtual void OnSmashSkillHit() {}
    virtual void OnStartCannonSkill() {}
    virtual void OnStartPassiveShieldSkill() {}
    virtual void OnStartPillarSkill() {}
    virtual void OnStartSmashSkill() {}
    virtual void OnStartSwipe() {}
    virtual void OnStartTentaclesAttack() {}
    virtual void OnStartTentaclesExecute() {}
    virtual void OnStep() {}
    virtual void OnSkillStart() {}
    virtual void OnSkillHit() {}
    virtual void OnSummonerWebSkillStart() {}
    virtual void OnSummonerWebSkillHit() {}
    virtual void OnSwipeAttackHit() {}
    virtual void OnSwipeAttackStart() {}
    virtual void OnTentaclesAttackHit() {}
    virtual void OnTuskBeginThrustForward() {}

    // The bound owner, else the first enemy on this object or its parents (inactive ones included).
    bool ResolveOwner();
    BaseEnemyControl* Owner() const;
    bool OwnerMissingNoted() const { return ownerMissingNoted; }
    // The first subclass relay of this object when there is one, else the first relay.
    bool IsPrimaryDamageReceiver() const;

protected:
    // For subclasses whose Bind looks for an owner of a more specific class: reports a missing typed owner
    // once per binding.
    template <class TypedOwner>
    void LogTypedOwnerBindingFailure(const BaseEnemyControl* suppliedEnemy, const TypedOwner* typedOwner) {
        if (typedOwner != nullptr || typedOwnerFailureNoted) return;
        typedOwnerFailureNoted = true;
        std::string message =
            std::string(typeid(*this).name()) + ": no " + typeid(TypedOwner).name() + " to bind";
        if (suppliedEnemy != nullptr) message.append(" on the supplied ").append(TypeNameOf(*suppliedEnemy));
        engine::Log::Warning(message);
    }
    bool TypedOwnerFailureNoted() const { return typedOwnerFailureNoted; }

private:
    static std::string TypeNameOf(const BaseEnemyControl& enemy);

    engine::Ref<BaseEnemyControl> owner;
    bool ownerMissingNoted = false;
    bool typedOwnerFailureNoted = false;
};

}  // namespace game
