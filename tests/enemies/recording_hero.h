#pragma once

#include <vector>

#include "core/combat/damage_info.h"
#include "core/utils/gp_utitlities.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "hero/player_control.h"
#include "run/collision/custom_cylinder_collider.h"

namespace game::testing {

// A hero that records every hit handed to him instead of taking it.
class RecordingHero final : public PlayerControl {
public:
    void TakeDamage(DamageInfo info) override { hits.push_back(info); }
    std::vector<DamageInfo> hits;
};

// The run's hero at position: a 0.5 × 1.8 collider on the Player layer that enemy shots touch, registered
// as the hero of the run for as long as the object lives.
inline RecordingHero* PlaceRecordingHero(engine::Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create("hero");
    object->transform()->SetPosition(position);
    auto* collider = object->AddComponent<CustomCylinderCollider>();
    collider->centerOffset = {0.0f, 0.9f, 0.0f};
    collider->Configure(0.5f, 1.8f, CustomCollisionLayer::Player, CustomCollisionLayer::EnemyProjectile);
    auto* hero = object->AddComponent<RecordingHero>();
    collider->SetPlayerOwner(engine::Ref<PlayerControl>(hero));
    GP_Utitlities::RegisterPlayer(engine::Ref<PlayerControl>(hero));
    return hero;
}

}  // namespace game::testing
