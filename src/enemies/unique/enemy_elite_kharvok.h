#pragma once

#include "core/multicast_delegate.h"
#include "enemies/base_enemy_control.h"

namespace game {

// The rusher: each spawn enters at rushSpeedMultiplier times its speed until the first damaging hit it
// does not dodge; it dodges dodgeChancePercent of all hits whole (basic attacks, skills, pets, damage
// over time), raising onDodged.
class EnemyEliteKharvok : public BaseEnemyControl {
public:
    float dodgeChancePercent = 25;
    float rushSpeedMultiplier = 3;
    MulticastDelegate<> onDodged;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        v.Member("dodgeChancePercent", self.dodgeChancePercent);
        v.Member("rushSpeedMultiplier", self.rushSpeedMultiplier);
    }

    void ResetToBase() override;
    void ApplyStatsExtra(const EnemyStatsExtra* statsExtra) override;
    void TakeDamage(DamageInfo info) override;

    void StartRush();
    void EndRush();
    float DodgeChancePercent() const { return dodgeChancePercent; }
    bool IsRushing() const { return isRushing; }

private:
    bool isRushing = false;
};

}  // namespace game
