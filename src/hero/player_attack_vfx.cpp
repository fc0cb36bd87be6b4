/*
 * Plays a particle effect that can be cut loose from its parent while it runs. Play() depends on
 * its order: ResetPosition() brings the node home, Detach() then frees it at that world placement,
 * and the particles start last. With the first two swapped, the effect would end up under the
 * parent again and move along with it.
 */
#include "hero/player_attack_vfx.h"

#include "engine/scene/game_object.h"

namespace game {

void PlayerAttackVFX::Awake() {
    if (!vfxParent) CacheReferences();
}

void PlayerAttackVFX::OnCloned(const engine::CloneMap& clones) {
    vfx = clones.Remap(vfx);
    vfxParent = clones.Remap(vfxParent);
}

void PlayerAttackVFX::CacheReferences() {
    if (!vfx) vfx = gameObject()->GetComponent<engine::ParticleSystem>();
    if (!vfxParent) vfxParent = transform()->parent();
    if (!detachOnPlay) return;
    const engine::Transform* node = transform();
    originalPosition = node->localPosition();
    originalEulerAngle = engine::VectorMath::EulerAngles(node->localRotation());
    originalScale = node->localScale();
}

void PlayerAttackVFX::Play() {
    ResetPosition();
    Detach();
    if (vfx) vfx->Play(engine::ParticleChildren::Include);
}

void PlayerAttackVFX::Stop(bool forced) {
    if (!vfx) return;
    vfx->Stop(engine::ParticleChildren::Include, forced ? engine::ParticleStopBehavior::StopEmittingAndClear
                                                        : engine::ParticleStopBehavior::StopEmitting);
}

void PlayerAttackVFX::ResetPosition() {
    if (!detachOnPlay) return;
    // A missing parent is looked up once more; if there is still none, the node stays where it is.
    if (!vfxParent) CacheReferences();
    engine::Transform* parent = vfxParent.Get();
    if (parent == nullptr) return;
    engine::Transform* node = transform();
    // The world placement is not kept here, as the recorded local values are written right after.
    node->SetParent(parent, false);
    node->SetLocalPosition(originalPosition);
    node->SetLocalRotation(engine::VectorMath::Euler(originalEulerAngle));
    node->SetLocalScale(originalScale);
}

void PlayerAttackVFX::Detach() {
    if (detachOnPlay) transform()->SetParent(nullptr, true);
}

}  // namespace game
