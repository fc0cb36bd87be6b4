/*
 * Translates the named events of a boss's clips into BossAnimEvent values. Each handler is a
 * one-line call to Raise, which passes the value to the boss held in the one reference this class
 * keeps. Bind has to run first, since without a boss Raise does nothing and the event is lost
 * rather than queued.
 */
#pragma once

#include "enemies/bosses/boss_anim_event.h"
#include "enemies/enemy_imported_animation_actions.h"

namespace game {

// A declaration is enough here, as the boss is held only through a reference wrapper and pointers;
// the source file, which calls into the boss, includes the full class.
class EnemyBossSkillControl;

// The animation relay of a boss: every named event of its clips goes to the boss as a BossAnimEvent, which
// hands it to the running skill. The two damage events keep the plain relay's road. Added and bound by the
// boss; drops everything while unbound. Main thread only.
class BossSkillAnimationRelay : public EnemyImportedAnimationActions {
public:
    BossSkillAnimationRelay();

    // Runs the base step first, then remaps the boss reference through the clone map, so that a
    // copied relay need not go on driving the boss it was copied from.
    void OnCloned(const engine::CloneMap& clones) override;
    // The enemy when it is a boss, else the first boss among the relay's parents (inactive ones included).
    void Bind(BaseEnemyControl* enemy) override;
    // Any event to the boss.
    void Raise(BossAnimEvent animEvent);
    // The reference that Raise tests. Null before Bind, and also after it when neither the enemy
    // nor a parent is a boss.
    EnemyBossSkillControl* Boss() const;

    // This override and those below replace the base handlers without calling them, so nothing the
    // base does for these events happens on a boss unless the skill does it. Example:
    // OnAttackHitEvent raises AttackHit, and Raise calls OnBossAnimationEvent(AttackHit) on the
    // boss.
    void OnAttackStartEvent() override { Raise(BossAnimEvent::AttackStart); }
    void OnAttackHitEvent() override { Raise(BossAnimEvent::AttackHit); }
    void OnAttackEndEvent() override { Raise(BossAnimEvent::AttackEnd); }
    void OnStopCheckHitBoxEvent() override { Raise(BossAnimEvent::StopCheckHitBox); }
    // The plain, first and second normal hits stay separate values, so a skill waiting for one of
    // them is not set off by another.
    void OnNormalAttackHit() override { Raise(BossAnimEvent::NormalAttackHit); }
    void OnFirstSmashHit() override { Raise(BossAnimEvent::FirstSmashHit); }
    void OnFirstNormalAttackHit() override { Raise(BossAnimEvent::FirstNormalAttackHit); }
    void OnSecondSmashHit() override { Raise(BossAnimEvent::SecondSmashHit); }
    void OnSecondNormalAttackHit() override { Raise(BossAnimEvent::SecondNormalAttackHit); }
    void HideSword() override { Raise(BossAnimEvent::HideSword); }
    void ShowSword() override { Raise(BossAnimEvent::ShowSword); }
    void OnAttackSkillHitEvent() override { Raise(BossAnimEvent::AttackSkillHit); }
    void OnAttackSkillStart() override { Raise(BossAnimEvent::AttackSkillStart); }
    // Raises the same value as OnAttackSkillStart, so a skill cannot tell the two apart, and a
    // clip that carries both events raises AttackSkillStart twice.
    void OnAttackSkillStartEvent() override { Raise(BossAnimEvent::AttackSkillStart); }
    void OnAoeSkillStart() override { Raise(BossAnimEvent::AoeSkillStart); }
    void OnAoeSkillHit() override { Raise(BossAnimEvent::AoeSkillHit); }
    void OnBeginDashForward() override { Raise(BossAnimEvent::BeginDashForward); }
    void OnBlow() override { Raise(BossAnimEvent::Blow); }
    void OnCannonAttackStart() override { Raise(BossAnimEvent::CannonAttackStart); }
    void OnCannonAttackHit() override { Raise(BossAnimEvent::CannonAttackHit); }
    void OnCheckCurrentAttackHitBoxEvent() override { Raise(BossAnimEvent::CheckCurrentAttackHitBox); }
    void OnCrystalArrowSkillStart() override { Raise(BossAnimEvent::CrystalArrowSkillStart); }
    void OnCrystalArrowSkillHit() override { Raise(BossAnimEvent::CrystalArrowSkillHit); }
    void OnCreateShield() override { Raise(BossAnimEvent::CreateShield); }
    void OnDashSkillCast() override { Raise(BossAnimEvent::DashSkillCast); }
    void OnDashSkillEndEvent() override { Raise(BossAnimEvent::DashSkillEnd); }
    void OnDashSkillStartEvent() override { Raise(BossAnimEvent::DashSkillStart); }
    void OnDavyJonesOrderCannonAttack() override { Raise(BossAnimEvent::DavyJonesOrderCannonAttack); }
    void OnLockNextTarget() override { Raise(BossAnimEvent::LockNextTarget); }
    void OnNormalAttackStart() override { Raise(BossAnimEvent::NormalAttackStart); }
    void OnPillarSkillHit() override { Raise(BossAnimEvent::PillarSkillHit); }
    void OnShieldSmashHit() override { Raise(BossAnimEvent::ShieldSmashHit); }
    void OnShoot() override { Raise(BossAnimEvent::Shoot); }
    void OnSmashSkillHit() override { Raise(BossAnimEvent::SmashSkillHit); }
    void OnStartCannonSkill() override { Raise(BossAnimEvent::StartCannonSkill); }
    void OnStartPassiveShieldSkill() override { Raise(BossAnimEvent::StartPassiveShieldSkill); }
    void OnStartPillarSkill() override { Raise(BossAnimEvent::StartPillarSkill); }
    void OnStartSmashSkill() override { Raise(BossAnimEvent::StartSmashSkill); }
    void OnStartSwipe() override { Raise(BossAnimEvent::StartSwipe); }
    void OnStartTentaclesAttack() override { Raise(BossAnimEvent::StartTentaclesAttack); }
    void OnStartTentaclesExecute() override { Raise(BossAnimEvent::StartTentaclesExecute); }
    void OnStep() override { Raise(BossAnimEvent::Step); }
    // A value of its own beside AttackSkillStart and AoeSkillStart: BossSkillLogic::Contains
    // compares exact values, so listing one does not cover the others.
    void OnSkillStart() override { Raise(BossAnimEvent::SkillStart); }
    void OnSkillHit() override { Raise(BossAnimEvent::SkillHit); }
    void OnSummonerWebSkillStart() override { Raise(BossAnimEvent::SummonerWebSkillStart); }
    void OnSummonerWebSkillHit() override { Raise(BossAnimEvent::SummonerWebSkillHit); }
    void OnSwipeAttackHit() override { Raise(BossAnimEvent::SwipeAttackHit); }
    void OnSwipeAttackStart() override { Raise(BossAnimEvent::SwipeAttackStart); }
    void OnTentaclesAttackHit() override { Raise(BossAnimEvent::TentaclesAttackHit); }
    void OnTuskBeginThrustForward() override { Raise(BossAnimEvent::TuskBeginThrustForward); }
    // From here on the handlers are not overrides: clips reach them through the names registered
    // in the constructor. A new handler of this sort needs its registration there too.
    void UnlockRotation() { Raise(BossAnimEvent::UnlockRotation); }
    void OnStartFireBreath() { Raise(BossAnimEvent::StartFireBreath); }
    // Only passes the event on. The attack state ends a skill by the status its Tick returns, so
    // the skill itself has to turn this event into a status.
    void OnSkillEnded() { Raise(BossAnimEvent::SkillEnded); }

private:
    // Written only by Bind and OnCloned.
    engine::Ref<EnemyBossSkillControl> boss;
};

}  // namespace game
