#pragma once

#include "enemies/base_enemy_control.h"
#include "enemies/unique/blob_shadow_follow.h"

namespace game {

// A slime whose blob shadow stays on the ground under its hopping body.
class EnemyNormalSlime : public BaseEnemyControl {
public:
    BlobShadowFollow shadow;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        BlobShadowFollow::Describe(v, self.shadow);
    }

    void OnCloned(const engine::CloneMap& clones) override;
    void Awake() override {
        BaseEnemyControl::Awake();
        shadow.CacheOffset(*transform());
    }
    void LateUpdate() override { shadow.Follow(*transform()); }
};

// The elite slime: the shadow follow, and its body moved by its clips' own root motion. Every spawn reads
// its configuration afresh (a pooled instance may come back as another id); a reset restarts the idle state.
class EnemyEliteSlime : public EnemyNormalSlime {
public:
    void Init(const EnemyConfigs* config, float stageAttackDistance) override;
    void ResetToBase() override;
};

}  // namespace game
