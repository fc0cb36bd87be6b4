/*
 * Checks how animation clip events travel from an enemy's model, through the relay components on
 * it, to damage on the hero. The tests spawn an enemy in the rig, deliver an event by name to the
 * relays and count the entries in rig.heroHits. Several relays on one object must still give one
 * hit per event, so the tests also look at which relay is the primary one. The enemy has to be in
 * its attack state first, because a damage event outside it adds no hit.
 */
#include "enemies/enemy_imported_animation_actions.h"

#include <gtest/gtest.h>

#include "enemies/states/base_enemy_attack_state.h"
#include "enemy_test_rig.h"

namespace game {
namespace {

using testing::EnemyRig;

// A family's relay that routes the damage events its own way.
class FamilyRelay : public EnemyImportedAnimationActions {
public:
    void OnEnemyNormalAttackDamage() override {
        ++routed;
        // Counting comes on top of the normal handling: without this call the event would be
        // routed but no damage would land.
        EnemyImportedAnimationActions::OnEnemyNormalAttackDamage();
    }
    int routed = 0;
};

class EnemyImportedAnimationActionsTest : public ::testing::Test {
protected:
    BasicEnemy* AttackingEnemy() {
        BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100));
        enemy->ChangeState(enemy->AttackState());
        return enemy;
    }
    // The spawned enemy already carries a relay on this object, so one added by a test is the
    // second.
    engine::GameObject* ModelOf(BasicEnemy* enemy) { return enemy->GetEnemyAnimator()->gameObject(); }
    // As the animator delivers a clip event: to every relay of the object.
    static void Deliver(engine::GameObject* model, const char* event) {
        for (auto* relay : model->GetComponents<EnemyImportedAnimationActions>())
            relay->ReceiveAnimationEvent(event);
    }

    EnemyRig rig;
};

TEST_F(EnemyImportedAnimationActionsTest, OfTwoPlainRelaysOnlyTheFirstPassesDamage) {
    BasicEnemy* enemy = AttackingEnemy();
    auto* second = ModelOf(enemy)->AddComponent<EnemyImportedAnimationActions>();
    second->Bind(enemy);
    Deliver(ModelOf(enemy), "OnEnemyNormalAttackDamage");
    EXPECT_EQ(rig.heroHits.size(), 1u);
    EXPECT_FALSE(second->IsPrimaryDamageReceiver());
}

TEST_F(EnemyImportedAnimationActionsTest, AFamilyRelayTakesTheDamageFromThePlainOne) {
    BasicEnemy* enemy = AttackingEnemy();
    auto* family = ModelOf(enemy)->AddComponent<FamilyRelay>();
    family->Bind(enemy);
    Deliver(ModelOf(enemy), "OnEnemyNormalAttackDamage");
    Deliver(ModelOf(enemy), "OnNormalSmashHit");  // through the family's own routing
    EXPECT_EQ(rig.heroHits.size(), 2u);
    // Both events pass through the override, OnNormalSmashHit included, while the plain relay adds
    // no hits of its own.
    EXPECT_EQ(family->routed, 2);
    EXPECT_TRUE(family->IsPrimaryDamageReceiver());
}

TEST_F(EnemyImportedAnimationActionsTest, AnUnboundRelayFindsItsEnemyAmongItsParents) {
    BasicEnemy* enemy = AttackingEnemy();
    engine::GameObject* socket = engine::GameObject::Create("Socket");
    socket->SetParent(enemy->gameObject(), false);
    auto* relay = socket->AddComponent<EnemyImportedAnimationActions>();
    EXPECT_EQ(relay->Owner(), enemy);
    // A null binding must not cut the relay off: the skill event after it still lands through the
    // enemy above the socket.
    relay->Bind(nullptr);
    relay->ReceiveAnimationEvent("OnEnemySkillDamage");
    EXPECT_EQ(rig.heroHits.size(), 1u);

    // With no parent there is no enemy to find; the relay notes this and its events change
    // nothing.
    auto* stray = engine::GameObject::Create("Stray")->AddComponent<EnemyImportedAnimationActions>();
    EXPECT_TRUE(stray->OwnerMissingNoted());
    stray->ReceiveAnimationEvent("OnEnemyNormalAttackDamage");
    EXPECT_EQ(rig.heroHits.size(), 1u);
}

TEST_F(EnemyImportedAnimationActionsTest, EveryClipEventNameIsAnswered) {
    BasicEnemy* enemy = AttackingEnemy();
    auto* relay = ModelOf(enemy)->GetComponent<EnemyImportedAnimationActions>();
    for (const char* event : {"OnAttackStartEvent", "OnStep", "OnTuskBeginThrustForward", "HideSword",
                              "OnSummonerWebSkillHit", "OnEnemySkillDamage", "OnNormalSmashHit"}) {
        EXPECT_TRUE(relay->HandlesAnimationEvent(event)) << event;
    }
    EXPECT_FALSE(relay->HandlesAnimationEvent("OnUnknownEvent"));
}

TEST_F(EnemyImportedAnimationActionsTest, DamageEventsLandOnlyDuringTheAttack) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100));
    Deliver(ModelOf(enemy), "OnEnemyNormalAttackDamage");
    enemy->ChangeState(enemy->AttackState());
    rig.heroUntargetable = true;
    Deliver(ModelOf(enemy), "OnEnemyNormalAttackDamage");
    EXPECT_TRUE(rig.heroHits.empty());
    // The refused event must not use up the attack: the state is not entered again, yet the next
    // event lands.
    rig.heroUntargetable = false;
    Deliver(ModelOf(enemy), "OnEnemyNormalAttackDamage");
    EXPECT_EQ(rig.heroHits.size(), 1u);
}

}  // namespace
}  // namespace game
