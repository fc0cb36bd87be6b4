#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/platform/math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class IBossSkillHost;

// Where a skill effect is put.
enum class BossVfxPlacement : int32_t { EffectOrigin = 0, BossLocal = 1, PlayerPosition = 2, Socket = 3 };

// One effect of a skill: a keyed effect of the boss, or a one-shot copy of a template, with its place.
// Part of a skill's configuration: shared, read-only content. Main thread only.
struct BossSkillVfx {
    // A keyed effect of the boss; when empty, prefab is copied instead.
    std::string key;
    // The one-shot template; set by code (content names keyed effects).
    engine::Ref<engine::GameObject> prefab;
    BossVfxPlacement placement = BossVfxPlacement::EffectOrigin;
    // The sockets of a Socket placement.
    std::string socketKey;
    // Along the boss's forward, with EffectOrigin placement.
    float forwardOffset = 0;
    // In the boss's frame (BossLocal, Socket).
    engine::Vector3 localPosition{0.0f};
    // Degrees (BossLocal, Socket).
    engine::Vector3 localEulerAngles{0.0f};
    // Seconds; a one-shot lives at least 0.1.
    float lifetime = 3;

    bool IsEmpty() const { return key.empty() && !prefab; }
    // Nothing when empty; missing effects and sockets are skipped.
    void Play(IBossSkillHost& host) const;

    // The reflection of a rotation across the boss's left-right midplane: (x, -y, -z, w).
    static engine::Quaternion MirrorAcrossBossMidplane(engine::Quaternion rotation);
    // The local x scale negative when mirrored, positive otherwise; nothing without an object.
    static void ApplyMirrorScale(engine::GameObject* object, bool mirrored);

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("key", self.key);
        v.Member("placement", self.placement);
        v.Member("socketKey", self.socketKey);
        v.Member("forwardOffset", self.forwardOffset);
        v.Member("localPosition", self.localPosition);
        v.Member("localEulerAngles", self.localEulerAngles);
        v.Member("lifetime", self.lifetime);
    }
};

}  // namespace game
