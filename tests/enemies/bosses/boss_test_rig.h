#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../enemy_test_rig.h"
#include "enemies/bosses/boss_hit_definition.h"
#include "enemies/bosses/boss_skill_attack_state.h"
#include "enemies/bosses/boss_skill_catalog.h"
#include "enemies/bosses/boss_skill_factory.h"
#include "enemies/bosses/boss_skill_logic.h"
#include "enemies/bosses/enemy_boss_skill_control.h"
#include "enemies/bosses/i_boss_skill_host.h"
#include "enemies/states/enemy_approach_states.h"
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
        bool animator = true;
    };

    // Created inactive, set up, initialised, reset and then enabled, as the spawner does.
    template <class Boss = EnemyBossSkillControl>
    Boss* SpawnBoss(const EnemyConfigs& config, BossOptions options) {
        engine::GameObject* root = engine::GameObject::Create("TestBoss");
        root->SetActive(false);
        engine::GameObject* model = engine::GameObject::Create("Model");
        model->SetParent(root, false);
        if (options.animator) {
            auto* animator = model->AddComponent<engine::anim::Animator>();
            animator->SetController(options.controller ? options.controller : EnemyController());
            lastDriver = model->AddComponent<EnemyAnimator>();
        } else {
            lastDriver = nullptr;
        }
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

// One boss in its attack state, holding a long test skill that plays nothing, on which a test drives a skill
// kind by hand: Begin, then frames (the animators advance, and the boss's own update does not run), each
// followed by the skill's Tick. Its hits land on the rig's hero.
class SkillKindRig : public BossRig {
public:
    struct Options {
        bool animator = true;
        engine::anim::AnimatorControllerPtr controller{};
        // The clips' "attackspeed" is 1 / ratePunch.
        float ratePunch = 1;
        float movementSpeed = 0;
        // Keyed effects made on the boss, each a particle system.
        std::vector<std::string> vfxKeys{};
    };

    explicit SkillKindRig(Options options) {
        AddSkill("hold")->duration = 1000;
        config = BossConfig({"hold"});
        config.RatePunch = options.ratePunch;
        config.MovementSpeed = options.movementSpeed;
        boss = SpawnBoss(config, {.vfx = KeyedEffects(options.vfxKeys),
                                  .controller = options.controller,
                                  .animator = options.animator});
        boss->ChangeState(boss->AttackState());
    }
    SkillKindRig() : SkillKindRig(Options{}) {}

    template <class Skill, class SkillConfig>
    Skill& Make(std::shared_ptr<SkillConfig> skillConfig) {
        auto skill = std::make_unique<Skill>();
        skill->Setup(boss, std::move(skillConfig));
        Skill& made = *skill;
        made.Begin(heroPosition);
        madeSkills.push_back(std::move(skill));
        return made;
    }

    // One frame, then the skill's Tick with the frame's time.
    BossSkillStatus Tick(BossSkillLogic& skill) {
        host.Step();
        time += host.frameSeconds();
        return skill.Tick(host.frameSeconds(), heroPosition);
    }
    // Frames until Tick answers Completed: the seconds since the call, or -1 when maxSeconds ran out.
    float RunToEnd(BossSkillLogic& skill, float maxSeconds = 10) {
        for (const float start = time; time - start < maxSeconds;)
            if (Tick(skill) == BossSkillStatus::Completed) return time - start;
        return -1;
    }
    // Frames (each with the skill's Tick) for that long; the last status.
    BossSkillStatus Run(BossSkillLogic& skill, float seconds) {
        BossSkillStatus status = BossSkillStatus::Running;
        for (const float end = time + seconds; time < end - 1e-4f;) status = Tick(skill);
        return status;
    }

    EnemyConfigs config;
    EnemyBossSkillControl* boss = nullptr;

private:
    static std::vector<BossVfxBinding> KeyedEffects(const std::vector<std::string>& keys) {
        std::vector<BossVfxBinding> bindings;
        for (const std::string& key : keys) {
            engine::GameObject* effect = engine::GameObject::Create(key);
            effect->AddComponent<engine::ParticleSystem>();
            BossVfxBinding& binding = bindings.emplace_back();
            binding.key = key;
            binding.vfx.SetTarget(effect);
        }
        return bindings;
    }

    std::vector<std::unique_ptr<BossSkillLogic>> madeSkills;
};

}  // namespace game::testing
