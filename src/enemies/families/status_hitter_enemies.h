#pragma once

#include "enemies/base_enemy_control.h"
#include "enemies/basic_enemy.h"
#include "enemies/families/melee_status_hit.h"

namespace game {

// Melee enemies whose hit carries a status effect of their own kind instead of the configured one.

// A freezing hit sent from the enemy's position.
class EnemyFrozenHitter : public BaseEnemyControl {
public:
    FrozenHitFields frozen;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        FrozenHitFields::Describe(v, self.frozen);
    }

    void PerformAttack() override;
};

class EnemyEliteIcedbear final : public EnemyFrozenHitter {};
class EnemyEliteYeti final : public EnemyFrozenHitter {};

// A freezing hit, then a poison without direct damage: two hits, both from the enemy's position.
class EnemyEliteScorlion final : public BaseEnemyControl {
public:
    EnemyEliteScorlion() {
        frozen.freezeDuration = 1.5f;
        poison.dot.dotDuration = 3;
    }

    FrozenHitFields frozen;
    PoisonHitFields poison;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        FrozenHitFields::Describe(v, self.frozen);
        PoisonHitFields::Describe(v, self.poison);
    }

    void PerformAttack() override;
};

// A poison hit sent with no attacker position.
class EnemyPoisonHitter : public BaseEnemyControl {
public:
    PoisonHitFields poison;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        PoisonHitFields::Describe(v, self.poison);
    }

    void PerformAttack() override;
};

class EnemyNormalScorpion final : public EnemyPoisonHitter {};
class EnemyEliteScorpion final : public EnemyPoisonHitter {
public:
    EnemyEliteScorpion() { poison.dot = {.dotDamagePerSecond = 2, .dotDuration = 4}; }
};

// A wilting or bleeding hit sent with no attacker position.
class EnemyDotHitter : public BaseEnemyControl {
public:
    DotHitFields dot;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        DotHitFields::Describe(v, self.dot);
    }

    explicit EnemyDotHitter(PlayerStatusEffectType kind) : effect(kind) {}
    PlayerStatusEffectType Effect() const { return effect; }
    void PerformAttack() override;

private:
    PlayerStatusEffectType effect;
};

class EnemyNormalRazorclaw final : public EnemyDotHitter {
public:
    EnemyNormalRazorclaw() : EnemyDotHitter(PlayerStatusEffectType::Wilted) {}
};
class EnemyNormalShrimpy final : public EnemyDotHitter {
public:
    EnemyNormalShrimpy() : EnemyDotHitter(PlayerStatusEffectType::Bleeding) {}
};

// The plain melee rules of BasicEnemy: set up once, configuration re-read on every Init, idle restarted on
// every reset.
class EnemyNormalTusk : public BasicEnemy {};
class EnemyNormalMummy final : public BasicEnemy {};
class EnemyNormalMushroom final : public BasicEnemy {};

// The Tusk's rules with a purple poison hit sent from the enemy's position.
class EnemyEliteTusk final : public EnemyNormalTusk {
public:
    PoisonHitFields poison;

    EnemyEliteTusk() {
        poison.poisonColor = {0.78f, 0.42f, 0.95f, 1};
        poison.poisonDeepColor = {0.27f, 0.08f, 0.4f, 1};
    }

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        PoisonHitFields::Describe(v, self.poison);
    }

    void PerformAttack() override;
};

}  // namespace game
