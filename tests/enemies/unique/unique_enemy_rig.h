#pragma once

#include "enemies/enemy_test_rig.h"
#include "engine/fx/particle_system.h"

namespace game::testing {

// An enemy of class T built as content would (collider, optionally the animator on a "Model" child),
// then initialised and reset as a spawn does. setUp runs on the component before Init.
template <class T, class SetUp>
T* SpawnUnique(EnemyRig& rig, const EnemyConfigs& config, SetUp setUp, bool withAnimator = false) {
    engine::GameObject* root = engine::GameObject::Create("Special");
    EnemyAnimator* driver = nullptr;
    if (withAnimator) {
        engine::GameObject* model = engine::GameObject::Create("Model");
        model->SetParent(root, false);
        model->AddComponent<engine::anim::Animator>()->SetController(EnemyController());
        driver = model->AddComponent<EnemyAnimator>();
        rig.lastDriver = driver;
    }
    auto* collider = root->AddComponent<CustomCylinderCollider>();
    T* enemy = root->AddComponent<T>();
    if (driver != nullptr) enemy->enemyAnimator.SetTarget(driver);
    enemy->customCollider.SetTarget(collider);
    setUp(*enemy);
    enemy->Init(&config, 1.5f);
    enemy->ResetToBase();
    return enemy;
}

template <class T>
T* SpawnUnique(EnemyRig& rig, const EnemyConfigs& config) {
    return SpawnUnique<T>(rig, config, [](T&) {});
}

// An inactive object with a particle system, as an effect or marker template sits in an enemy's template.
inline engine::GameObject* EffectTemplate(const char* name = "Effect") {
    engine::GameObject* effect = engine::GameObject::Create(name);
    effect->AddComponent<engine::ParticleSystem>();
    effect->SetActive(false);
    return effect;
}

}  // namespace game::testing
