#pragma once

#include "enemies/base_enemy_control.h"

namespace game {

// The splitter: at death it calls in splitCount small copies (enemy id SplitChildEnemyId) side by side
// along its right axis, each with splitStatMultiplier of its health and damage; a parent that split drops
// nothing, a child never splits and drops splitStatMultiplier of the usual amounts.
class EnemyNormalRocky : public BaseEnemyControl {
public:
    static constexpr int SplitChildEnemyId = 58;

    int splitCount = 2;
    float splitStatMultiplier = 0.5f;
    float splitScaleMultiplier = 0.5f;
    float splitSpread = 0.8f;
    engine::ObjectLink<engine::GameObject> splitVfxPrefab;
    float splitVfxLifetime = 2;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        v.Member("splitCount", self.splitCount);
        v.Member("splitStatMultiplier", self.splitStatMultiplier);
        v.Member("splitScaleMultiplier", self.splitScaleMultiplier);
        v.Member("splitSpread", self.splitSpread);
        v.Member("splitVfxPrefab", self.splitVfxPrefab);
        v.Member("splitVfxLifetime", self.splitVfxLifetime);
    }

    void OnCloned(const engine::CloneMap& clones) override;
    void Awake() override;

    void ResetToBase() override;
    bool CanSpawnDropsOnDeath() const override { return isSplitChild || !hasSplit; }
    float DropAmountMultiplier() const override { return isSplitChild ? splitStatMultiplier : 1.0f; }
    void PlayDeathVfx() override;

    void TrySplit();
    // Turns a freshly spawned copy into a child of a parent with that maximum health and damage.
    void BecomeSplitChild(float parentMaxHealth, float parentDamage);
    bool IsSplitChild() const { return isSplitChild; }
    bool HasSplit() const { return hasSplit; }

private:
    engine::Vector3 baseLocalScale{1.0f};
    bool isSplitChild = false;
    bool hasSplit = false;
};

}  // namespace game
