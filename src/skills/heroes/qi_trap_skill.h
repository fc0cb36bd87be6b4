#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/sound/audio_clip_name.h"
#include "engine/content/object_link.h"
#include "engine/content/vector_fields.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/heroes/ticking_area_skill.h"

namespace game {

class SkillAreaGizmo;

// The qi hero's trap: an area laid at the target that, for its duration, hits every active enemy inside
// it at a fixed interval and pulls each survivor a short way toward its centre. A new cast replaces the
// old trap.
class QiTrapSkill : public TickingAreaSkill {
public:
    static constexpr const char* KeyPullDistance = "PullDistance";

    QiTrapSkill()
        : TickingAreaSkill(game::SkillType::QiTrap,
                           {.duration = 5, .tickInterval = 1, .radius = 3, .damagePercentPerTick = 0.5f}) {}

    float pullDistance = 1.5f;
    // Seconds over which one pull moves the enemy.
    float pullDuration = 0.2f;
    engine::ObjectLink<engine::GameObject> trapVfxPrefab;
    float trapVfxFadeOutTime = 1;
    // The trap radius at which the effect has its authored size; 0 or less: no scaling.
    float trapVfxAuthoredRadius = 0;
    engine::Vector3 trapVfxOffset{0.0f};
    // A node inside the effect that stays on the ground at the trap centre.
    std::string trapVfxGroundedChild = "AreaIndicator";
    bool trapVfxRenderOnTop = true;
    AudioClipName placeSound = AudioClipName::sfx_skill_qitrap;
    bool drawDebugArea = true;

    float PullDuration() const { return pullDuration; }
    engine::GameObject* TrapVfxPrefab() const { return trapVfxPrefab.Get(); }
    float TrapVfxFadeOutTime() const { return trapVfxFadeOutTime; }
    float TrapVfxAuthoredRadius() const { return trapVfxAuthoredRadius; }
    engine::Vector3 TrapVfxOffset() const { return trapVfxOffset; }
    const std::string& TrapVfxGroundedChild() const { return trapVfxGroundedChild; }
    bool TrapVfxRenderOnTop() const { return trapVfxRenderOnTop; }
    bool DrawDebugArea() const { return drawDebugArea; }
    AudioClipName PlaceSound() const { return placeSound; }

    // Also the pull distance.
    float GetBaseStatValue(std::string_view key) const override;

    // At least 0.
    float GetPullDistance(const AbilityRuntimeInstance* runtime) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("duration", self.duration);
        v.Member("tickInterval", self.tickInterval);
        v.Member("radius", self.radius);
        v.Member("damagePercentPerTick", self.damagePercentPerTick);
        v.Member("pullDistance", self.pullDistance);
        v.Member("pullDuration", self.pullDuration);
        v.Member("trapVfxPrefab", self.trapVfxPrefab);
        v.Member("trapVfxFadeOutTime", self.trapVfxFadeOutTime);
        v.Member("trapVfxAuthoredRadius", self.trapVfxAuthoredRadius);
        v.Member("trapVfxOffset", self.trapVfxOffset);
        v.Member("trapVfxGroundedChild", self.trapVfxGroundedChild);
        v.Member("trapVfxRenderOnTop", self.trapVfxRenderOnTop);
        v.Member("placeSound", self.placeSound);
        v.Member("drawDebugArea", self.drawDebugArea);
    }
};

class QiTrapSkillLogic : public SkillBaseLogicOf<QiTrapSkill> {
public:
    QiTrapSkillLogic() : SkillBaseLogicOf<QiTrapSkill>(SkillType::QiTrap) {}

    // A trap at the current target, replacing one still active at once; nothing without combat stats or
    // a target.
    void Activate() override;
    // At most one tick a frame; one due in the frame the time runs out is still dealt.
    void Tick(float deltaTime) override;
    // The trap gone at once.
    void Stop() override { Clear(false); }

    bool IsTrapActive() const { return active_; }
    engine::Vector3 Center() const { return center_; }
    const std::shared_ptr<SkillVfxInstance>& TrapVfx() const { return vfx_; }

private:
    void PlaceVfx(const QiTrapSkill& config);
    void DealTick();
    // Queues a pull of the enemy toward the centre that stops short of it.
    void Pull(BaseEnemyControl& enemy) const;
    void Clear(bool fade);

    std::shared_ptr<SkillVfxInstance> vfx_;
    engine::Ref<SkillAreaGizmo> gizmo_;
    engine::Vector3 center_{0.0f};
    bool active_ = false;
    float timeLeft_ = 0;
    float timeToNextTick_ = 0;
    bool critical_ = false;
    // The current tick's pull, read once per tick.
    float tickPull_ = 0;
};

}  // namespace game
