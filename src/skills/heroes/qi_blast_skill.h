#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/audio_clip_name.h"
#include "engine/content/vector_fields.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/i_looping_skill_logic.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_vfx_config.h"

namespace engine {
class Transform;
}

namespace game {

class SkillAreaGizmo;

// Where the beam effect's pivot sits along the beam.
enum class BeamVfxAnchor : int32_t { Start = 0, End = 1 };
// The beam effect's local axis that runs along the beam.
enum class BeamVfxAxis : int32_t { X = 0, Y = 1, Z = 2 };

// The qi master's blast: qi gathers between his hands during the cast, then a straight beam from him, a
// multiple of his attack range long, turns after its target at a limited speed and hits every active enemy
// inside it at a fixed interval for the channel's duration.
class QiBlastSkill : public BaseAbilities {
public:
    static constexpr std::string_view KeyDuration = "Duration";
    static constexpr std::string_view KeyLengthRatio = "LengthRatio";
    static constexpr std::string_view KeyWidth = "Width";

    QiBlastSkill() { SkillType = game::SkillType::QiBlast; }

    // Seconds of channel before upgrades; also the active phase.
    float duration = 3;
    float tickInterval = 0.2f;
    // Damage per tick as a multiple of the hero's attack.
    float damagePercentPerTick = 0.3f;
    // The beam's length as a multiple of the hero's effective attack range.
    float lengthRatio = 1;
    float width = 1;
    // Degrees per second the beam turns after its target; 0 or less: at once.
    float turnSpeed = 360;
    std::string loopAnimationState = "QiMaster_Skill3_Loop";
    std::string endAnimationState = "QiMaster_Skill3_End";
    SkillVfxConfig windupVfx;
    SkillVfxConfig beamVfx;
    // Plays the beam effect stretched over the channel instead of restarting it.
    bool beamVfxStretchToDuration = false;
    BeamVfxAnchor beamVfxAnchor = BeamVfxAnchor::Start;
    engine::Vector3 beamVfxRotationOffset{0.0f};  // degrees
    // The effect's length at its authored scale; 0 or less: its length is not scaled.
    float beamVfxAuthoredLength = 0;
    float beamVfxLengthOffset = 0;
    BeamVfxAxis beamVfxLengthAxis = BeamVfxAxis::Z;
    // The effect's width at its authored scale; 0 or less: its width is not scaled.
    float beamVfxAuthoredWidth = 0;
    float beamVfxWidthOffset = 0;
    AudioClipName chargeSound = AudioClipName::sfx_skill_qiblast_charge;
    AudioClipName beamLoopSound = AudioClipName::sfx_skill_qiblast_beam_loop;
    float beamSoundFadeOutTime = 0.3f;
    bool drawDebugArea = true;

    int32_t LoopAnimationStateHash() const;
    int32_t EndAnimationStateHash() const;
    float TickInterval() const { return tickInterval; }
    float TurnSpeed() const { return turnSpeed; }
    const SkillVfxConfig& WindupVfx() const { return windupVfx; }
    const SkillVfxConfig& BeamVfx() const { return beamVfx; }
    bool BeamVfxStretchToDuration() const { return beamVfxStretchToDuration; }
    BeamVfxAnchor VfxAnchor() const { return beamVfxAnchor; }
    engine::Quaternion BeamVfxRotationOffset() const;
    float BeamVfxAuthoredLength() const { return beamVfxAuthoredLength; }
    float BeamVfxLengthOffset() const { return beamVfxLengthOffset; }
    BeamVfxAxis BeamVfxLengthAxis() const { return beamVfxLengthAxis; }
    float BeamVfxAuthoredWidth() const { return beamVfxAuthoredWidth; }
    float BeamVfxWidthOffset() const { return beamVfxWidthOffset; }
    bool DrawDebugArea() const { return drawDebugArea; }
    AudioClipName ChargeSound() const { return chargeSound; }
    AudioClipName BeamLoopSound() const { return beamLoopSound; }
    float BeamSoundFadeOutTime() const { return beamSoundFadeOutTime; }

    float SkillActiveTime() const override { return duration; }
    float GetActiveTime(const AbilityRuntimeInstance* runtime) const override { return GetDuration(runtime); }
    // The upgraded duration, at least 0.01.
    float GetDuration(const AbilityRuntimeInstance* runtime) const;
    float BaseDamage() const override { return damagePercentPerTick; }
    // damagePercentPerTick × the runtime's damage factor.
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override;
    // The upgraded width, at least 0.01.
    float GetWidth(const AbilityRuntimeInstance* runtime) const;
    // The upgraded length ratio × attackRange, at least 0.01.
    float GetLength(const AbilityRuntimeInstance* runtime, float attackRange) const;
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;
    // The length ratio in metres of the owning hero's effective attack range, when the runtime has one.
    float GetSpecialStatDisplayValue(std::string_view key, float value,
                                     const AbilityRuntimeInstance* runtime) const override;
    // "m" for the length ratio.
    std::string GetSpecialStatDisplayUnit(std::string_view key) const override;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("duration", self.duration);
        v.Member("tickInterval", self.tickInterval);
        v.Member("damagePercentPerTick", self.damagePercentPerTick);
        v.Member("lengthRatio", self.lengthRatio);
        v.Member("width", self.width);
        v.Member("turnSpeed", self.turnSpeed);
        v.Member("loopAnimationState", self.loopAnimationState);
        v.Member("endAnimationState", self.endAnimationState);
        v.Member("windupVfx", self.windupVfx);
        v.Member("beamVfx", self.beamVfx);
        v.Member("beamVfxStretchToDuration", self.beamVfxStretchToDuration);
        v.Member("beamVfxAnchor", self.beamVfxAnchor);
        v.Member("beamVfxRotationOffset", self.beamVfxRotationOffset);
        v.Member("beamVfxAuthoredLength", self.beamVfxAuthoredLength);
        v.Member("beamVfxLengthOffset", self.beamVfxLengthOffset);
        v.Member("beamVfxLengthAxis", self.beamVfxLengthAxis);
        v.Member("beamVfxAuthoredWidth", self.beamVfxAuthoredWidth);
        v.Member("beamVfxWidthOffset", self.beamVfxWidthOffset);
        v.Member("chargeSound", self.chargeSound);
        v.Member("beamLoopSound", self.beamLoopSound);
        v.Member("beamSoundFadeOutTime", self.beamSoundFadeOutTime);
        v.Member("drawDebugArea", self.drawDebugArea);
    }
};

class QiBlastSkillLogic : public SkillBaseLogicOf<QiBlastSkill>, public ILoopingSkillLogic {
public:
    static constexpr std::string_view kAreaGizmoName = "QiBlastArea";
    static constexpr float kChargeSoundFadeOut = 0.1f;
    // Fade into the loop and end states, in clip lengths.
    static constexpr float kStateTransition = 0.05f;

    QiBlastSkillLogic() : SkillBaseLogicOf<QiBlastSkill>(SkillType::QiBlast) {}

    // Finds the hero's hands and makes the charge and beam effects, hidden.
    void OnBind() override;
    // The release: the charge ends; with combat stats and a target (the current one, else the enemy nearest
    // the last target point) the beam channels for the duration; without, the loop end is asked.
    void Activate() override;
    // The charge effect follows the hands; while channelling the beam turns after its target (a lost one
    // gives way to the enemy nearest its last point) and deals at most one tick a frame.
    void Tick(float deltaTime) override;
    // As OnCastEnd (ending the channel fades the beam loop).
    void Stop() override;
    bool IsChanneling() const override { return channeling_; }
    // Shows the charge effect between the hands, for the time to the release when positive.
    void OnCastCharge(float timeToRelease) override;
    // Remembers the current target's point and starts the charge loop.
    void OnCastStart() override;
    // The charge and the channel end; the loop-end request is cleared.
    void OnCastEnd() override;

    bool IsLoopEndRequested() const override { return loopEndRequested_; }
    int32_t LoopEndAnimationStateHash() const override;
    void OnLoopEndAnimation() override {}

    BaseEnemyControl* BeamTarget() const { return beamTarget_.Get(); }
    // Unit, on the ground plane.
    engine::Vector3 BeamDirection() const { return beamDirection_; }
    SkillVfxInstance* ChargeEffect() const { return chargeEffect_.lock().get(); }
    SkillVfxInstance* BeamEffect() const { return beamEffect_.lock().get(); }

private:
    void PlaceChargeEffect() const;
    void StopChargeEffect();
    void FadeOutChargeSound();
    BaseEnemyControl* NextTargetNear(engine::Vector3 point) const;
    engine::Vector3 FlatDirectionTo(engine::Vector3 point, engine::Vector3 fallback) const;
    engine::Vector3 VisualForward() const;
    void TurnToward(engine::Vector3 point, float deltaTime);
    void PlaceBeam() const;
    void DamageTick() const;
    void RequestLoopEnd();
    void EndChannel();
    void PlayHeroState(int32_t stateHash) const;

    // Both effects are owned by the logic's effect list, which the release empties.
    std::weak_ptr<SkillVfxInstance> chargeEffect_;
    bool followingHands_ = false;
    bool chargeSoundOn_ = false;
    bool beamSoundOn_ = false;
    engine::Ref<engine::Transform> leftHand_;
    engine::Ref<engine::Transform> rightHand_;
    std::weak_ptr<SkillVfxInstance> beamEffect_;
    engine::Vector3 authoredBeamScale_{1.0f};
    engine::Ref<SkillAreaGizmo> beamGizmo_;
    engine::Ref<BaseEnemyControl> beamTarget_;
    engine::Vector3 lastTargetPoint_{0.0f};
    engine::Vector3 beamDirection_{0.0f, 0.0f, 1.0f};
    bool channeling_ = false;
    float timeLeft_ = 0;
    float timeToNextTick_ = 0;
    bool critical_ = false;
    bool loopEndRequested_ = false;
};

}  // namespace game
