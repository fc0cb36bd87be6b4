#pragma once

#include <vector>

#include "enemies/ranged/enemy_ranged_bot.h"

namespace game {

// The summoner: a ranged elite whose first attack of each life that reaches its
// release point while combat runs calls in its configured group behind itself,
// away from the hero, instead of shooting; every later attack of that life
// shoots. Light hit rules despite its rank.
class EnemyEliteShaman : public EnemyRangedBot {
public:
    struct SummonEntry {
        int EnemyID = 1;
        int Quantity = 1;

        template <class V, class Self>
        static void Describe(V& v, Self& self) {
            v.Member("EnemyID", self.EnemyID);
            v.Member("Quantity", self.Quantity);
        }
    };

    static constexpr int MaxSummonsPerCast = 1000;

    std::vector<SummonEntry> summonEnemies;
    // How far behind the shaman the first row stands.
    float summonRadius = 1.5f;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        EnemyRangedBot::Describe(v, self);
        v.Member("summonEnemies", self.summonEnemies);
        v.Member("summonRadius", self.summonRadius);
    }

    void Update() override;

    bool UsesHeavyEnemyHitRules() const override { return false; }
    void ResetToBase() override;
    void BeginProjectileAttack() override;
    void CancelProjectileAttack() override;
    bool TryLaunchProjectile() override;
    void OnNormalAttackDamageAnimationEvent() override;

    bool TrySummonConfiguredEnemies();
    // Slot index of total: rows of up to three 0.85 apart behind the shaman, two
    // rows per block of six.
    engine::Vector3 GetSummonPosition(int index, int total) const;
    engine::Quaternion GetSummonRotation(engine::Vector3 position) const;
    engine::Vector3 GetLivePlayerPosition() const;

    // The enemies one cast calls in: the quantities of the entries that count (id
    // and quantity at least 1), in order, within MaxSummonsPerCast.
    int CountSummons() const;
    bool HasSummoned() const { return hasSummoned; }
    bool IsSummonPending() const { return summonPending; }

private:
    bool hasSummoned = false;
    bool summonPending = false;
};

}  // namespace game
