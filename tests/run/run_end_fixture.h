/*
 * Gives the run-end tests a run they can finish, quit or lose at will. StartRun creates a
 * GameplayManager with a recording mode, brings it to Loop and then adds the hero, after which a
 * test changes the state or calls Kill and steps the host. Results are read from the log, the
 * hero's health and the manager's state. The raw pointers are set by StartRun and are not owned by
 * the fixture.
 */
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "enemies/enemy_hero_links.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"

namespace game::testing {

// A hero whose equipment set grants one undying revive when asked to.
class RevivableHero : public PlayerControl {
public:
    bool hasRevive = false;
    float revivedHealth = 40;

    // Clearing the flag makes the revive good for one lethal hit; health is written only when the
    // revive is granted.
    bool TryConsumeUndyingRevive(CombatStats&, float& health) override {
        if (!hasRevive) return false;
        hasRevive = false;
        health = revivedHealth;
        return true;
    }
};

// A run in Loop with a recording run mode and a hero of 100 health; quarter-second frames.
class RunEndTest : public ::testing::Test {
protected:
    // The links are reached through a static accessor, so they are reset to keep this test's hero
    // out of the next test.
    ~RunEndTest() override { EnemyHeroLinks::Get() = {}; }

    // animatorStates: the hero's animation states as {name, length in seconds}; none gives no animator.
    void StartRun(const std::vector<std::pair<std::string, float>>& animatorStates = {}) {
        gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        auto mode = std::make_unique<RecordingRunMode>(&log);
        // Taken before the move, since the manager owns the mode afterwards; mode_ does not keep
        // it alive.
        mode_ = mode.get();
        gameplay->SetRunMode(std::move(mode));
        gameplay->ChangeState(GameplayState::Ready);
        ASSERT_EQ(gameplay->CurrentState(), GameplayState::Loop);

        engine::GameObject* object = engine::GameObject::Create("hero");
        stats = object->AddComponent<PlayerGameplayStats>();
        if (!animatorStates.empty()) {
            nlohmann::json states = nlohmann::json::array();
            for (const auto& [name, length] : animatorStates)
                states.push_back({{"name", name}, {"length", length}, {"loop", false}});
            animator = object->AddComponent<engine::anim::Animator>();
            animator->SetController(
                engine::anim::AnimatorController::Read(nlohmann::json{{"name", "hero"}, {"states", states}}));
        }
        hero = object->AddComponent<RevivableHero>();
        if (animator != nullptr) hero->playerAnimator = object->AddComponent<PlayerAnimator>();
        hero->Init({.RatePunch = 1, .Health = 100});
    }

    float Health() const { return hero->GetCombatStats()->Health(); }
    void Kill() { hero->TakeDamage({.Damage = 500}); }
    // Steps until the state is reached or the real-time limit passes; the frames stepped.
    int StepUntil(GameplayState state, float limitSeconds = 10) {
        // Returns 0 if the state already holds. A timeout also returns a count, at most 40 frames
        // for 10 s at 0.25 s each, so the caller must check the state when it matters.
        int frames = 0;
        while (gameplay->CurrentState() != state &&
               static_cast<float>(frames) * host.frameSeconds() < limitSeconds) {
            host.Step();
            ++frames;
        }
        return frames;
    }
    bool Logged(const std::string& line) const {
        for (const std::string& entry : log)
            if (entry == line) return true;
        return false;
    }

    // Declared first, so it is built before the other members and destroyed after them. A quarter
    // second is exact in binary, so four frames add up to exactly 1 s.
    engine::TestHost host{{.frameSeconds = 0.25f}};
    std::vector<std::string> log;
    GameplayManager* gameplay = nullptr;
    RecordingRunMode* mode_ = nullptr;
    PlayerGameplayStats* stats = nullptr;
    engine::anim::Animator* animator = nullptr;
    RevivableHero* hero = nullptr;
};

}  // namespace game::testing
