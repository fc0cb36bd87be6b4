/*
 * Plays an attack's particles, optionally leaving them in the world where the attack began. Awake
 * records the parent and local pose, which Play needs to bring a detached effect back before each
 * new start.
 */
#include "enemies/bosses/enemy_attack_vfx.h"

#include "engine/scene/game_object.h"

namespace game {

void EnemyAttackVFX::Awake() {
    Cache();
}

void EnemyAttackVFX::OnCloned(const engine::CloneMap& clones) {
    vfx.Remap(clones);
    vfxParent.Remap(clones);
}

void EnemyAttackVFX::Cache() {
    if (!vfx) vfx.SetTarget(gameObject()->GetComponent<engine::ParticleSystem>());
    if (!vfxParent) vfxParent.SetTarget(transform()->parent());
    if (!detachOnPlay) return;
    // Must be taken while still attached; after a detach the local pose would be a world pose.
    originalPosition = transform()->localPosition();
    originalEulerAngle = engine::VectorMath::EulerAngles(transform()->localRotation());
    originalScale = transform()->localScale();
}

void EnemyAttackVFX::Play() {
    if (detachOnPlay) {
        engine::Transform* node = transform();
        // An earlier Play left the node without a parent, so it first returns to its place on the
        // body.
        if (vfxParent) {
            node->SetParent(vfxParent.Get(), false);
            node->SetLocalPosition(originalPosition);
            node->SetLocalRotation(engine::VectorMath::Euler(originalEulerAngle));
            node->SetLocalScale(originalScale);
        }
        // Keeps the world pose while leaving the parent.
        node->SetParent(nullptr, true);
    }
    if (vfx) vfx->Play(engine::ParticleChildren::Include);
}

void EnemyAttackVFX::Stop(bool forced) {
    if (!vfx) return;
    vfx->Stop(engine::ParticleChildren::Include, forced ? engine::ParticleStopBehavior::StopEmittingAndClear
                                                        : engine::ParticleStopBehavior::StopEmitting);
}

}  // namespace game
