/*
 * Checks that two bosses' attack event components play the right particle effect for each
 * animation event. The fixture puts the component under test on a model and points its two effect
 * slots at two separate particle systems. Each test sends event names straight to the component
 * and compares the running play totals after every one.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "enemies/bosses/boss_attack_events.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

// A boss model carrying the events and its two effects.
class BossPlayedEffectEventsTest : public ::testing::Test {
protected:
    template <class Events>
    Events* MakeEvents() {
        auto* events = model->AddComponent<Events>();
        events->firstVfx.SetTarget(first);
        events->secondVfx.SetTarget(second);
        return events;
    }

    static std::size_t Plays(const engine::ParticleSystem* system) {
        std::size_t plays = 0;
        for (const engine::ParticleCall& call : system->Calls())
            plays += call.kind == engine::ParticleCall::Kind::Play ? 1 : 0;
        return plays;
    }

    // The counts are running totals, not plays per cue: Rekaton's third cue expects 2 and 1
    // because the cues before it already played each effect once.
    struct Cue {
        const char* event;
        std::size_t firstPlays;
        std::size_t secondPlays;
    };
    // Each cue's event is answered and leaves the effects played as often as it says, in turn.
    void ExpectCues(PlayedEffectPairAttackEvents& events, const std::vector<Cue>& cues) const {
        for (const Cue& cue : cues) {
            SCOPED_TRACE(cue.event);
            EXPECT_TRUE(events.ReceiveAnimationEvent(cue.event));
            EXPECT_EQ(Plays(first), cue.firstPlays);
            EXPECT_EQ(Plays(second), cue.secondPlays);
        }
    }

    engine::TestHost host;
    engine::GameObject* model = engine::GameObject::Create("Model");
    engine::ParticleSystem* first =
        engine::GameObject::Create("First")->AddComponent<engine::ParticleSystem>();
    engine::ParticleSystem* second =
        engine::GameObject::Create("Second")->AddComponent<engine::ParticleSystem>();
};

TEST_F(BossPlayedEffectEventsTest, RekatonPlaysItsAttackEffectOnTheStartAndItsSlashEffectOnTheSlash) {
    auto* rekaton = MakeEvents<RekatonAttackEvents>();
    // Sagittarius answers this name, so the refusal shows that the two components keep separate
    // event lists.
    EXPECT_FALSE(rekaton->HandlesAnimationEvent("OnAttack1Start"));
    ExpectCues(*rekaton, {{"OnAttackStartEvent", 1, 0}, {"OnSlash", 1, 1}, {"OnAttackStartEvent", 2, 1}});
}

TEST_F(BossPlayedEffectEventsTest, SagittariusPlaysOneEffectPerAttack) {
    auto* sagittarius = MakeEvents<SagittariusAttackEvents>();
    EXPECT_FALSE(sagittarius->HandlesAnimationEvent("OnSlash"));
    // The second attack comes first, so a mapping that played the first effect on any start would
    // fail at once.
    ExpectCues(*sagittarius, {{"OnAttack2Start", 0, 1}, {"OnAttack1Start", 1, 1}});
}

TEST_F(BossPlayedEffectEventsTest, AMissingEffectIsSkipped) {
    auto* rekaton = model->AddComponent<RekatonAttackEvents>();
    // firstVfx stays without a target, yet ExpectCues still requires its event to be answered.
    rekaton->secondVfx.SetTarget(second);
    ExpectCues(*rekaton, {{"OnAttackStartEvent", 0, 0}, {"OnSlash", 0, 1}});
}

}  // namespace
}  // namespace game
