/*
 * Turns the effect settings of a boss skill into a running effect. Play picks one of two routes: a
 * key replays an effect the host already owns, while an empty key copies the prefab for a limited
 * time. The placement then decides the world pose, always measured with the boss's rotation. Only
 * the socket branch can play several times in one call and uses the two mirror helpers.
 */
#include "enemies/bosses/boss_skill_vfx.h"

#include <algorithm>
#include <cmath>

#include "enemies/bosses/boss_combat_utility.h"
#include "enemies/bosses/i_boss_skill_host.h"
#include "enemies/enemy_hero_links.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {
namespace {

constexpr float kMinimumOneShotLifetime = 0.1f;

}  // namespace

// Reflecting across the left-right plane keeps turns about x and reverses those about y and z: a
// yaw of 30 degrees becomes -30, a pitch of 30 stays 30.
engine::Quaternion BossSkillVfx::MirrorAcrossBossMidplane(engine::Quaternion rotation) {
    return engine::Quaternion(rotation.w, rotation.x, -rotation.y, -rotation.z);
}

void BossSkillVfx::ApplyMirrorScale(engine::GameObject* object, bool mirrored) {
    if (object == nullptr) return;
    engine::Transform* node = object->transform();
    engine::Vector3 scale = node->localScale();
    // Taking the absolute value first makes repeated calls harmless: a reused effect at -2 stays
    // -2 when mirrored again and returns to 2 on an unmirrored socket.
    scale.x = mirrored ? -std::fabs(scale.x) : std::fabs(scale.x);
    node->SetLocalScale(scale);
}

void BossSkillVfx::Play(IBossSkillHost& host) const {
    if (IsEmpty()) return;
    const engine::Transform* node = host.Transform();
    if (placement == BossVfxPlacement::BossLocal && !key.empty()) {
        engine::GameObject* object = host.GetVfx(key);
        if (object == nullptr) return;
        object->transform()->SetLocalPosition(localPosition);
        object->transform()->SetLocalRotation(engine::VectorMath::Euler(localEulerAngles));
        host.PlayVfx(key, lifetime);
        return;
    }
    if (placement == BossVfxPlacement::Socket) {
        const engine::Quaternion offsetRotation = engine::VectorMath::Euler(localEulerAngles);
        for (const BossSocket& socket : host.GetSockets(socketKey)) {
            if (socket.Transform == nullptr) continue;
            engine::Vector3 offset = localPosition;
            if (socket.Mirrored) offset.x = -offset.x;
            // The offset turns with the boss, not with the socket, so an animated bone moves the
            // effect without spinning it.
            const engine::Vector3 position = socket.Transform->position() + node->rotation() * offset;
            const engine::Quaternion rotation =
                node->rotation() *
                (socket.Mirrored ? MirrorAcrossBossMidplane(offsetRotation) : offsetRotation);
            if (key.empty()) {
                engine::GameObject* copy =
                    BossCombatUtility::InstantiateVfx(prefab.Get(), position, rotation);
                if (copy == nullptr) continue;
                ApplyMirrorScale(copy, socket.Mirrored);
                BossCombatUtility::RestartParticles(copy);
                // A lifetime of 0 still leaves the copy 0.1 seconds.
                engine::Destroy(copy, std::max(lifetime, kMinimumOneShotLifetime));
            } else {
                ApplyMirrorScale(host.GetVfx(key), socket.Mirrored);
                host.PlayVfxAt(key, position, rotation, lifetime);
            }
        }
        // Without a usable socket nothing plays; there is no fallback to the effect origin.
        return;
    }
    engine::Vector3 position;
    engine::Quaternion rotation = node->rotation();
    if (placement == BossVfxPlacement::PlayerPosition) {
        position = EnemyHeroLinks::GetPlayerPosition();
    } else if (placement == BossVfxPlacement::BossLocal) {
        // Only a template gets here, as keyed BossLocal effects returned above.
        position = node->TransformPoint(localPosition);
        rotation = node->rotation() * engine::VectorMath::Euler(localEulerAngles);
    } else {
        position = host.EffectPosition() + node->rotation() * engine::VectorMath::Forward * forwardOffset;
    }
    if (key.empty()) {
        BossCombatUtility::SpawnOneShot(prefab.Get(), position, rotation, lifetime);
    } else {
        host.PlayVfxAt(key, position, rotation, lifetime);
    }
}

}  // namespace game
