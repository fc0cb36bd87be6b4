#pragma once

#include <memory>
#include <string_view>

#include "core/sound/audio_clip_name.h"
#include "engine/content/object_link.h"
#include "engine/content/vector_fields.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_shared_loop_sound.h"
#include "skills/heroes/ticking_area_skill.h"

namespace game {

class SkillAreaGizmo;

// The wind hero's hunting tornado: it rises at the target, chases an enemy across the ground and hits
// every active enemy within its radius at a fixed interval; when its enemy dies it hunts the nearest one
// left, and with none left it dies out and the active phase ends early. One tornado at a time.
class HuntingTornadoSkill : public TickingAreaSkill {
public:
    static constexpr const char* KeyMoveSpeed = "MoveSpeed";

    HuntingTornadoSkill()
        : TickingAreaSkill(game::SkillType::HuntingTornado,
                           {.duration = 6, .tickInterval = 0.5f, .radius = 2, .damagePercentPerTick = 0.4f}) {
    }

    float moveSpeed = 5;
    engine::ObjectLink<engine::GameObject> tornadoVfxPrefab;
    bool tornadoVfxRenderOnTop = false;
    engine::Vector3 tornadoVfxOffset{0.0f};
    float tornadoVfxScale = 1;
    float tornadoVfxFadeOutTime = 0.5f;
    AudioClipName castSound = AudioClipName::sfx_windy_skill_2;
    AudioClipName loopSound = AudioClipName::sfx_windy_loop_wind;
    float loopSoundFadeOutTime = 0.3f;
    bool drawDebugArea = true;

    engine::GameObject* TornadoVfxPrefab() const { return tornadoVfxPrefab.Get(); }
    bool TornadoVfxRenderOnTop() const { return tornadoVfxRenderOnTop; }
    engine::Vector3 TornadoVfxOffset() const { return tornadoVfxOffset; }
    float TornadoVfxScale() const { return tornadoVfxScale; }
    float TornadoVfxFadeOutTime() const { return tornadoVfxFadeOutTime; }
    AudioClipName CastSound() const { return castSound; }
    AudioClipName LoopSound() const { return loopSound; }
    float LoopSoundFadeOutTime() const { return loopSoundFadeOutTime; }
    bool DrawDebugArea() const { return drawDebugArea; }

    // Also the move speed.
    float GetBaseStatValue(std::string_view key) const override;

    // At least 0.1 a second.
    float GetMoveSpeed(const AbilityRuntimeInstance* runtime) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("duration", self.duration);
        v.Member("tickInterval", self.tickInterval);
        v.Member("radius", self.radius);
        v.Member("moveSpeed", self.moveSpeed);
        v.Member("damagePercentPerTick", self.damagePercentPerTick);
        v.Member("tornadoVfxPrefab", self.tornadoVfxPrefab);
        v.Member("tornadoVfxRenderOnTop", self.tornadoVfxRenderOnTop);
        v.Member("tornadoVfxOffset", self.tornadoVfxOffset);
        v.Member("tornadoVfxScale", self.tornadoVfxScale);
        v.Member("tornadoVfxFadeOutTime", self.tornadoVfxFadeOutTime);
        v.Member("castSound", self.castSound);
        v.Member("loopSound", self.loopSound);
        v.Member("loopSoundFadeOutTime", self.loopSoundFadeOutTime);
        v.Member("drawDebugArea", self.drawDebugArea);
    }
};

class HuntingTornadoSkillLogic : public SkillBaseLogicOf<HuntingTornadoSkill> {
public:
    HuntingTornadoSkillLogic() : SkillBaseLogicOf<HuntingTornadoSkill>(SkillType::HuntingTornado) {}

    // A tornado at the current target (at the hero's height), replacing one still alive at once; nothing
    // without combat stats or a target.
    void Activate() override;
    // Hunts, moves and deals the ticks that fell due in the frame.
    void Tick(float deltaTime) override;
    // The tornado gone at once, its loop let go without fade.
    void Stop() override { Clear(false); }

    bool IsTornadoAlive() const { return alive_; }
    engine::Vector3 Center() const { return center_; }
    BaseEnemyControl* HuntedEnemy() const { return hunted_.Get(); }
    const std::shared_ptr<SkillVfxInstance>& TornadoVfx() const { return vfx_; }

private:
    // The hunted enemy while it is active, else the active enemy nearest to the centre on the ground.
    BaseEnemyControl* Hunt();
    void MoveTowards(const BaseEnemyControl& enemy, float deltaTime);
    void DamageTick() const;
    void Clear(bool fade);

    std::shared_ptr<SkillVfxInstance> vfx_;
    engine::Ref<SkillAreaGizmo> gizmo_;
    engine::Ref<BaseEnemyControl> hunted_;
    engine::Vector3 center_{0.0f};
    bool alive_ = false;
    SkillSharedLoopSound loop_;
    float timeLeft_ = 0;
    float timeToNextTick_ = 0;
    bool critical_ = false;
};

}  // namespace game
