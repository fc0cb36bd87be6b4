/*
 * Checks how an animator uses what its controller says about clips: their names, the state that
 * follows a clip's end, and the starting values Rebind returns to. The tests build a two-state
 * controller from JSON, move the animator by hand with Advance and read state and time back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/state_name_hash.h"
#include "engine/host.h"
#include "engine/scene/game_object.h"

namespace engine::anim {
namespace {

AnimatorControllerPtr PetLike() {
    return AnimatorController::Read(nlohmann::json::parse(R"({
      "name": "Pet", "defaultState": "Pet_idle",
      "parameters": [{"name": "speed", "type": "float", "default": 2}],
      "states": [
        {"name": "Pet_idle", "length": 1.0, "loop": true},
        {"name": "Attack", "clip": "Pet_attack", "length": 0.5, "exitState": "Pet_idle"}
      ]})"));
}

TEST(AnimatorClipsTest, StatesNameTheirClipsTheirOwnNameWithoutOne) {
    // The names come in state order; Attack gives its "clip" member in place of its own name.
    EXPECT_EQ(PetLike()->ClipNames(), (std::vector<std::string>{"Pet_idle", "Pet_attack"}));
}

TEST(AnimatorClipsTest, AClipThatEndsGoesOnToItsExitStateWithTheTimePastItsEnd) {
    Host host;
    Animator* animator = GameObject::Create("Pet")->AddComponent<Animator>();
    animator->SetController(PetLike());
    animator->Play("Attack");
    animator->Advance(0.4f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, StateNameToId("Attack"));
    animator->Advance(0.2f);
    const AnimatorStateInfo idle = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(idle.shortNameHash, StateNameToId("Pet_idle"));
    // 0.4 s and 0.2 s make 0.6 s, which is 0.1 s past Attack's 0.5 s end and so 0.1 of the 1 s
    // idle clip.
    EXPECT_NEAR(idle.normalizedTime, 0.1f, 1e-5f);
}

TEST(AnimatorClipsTest, RebindStartsTheDefaultStateWithDefaultParametersAndEvaluateStaysPut) {
    Host host;
    Animator* animator = GameObject::Create("Pet")->AddComponent<Animator>();
    animator->SetController(PetLike());
    animator->SetFloat("speed", 5);
    // Starting 0.2 s in leaves a state, a time and a parameter for Rebind to undo.
    animator->Play("Attack", 0.2f);
    animator->Rebind();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, StateNameToId("Pet_idle"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2);
    animator->Evaluate();
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
}

}  // namespace
}  // namespace engine::anim
