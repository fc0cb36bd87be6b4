#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "config/economy_type.h"
#include "core/sound/audio_clip_name.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "run/gameplay_state.h"

namespace engine {
class ComponentTypes;
class GameObject;
class TemplateLibrary;
}  // namespace engine

namespace game {

class CombatStats;
class CustomCylinderCollider;
class EconomyDatabaseSO;

// A drop an enemy throws out: it falls with two bounces onto a free spot of the ground, spins and bobs
// there, is pushed back from the hero, then flies to him and is collected into the run's statistics. The
// animation runs on gameplay time and only while the run is in Loop (frozen in Pause and Reviving, ended
// in any other state, leaving the drop where it is for the run's end). Pooled through PoolHolder; main
// thread only.
class EconomyControl : public engine::Behaviour {
public:
    // Template fields (content); lengths in world units, times in seconds, angles in degrees.
    EconomyType economyType = EconomyType::Gold;
    float amount = 1;
    AudioClipName collectionSoundClipName = AudioClipName::sfx_Gold_Collection_InGame;
    int minGoldVisualDropCount = 1;
    int maxGoldVisualDropCount = 2;
    // Divides every phase's duration; at least 0.01.
    float animSpeedMultiplier = 1;
    float phase1Duration = 0.7f;
    float minDropDistance = 1.2f;
    float maxDropDistance = 1.8f;
    float minDropSeparation = 0.75f;
    float firstBounceHeight = 0.4f;
    float secondBounceHeight = 0.15f;
    float dropRotationSpeedPerSecond = 0;
    float groundIdleDuration = 1;
    float rotationSpeedPerSecond = 720;
    float bobbingMinY = 0;
    float bobbingMaxY = 0.2f;
    float pushBackDistance = 0.35f;
    float pushBackDuration = 0.15f;
    float flyToPlayerDuration = 0.45f;
    float flyArcHeight = 0.8f;
    // Curved flight, for experience drops only.
    bool useCurvedFlyToPlayer = false;
    float flyCurveLateralMin = 0.3f;
    float flyCurveLateralMax = 0.6f;
    float flyCurveHeight = 1.5f;
    float flyTargetHeight = 0.5f;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("economyType", self.economyType);
        v.Member("amount", self.amount);
        v.Member("collectionSoundClipName", self.collectionSoundClipName);
        v.Member("minGoldVisualDropCount", self.minGoldVisualDropCount);
        v.Member("maxGoldVisualDropCount", self.maxGoldVisualDropCount);
        v.Member("animSpeedMultiplier", self.animSpeedMultiplier);
        v.Member("phase1Duration", self.phase1Duration);
        v.Member("minDropDistance", self.minDropDistance);
        v.Member("maxDropDistance", self.maxDropDistance);
        v.Member("minDropSeparation", self.minDropSeparation);
        v.Member("firstBounceHeight", self.firstBounceHeight);
        v.Member("secondBounceHeight", self.secondBounceHeight);
        v.Member("dropRotationSpeedPerSecond", self.dropRotationSpeedPerSecond);
        v.Member("groundIdleDuration", self.groundIdleDuration);
        v.Member("rotationSpeedPerSecond", self.rotationSpeedPerSecond);
        v.Member("bobbingMinY", self.bobbingMinY);
        v.Member("bobbingMaxY", self.bobbingMaxY);
        v.Member("pushBackDistance", self.pushBackDistance);
        v.Member("pushBackDuration", self.pushBackDuration);
        v.Member("flyToPlayerDuration", self.flyToPlayerDuration);
        v.Member("flyArcHeight", self.flyArcHeight);
        v.Member("useCurvedFlyToPlayer", self.useCurvedFlyToPlayer);
        v.Member("flyCurveLateralMin", self.flyCurveLateralMin);
        v.Member("flyCurveLateralMax", self.flyCurveLateralMax);
        v.Member("flyCurveHeight", self.flyCurveHeight);
        v.Member("flyTargetHeight", self.flyTargetHeight);
    }

    // "EconomyControl".
    static void RegisterComponentTypes(engine::ComponentTypes& types);
    // The drop templates of a content folder; a refused template is logged and left out.
    static std::shared_ptr<engine::TemplateLibrary> LoadTemplates(const std::filesystem::path& folder);
    // The drop component of the database's template for the type; nullptr without one.
    static EconomyControl* TemplateOf(EconomyDatabaseSO* database, EconomyType type);

    EconomyControl() = default;
    // A clone copies the template fields only.
    EconomyControl(const EconomyControl& other) = default;
    ~EconomyControl() override;

    EconomyType GetEconomyType() const { return economyType; }
    float Amount() const { return amount; }
    float FortuneBonusAmount() const { return run_.fortuneBonusAmount; }
    bool IsCollected() const { return run_.isCollected; }
    bool IsVisualOnly() const { return run_.isVisualOnly; }
    // The angle AnimateDrop turned the landing direction by.
    float DropAngleOffset() const { return run_.dropAngleOffset; }
    bool HasGroundReservation() const { return run_.hasGroundReservation; }
    engine::Vector3 ReservedGroundPosition() const { return run_.reservedGroundPosition; }
    bool IsAnimating() const { return run_.animationCancellation != nullptr; }

    // Sets the amount; clears the fortune bonus and the collected and visual-only marks.
    void Init(float value);
    void Init(EconomyType type, float value);
    // Throws the drop out from startPos (away from the hero at playerPos, turned by dropAngleOffset
    // degrees) and starts its animation without awaiting it; fortuneBonus is clamped to [0, value].
    void AnimateDrop(engine::Vector3 startPos, engine::Vector3 playerPos, float value, float dropAngleOffset,
                     float fortuneBonus, bool visualOnly);
    // Credits the run's statistics and returns the drop to its pool. Refused when already collected, when
    // not forced and CanCollect is false, and (leaving the drop uncollected) without a hero or his combat
    // statistics. A visual-only drop credits nothing and answers true.
    bool Collect(bool force);
    // True without a run manager; false during the hero's death sequence for kinds that are not
    // persistent run rewards; otherwise only in Loop.
    bool CanCollect() const;
    void OnCustomCollisionEntered(CustomCylinderCollider* other);
    // Releases the reservation, ends the animation and gives the object back to PoolHolder (destroys it
    // without one).
    void ReturnToPool();

    // Every enabled drop, in enabling order, into destination (emptied first).
    static void CopyActiveTo(std::vector<EconomyControl*>& destination);
    static size_t ActiveDropCount() { return activeDrops.size(); }
    // max(min, max) of the gold pieces per gold drop, clamped to [1, 16].
    int MaxGoldVisualDropCount() const;
    // Uniform between the two counts (each clamped to [1, 16]), both included.
    int RollGoldVisualDropCount() const;
    // Gold, gems, rubies and diamonds stay collectable after a lost run.
    bool IsPersistentRunReward() const;
    static bool ShouldAnimateForState(GameplayState state) { return state == GameplayState::Loop; }
    static engine::Vector3 QuadraticBezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                           float t);
    static float EaseInCubic(float t) { return t * t * t; }

    // The landing search of AnimateDrop: a clear spot on a golden-angle spiral around startPos, moving
    // one separation outward every eight tries; reserved for this drop. Allocates nothing once the shared
    // reservation list has grown.
    void ReserveGroundPosition(engine::Vector3 startPos, engine::Vector3 playerPos, float angleOffset);
    void ReleaseGroundReservation();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using SharedSource = std::shared_ptr<engine::CancellationTokenSource>;
    enum class LoopGate { Run, Wait, Stop };

    static engine::Task<void> DropAnimationAsync(engine::Ref<EconomyControl> self, SharedSource source,
                                                 engine::Vector3 start, engine::Vector3 landing);
    // True in Loop (or without a run manager), waiting frames in Pause and Reviving; false in any other
    // state or once the animation is cancelled or no longer the drop's current one.
    static engine::Task<bool> WaitForGameplayLoopAsync(engine::Ref<EconomyControl> self, SharedSource source);
    static LoopGate GateFor(const engine::Ref<EconomyControl>& self, const SharedSource& source);
    void CancelAnimation();
    void LeaveActiveSet();
    void Credit(CombatStats& stats);
    engine::Vector3 HorizontalAwayFromHero(engine::Vector3 from) const;

    // Run-time state; a clone of the template starts with a fresh one.
    struct DropRuntime {
        bool isCollected = false;
        bool isVisualOnly = false;
        float fortuneBonusAmount = 0;
        float dropAngleOffset = 0;
        SharedSource animationCancellation;
        bool hasGroundReservation = false;
        engine::Vector3 reservedGroundPosition{0.0f};
        float dropRotationDirection = 1;

        DropRuntime() = default;
        DropRuntime(const DropRuntime&) {}
        DropRuntime& operator=(const DropRuntime&) { return *this; }
    };
    DropRuntime run_;

    static inline std::vector<EconomyControl*> activeDrops;
    static inline std::vector<EconomyControl*> reservedDrops;
};

}  // namespace game
