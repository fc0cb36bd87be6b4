#pragma once

#include <initializer_list>
#include <memory>

#include "engine/anim/animation_event_receiver.h"
#include "engine/content/object_link.h"
#include "engine/fx/particle_system.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

// The presentational side of a boss's clip events (effects, sounds, shakes), one component per boss on its
// model. Effect templates are objects of the boss's own template; sound clips are set by code. Whatever is
// missing is skipped and the rest of a receiver still runs. Main thread only.
class BossAttackEvents : public engine::Behaviour, public engine::anim::AnimationEventReceiver {
protected:
    BossAttackEvents() = default;

    // A copy at offset in the local space of the topmost node of the boss, turned by euler from that node's
    // rotation; its particles restart and it goes after lifetime seconds.
    void SpawnLocal(const engine::GameObject* vfx, engine::Vector3 offset, engine::Vector3 euler,
                    float lifetime) const;
    // A copy under this component's node at the local pose; its particles restart and it goes after
    // lifetime seconds.
    void SpawnChild(const engine::GameObject* vfx, engine::Vector3 localPosition,
                    engine::Quaternion localRotation, engine::Vector3 localScale, float lifetime) const;
    // A copy of the template keeping its own local pose under this component's node.
    void SpawnChild(const engine::GameObject* vfx, float lifetime) const;
    static void PlayEffect(engine::ParticleSystem* system);
};

// A strike effect copied in the boss's local space, its sound and a shake, on one event. Each boss names
// the fields its own way.
class LocalStrikeAttackEvents : public BossAttackEvents {
public:
    engine::ObjectLink<engine::GameObject> vfx;
    std::shared_ptr<engine::AudioClip> clip;
    engine::Vector3 vfxLocalOffset{0.0f};
    engine::Vector3 vfxLocalEuler{0.0f};
    float vfxLifetime = 3;
    // No shake while either is 0.
    float shakeMagnitude = 0;
    float shakeDuration = 0;

    void OnCloned(const engine::CloneMap& clones) override { vfx.Remap(clones); }
    void Strike();

protected:
    // Strike answers eventName.
    explicit LocalStrikeAttackEvents(const char* eventName);

    template <class V, class Self>
    static void DescribePlacement(V& v, Self& self) {
        v.Member("vfxLocalOffset", self.vfxLocalOffset);
        v.Member("vfxLocalEuler", self.vfxLocalEuler);
        v.Member("vfxLifetime", self.vfxLifetime);
    }
};

class RocketAttackEvents : public LocalStrikeAttackEvents {
public:
    RocketAttackEvents();
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("smashVfx", self.vfx);
        DescribePlacement(v, self);
        v.Member("shakeMagnitude", self.shakeMagnitude);
        v.Member("shakeDuration", self.shakeDuration);
    }
};

class SkarnfrostAttackEvents : public LocalStrikeAttackEvents {
public:
    SkarnfrostAttackEvents();
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("slashVfx", self.vfx);
        DescribePlacement(v, self);
    }
};

class WarBoomAttackEvents : public LocalStrikeAttackEvents {
public:
    WarBoomAttackEvents();
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("hitVfx", self.vfx);
        DescribePlacement(v, self);
    }
};

class AegorAttackEvents : public LocalStrikeAttackEvents {
public:
    AegorAttackEvents();
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("smashVfx", self.vfx);
        DescribePlacement(v, self);
        v.Member("shakeMagnitude", self.shakeMagnitude);
        v.Member("shakeDuration", self.shakeDuration);
    }
};

class GaygorAttackEvents : public BossAttackEvents {
public:
    std::shared_ptr<engine::AudioClip> normalStartClip;
    std::shared_ptr<engine::AudioClip> normalHitClip;
    engine::ObjectLink<engine::GameObject> normalHitVfx;
    float normalVfxForward = 5.4f;
    float normalVfxLifetime = 2;
    std::shared_ptr<engine::AudioClip> dashStartClip;
    std::shared_ptr<engine::AudioClip> dashBeginClip;
    engine::ObjectLink<engine::GameObject> dashTrailVfx;
    float dashTrailLifetime = 1.5f;
    engine::ObjectLink<engine::GameObject> swipeVfx;
    float swipeVfxHeight = 0.6f;
    float swipeVfxScale = 2.5f;
    float swipeVfxLifetime = 1.5f;
    float shakeMagnitude = 0.2f;
    float shakeDuration = 0.22f;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("normalHitVfx", self.normalHitVfx);
        v.Member("normalVfxForward", self.normalVfxForward);
        v.Member("normalVfxLifetime", self.normalVfxLifetime);
        v.Member("dashTrailVfx", self.dashTrailVfx);
        v.Member("dashTrailLifetime", self.dashTrailLifetime);
        v.Member("swipeVfx", self.swipeVfx);
        v.Member("swipeVfxHeight", self.swipeVfxHeight);
        v.Member("swipeVfxScale", self.swipeVfxScale);
        v.Member("swipeVfxLifetime", self.swipeVfxLifetime);
        v.Member("shakeMagnitude", self.shakeMagnitude);
        v.Member("shakeDuration", self.shakeDuration);
    }

    GaygorAttackEvents();
    void OnCloned(const engine::CloneMap& clones) override;

    void OnNormalAttackStart();
    void OnNormalAttackHit();
    void OnDashAttackStart();
    void OnBeginDashForward();
    void OnDashAttackSwipe();

    // The boss's node, else this component's own; found once.
    engine::Transform* Root();

private:
    engine::Ref<engine::Transform> root;
};

// A slash effect and its sound on each slash event: "OnFirstSlashStart" shows the first effect, the later
// slashes the second. Each boss says where its effects appear and how many slashes it has.
class SlashAttackEvents : public BossAttackEvents {
public:
    engine::ObjectLink<engine::GameObject> firstSlashVfx;
    engine::ObjectLink<engine::GameObject> secondSlashVfx;
    std::shared_ptr<engine::AudioClip> slashClip;
    // Where SlashPlacement::AtBossOffset puts the effects.
    engine::Vector3 vfxLocalOffset{0.0f};
    float vfxLifetime = 2;

    void OnCloned(const engine::CloneMap& clones) override;

    void OnFirstSlashStart() { Slash(firstSlashVfx.Get()); }
    void OnLaterSlashStart() { Slash(secondSlashVfx.Get()); }

protected:
    enum class SlashPlacement {
        // A copy under this component's node at the template's own local pose.
        TemplatePose,
        // A copy at vfxLocalOffset in the local space of the topmost node of the boss.
        AtBossOffset,
    };
    // The later slashes answer laterSlashEvents.
    SlashAttackEvents(SlashPlacement placement, std::initializer_list<const char*> laterSlashEvents);

    template <class V, class Self>
    static void DescribeSlashes(V& v, Self& self) {
        v.Member("firstSlashVfx", self.firstSlashVfx);
        v.Member("secondSlashVfx", self.secondSlashVfx);
    }

private:
    void Slash(const engine::GameObject* vfx);

    SlashPlacement placement_;
};

class PaladinAttackEvents : public SlashAttackEvents {
public:
    PaladinAttackEvents();
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        DescribeSlashes(v, self);
        v.Member("vfxLifetime", self.vfxLifetime);
    }
};

class ArchangelAttackEvents : public SlashAttackEvents {
public:
    ArchangelAttackEvents();
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        DescribeSlashes(v, self);
        v.Member("vfxLocalOffset", self.vfxLocalOffset);
        v.Member("vfxLifetime", self.vfxLifetime);
    }
};

class TreeSentinelAttackEvents : public BossAttackEvents {
public:
    engine::ObjectLink<engine::GameObject> smashVfxPrefab;
    std::shared_ptr<engine::AudioClip> smashClip;
    engine::Vector3 firstLocalPosition{0.0f};
    engine::Vector3 secondLocalPosition{1.28f, 0.1f, 1.54f};
    engine::Vector3 secondLocalEuler{-90.0f, 0.0f, 0.0f};
    float secondLocalScale = 0.7f;
    float vfxLifetime = 3;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("smashVfxPrefab", self.smashVfxPrefab);
        v.Member("firstLocalPosition", self.firstLocalPosition);
        v.Member("secondLocalPosition", self.secondLocalPosition);
        v.Member("secondLocalEuler", self.secondLocalEuler);
        v.Member("secondLocalScale", self.secondLocalScale);
        v.Member("vfxLifetime", self.vfxLifetime);
    }

    TreeSentinelAttackEvents();
    void OnCloned(const engine::CloneMap& clones) override { smashVfxPrefab.Remap(clones); }

    void OnFirstSmashHit();
    void OnSecondSmashHit();

private:
    void Landed();
};

// A sound at the start and one at the hit of the normal attack.
class NormalAttackSoundEvents : public BossAttackEvents {
public:
    std::shared_ptr<engine::AudioClip> normalStartClip;
    std::shared_ptr<engine::AudioClip> normalHitClip;

    void OnNormalAttackStart();
    void OnNormalAttackHit();

protected:
    NormalAttackSoundEvents();
};

class CerberusAttackEvents : public NormalAttackSoundEvents {};
class InfernoLordAttackEvents : public NormalAttackSoundEvents {};

class LanternbackAttackEvents : public BossAttackEvents {
public:
    engine::ObjectLink<engine::ParticleSystem> chargeVfx;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("chargeVfx", self.chargeVfx);
    }

    LanternbackAttackEvents();
    void OnCloned(const engine::CloneMap& clones) override { chargeVfx.Remap(clones); }

    void OnNormalAttackStart();
};

// Two effects on the boss's own model, each played with its sound on its event. Each boss names its
// events and effects its own way.
class PlayedEffectPairAttackEvents : public BossAttackEvents {
public:
    engine::ObjectLink<engine::ParticleSystem> firstVfx;
    engine::ObjectLink<engine::ParticleSystem> secondVfx;
    std::shared_ptr<engine::AudioClip> firstClip;
    std::shared_ptr<engine::AudioClip> secondClip;

    void OnCloned(const engine::CloneMap& clones) override;

    void OnFirstEffect();
    void OnSecondEffect();

protected:
    PlayedEffectPairAttackEvents(const char* firstEvent, const char* secondEvent);
};

// The first effect on the attack start, the second with the slash clip on the slash.
class RekatonAttackEvents : public PlayedEffectPairAttackEvents {
public:
    RekatonAttackEvents() : PlayedEffectPairAttackEvents("OnAttackStartEvent", "OnSlash") {}
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("attack1Vfx", self.firstVfx);
        v.Member("slashVfx", self.secondVfx);
    }
};

// One effect per attack; its attack-start clip is set in both clips.
class SagittariusAttackEvents : public PlayedEffectPairAttackEvents {
public:
    SagittariusAttackEvents() : PlayedEffectPairAttackEvents("OnAttack1Start", "OnAttack2Start") {}
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("attack1Vfx", self.firstVfx);
        v.Member("attack2Vfx", self.secondVfx);
    }
};

}  // namespace game
