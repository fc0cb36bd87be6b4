#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../enemy_test_rig.h"
#include "enemies/bosses/boss_hit_definition.h"
#include "enemies/bosses/boss_skill_catalog.h"
#include "enemies/bosses/boss_skill_factory.h"
#include "enemies/bosses/boss_skill_logic.h"
#include "enemies/bosses/enemy_boss_skill_control.h"
#include "enemies/bosses/i_boss_skill_host.h"
#include "engine/fx/particle_system.h"

namespace game::testing {

// A skill kind of the tests (under the state-chain key until that kind exists): it runs `duration`
// seconds and resolves its hit, if any, on the boss's NormalDamage event.
class TestSkillConfig : public BossSkillConfigSO {
public:
    float duration = 0.2f;
    bool defersStun = false;
    std::optional<BossHitDefinition> hit;

    BossSkillType SkillType() const override { return BossSkillType::StateChain; }
    const BossHitDefinition* Hit() const override { return hit ? &*hit : nullptr; }
};

class TestSkill : public BossSkillLogicOf<TestSkillConfig> {
public:
    TestSkill() : BossSkillLogicOf(BossSkillType::StateChain) {}

    bool IsStunDeferred() const override { return Config()->defersStun; }
    void Begin(engine::Vector3) override {
        ++begins;
        timeLeft = Config()->duration;
    }
    BossSkillStatus Tick(float deltaTime, engine::Vector3) override {
        timeLeft -= deltaTime;
        return timeLeft > 0 ? BossSkillStatus::Running : BossSkillStatus::Completed;
    }
    void OnAnimationEvent(BossAnimEvent animEvent) override {
        if (animEvent == BossAnimEvent::NormalDamage && Config()->hit) Config()->hit->Apply(*host, Range());
    }
    void Cancel() override {
        ++cancels;
        BossSkillLogic::Cancel();
    }

    int begins = 0;
    int cancels = 0;
    float timeLeft = 0;
};

// Skill configurations by name in the catalog, the test kind in the factory, and bosses built as a spawn
// builds them, on the enemy rig's headless hero. Everything is put back at the end.
class BossRig : public EnemyRig {
public:
    BossRig() { previousMaker = BossSkillFactory::Register<TestSkill>(); }
    ~BossRig() {
        BossSkillFactory::Register(BossSkillType::StateChain, previousMaker);
        BossSkillCatalog::Clear();
    }

    std::shared_ptr<TestSkillConfig> AddSkill(const std::string& name, int trigger = 0, float maxRange = 0) {
        auto skill = std::make_shared<TestSkillConfig>();
        skill->triggerEveryNormalAttacks = trigger;
        skill->maxRange = maxRange;
        BossSkillCatalog::AddSkill(name, skill);
        return skill;
    }

    static EnemyConfigs BossConfig(std::vector<std::string> skills, std::string pattern = "") {
        EnemyConfigs config = Config(100, 2, 1.5f, 0);
        config.name = "TestBoss";
        config.BossSkills = std::move(skills);
        config.BossPattern = std::move(pattern);
        return config;
    }

    struct BossOptions {
        bool spawnVfx = false;
        bool dieVfx = false;
        float spawnVisualDelay = 0.5f;
        float stageAttackDistance = 1.5f;
        // Keyed effects and sockets besides the presentations.
        std::vector<BossVfxBinding> vfx{};
        std::vector<BossSocketBinding> sockets{};
        // The rig's enemy controller when none.
        engine::anim::AnimatorControllerPtr controller{};
    };

    // Created inactive, set up, initialised, reset and then enabled, as the spawner does.
    template <class Boss = EnemyBossSkillControl>
    Boss* SpawnBoss(const EnemyConfigs& config, BossOptions options) {
        engine::GameObject* root = engine::GameObject::Create("TestBoss");
        root->SetActive(false);
        engine::GameObject* model = engine::GameObject::Create("Model");
        model->SetParent(root, false);
        auto* animator = model->AddComponent<engine::anim::Animator>();
        animator->SetController(options.controller ? options.controller : EnemyController());
        lastDriver = model->AddComponent<EnemyAnimator>();
        auto* collider = root->AddComponent<CustomCylinderCollider>();
        for (const char* key : {options.spawnVfx ? "spawn" : "", options.dieVfx ? "die" : ""}) {
            if (*key == '\0') continue;
            engine::GameObject* effect = engine::GameObject::Create(key);
            effect->SetParent(root, false);
            effect->AddComponent<engine::ParticleSystem>();
            BossVfxBinding binding;
            binding.key = key;
            binding.vfx.SetTarget(effect);
            vfxBindings.push_back(std::move(binding));
        }
        auto* boss = root->AddComponent<Boss>();
        boss->enemyAnimator.SetTarget(lastDriver);
        boss->customCollider.SetTarget(collider);
        vfxBindings.insert(vfxBindings.end(), options.vfx.begin(), options.vfx.end());
        boss->presentationVfx = vfxBindings;
        boss->presentationSockets = options.sockets;
        boss->spawnVisualDelay = options.spawnVisualDelay;
        vfxBindings.clear();
        boss->Init(&config, options.stageAttackDistance);
        boss->ResetToBase();
        root->SetActive(true);
        return boss;
    }
    EnemyBossSkillControl* SpawnBoss(const EnemyConfigs& config) { return SpawnBoss(config, BossOptions{}); }

    static TestSkill* SkillAt(const EnemyBossSkillControl& boss, size_t index) {
        return dynamic_cast<TestSkill*>(boss.Skills().at(index).get());
    }

private:
    BossSkillFactory::Maker previousMaker = nullptr;
    std::vector<BossVfxBinding> vfxBindings;
};

}  // namespace game::testing
