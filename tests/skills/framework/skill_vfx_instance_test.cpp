/*
 * Checks the life of a skill effect: spawned from a prefab, played, released into a pool kept for
 * that prefab, and handed out again. Pools and their root object are static, so the fixture clears
 * them around each test. Time moves only through host steps of a quarter second, and the expected
 * fades, releases and speeds are worked out from that step and from the prefab's two-second
 * emitter with half-second particles. The last test covers a looped sound shared by several
 * holders, which also counts in static state.
 */
#include "skills/framework/skill_vfx_instance.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/scene/destroy.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/player_control.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_shared_loop_sound.h"
#include "skills/framework/skill_vfx_config.h"
#include "skills/framework/skill_vfx_pool_runner.h"

namespace game {
namespace {

// Builds a prefab with one emitter and one sprite. The host is declared first among the members,
// so it exists before the constructor body creates objects.
class SkillVfxInstanceTest : public ::testing::Test {
protected:
    SkillVfxInstanceTest() {
        SkillVfxInstance::ResetStatics();
        prefab = engine::GameObject::Create("Fx_Template");
        emitter = prefab->AddComponent<engine::ParticleSystem>();
        emitter->duration = 2.0f;
        emitter->startLifetime = 0.5f;
        sprite = prefab->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite("spark");
        sprite->SetColor({1, 1, 1, 1});
    }
    // The body runs before the members are destroyed, so the pools are cleared while the host is
    // still there.
    ~SkillVfxInstanceTest() override { SkillVfxInstance::ResetStatics(); }

    // Four steps make one second.
    engine::TestHost host{{.frameSeconds = 0.25f}};
    engine::GameObject* prefab = nullptr;
    engine::ParticleSystem* emitter = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(SkillVfxInstanceTest, AStaleReleaseSparesTheReusedInstanceAndADoubleReleasePoolsOnce) {
    std::shared_ptr<SkillVfxInstance> effect = SkillVfxInstance::SpawnAt(prefab, {1, 0, 0});
    ASSERT_TRUE(effect);
    // Schedules a release at 0.5 s that is overtaken by the two direct releases; the second of
    // these must not put the effect in the pool again.
    effect->DestroyAfter(0.5f);
    effect->Release();
    effect->Release();
    EXPECT_EQ(SkillVfxInstance::PooledCount(prefab), 1u);
    std::shared_ptr<SkillVfxInstance> reused = SkillVfxInstance::SpawnAt(prefab, {2, 0, 0});
    EXPECT_EQ(reused, effect) << "taken back from the pool";
    EXPECT_FLOAT_EQ(reused->Transform()->position().x, 2);
    // One second passes the old 0.5 s mark. The scheduled release belongs to the earlier use, so
    // it must not take the effect from its new holder.
    host.Step(4);
    EXPECT_FALSE(reused->IsReleased()) << "the release scheduled before reuse is stale";
    EXPECT_TRUE(reused->GameObject()->activeSelf());
}

TEST_F(SkillVfxInstanceTest, TheSeventeenthAndSocketEffectsAreDestroyedNotPooled) {
    std::vector<std::shared_ptr<SkillVfxInstance>> live;
    // All 17 are out at once, so none can be reused and 17 separate copies exist.
    for (int i = 0; i < 17; ++i) live.push_back(SkillVfxInstance::SpawnAt(prefab, {0, 0, 0}));
    // The first 16 releases fill the pool, and the last one finds no place.
    for (const auto& effect : live) effect->Release();
    EXPECT_EQ(SkillVfxInstance::PooledCount(prefab), 16u);
    // The object is gone only after a step, while the wrapper in the vector lives on and then
    // reports a null object.
    host.Step();
    EXPECT_EQ(live.back()->GameObject(), nullptr) << "the surplus object is destroyed";

    engine::GameObject* heroObject = engine::GameObject::Create("hero");
    PlayerControl* hero = heroObject->AddComponent<PlayerControl>();
    SkillVfxConfig config;
    config.Prefab = prefab;
    // Spawned through a configuration and a hero instead of at a position. Such an effect is not
    // pooled, so its release destroys it and the count stays at 16.
    std::shared_ptr<SkillVfxInstance> socketEffect = SkillVfxInstance::Spawn(config, hero);
    ASSERT_TRUE(socketEffect);
    EXPECT_FALSE(socketEffect->IsPooled());
    socketEffect->Release();
    host.Step();
    EXPECT_EQ(socketEffect->GameObject(), nullptr);
    EXPECT_EQ(SkillVfxInstance::PooledCount(prefab), 16u);
}

TEST_F(SkillVfxInstanceTest, ALostPoolRootIsRemadeAndTheNextSpawnMakesANewCopy) {
    std::shared_ptr<SkillVfxInstance> effect = SkillVfxInstance::SpawnAt(prefab, {0, 0, 0});
    effect->Release();
    engine::Transform* root = SkillVfxInstance::GetPoolRoot();
    engine::Destroy(root->gameObject());  // a scene change takes the root and its pooled objects
    host.Step();
    // The released object was kept under the root and went with it, leaving a wrapper without an
    // object that the next spawn must not hand out.
    EXPECT_EQ(effect->GameObject(), nullptr);
    std::shared_ptr<SkillVfxInstance> fresh = SkillVfxInstance::SpawnAt(prefab, {0, 0, 0});
    ASSERT_TRUE(fresh);
    // The old wrapper is still held here, so a different pointer really means a new one.
    EXPECT_NE(fresh, effect);
    EXPECT_NE(fresh->GameObject(), nullptr);
    EXPECT_EQ(SkillVfxInstance::GetPoolRoot()->gameObject()->name(), "SkillVfxPool");
}

// The release remakes the lost root, which empties the pools: it must not keep a place in the old ones.
TEST_F(SkillVfxInstanceTest, AnEffectReleasedAfterThePoolRootWasLostGoesToTheNewPool) {
    // Both are spawned before the first release, otherwise the second spawn would get the same
    // effect back.
    std::shared_ptr<SkillVfxInstance> pooled = SkillVfxInstance::SpawnAt(prefab, {0, 0, 0});
    std::shared_ptr<SkillVfxInstance> live = SkillVfxInstance::SpawnAt(prefab, {0, 0, 0});
    pooled->Release();
    engine::Destroy(SkillVfxInstance::GetPoolRoot()->gameObject());
    host.Step();
    // The count of one below is this effect alone: the other died with the old root. The next
    // spawn returning it shows that it sits in the pool now in use.
    live->Release();
    EXPECT_EQ(SkillVfxInstance::PooledCount(prefab), 1u);
    EXPECT_EQ(SkillVfxInstance::SpawnAt(prefab, {0, 0, 0}), live);
}

TEST_F(SkillVfxInstanceTest, StoppingWithADelayFadesOverTheParticleLifeAndReleasesAtTheDelay) {
    std::shared_ptr<SkillVfxInstance> effect = SkillVfxInstance::SpawnAt(prefab, {0, 0, 0});
    // This pointer stays valid after the release, because a pooled object is kept and not
    // destroyed.
    auto* copySprite = effect->GameObject()->GetComponent<engine::SpriteRenderer>();
    effect->Play();
    // Two times run side by side: the sprite fades over the 0.5 s particle lifetime, and the
    // release comes at 2 s. The steps add up to 0.25, 0.5, 1.75 and 2 s.
    effect->StopEmittingAndDestroy(2.0f);
    host.Step(1);
    EXPECT_NEAR(copySprite->color().a, 0.5f, 1e-4f) << "half of the 0.5 s fade";
    host.Step(1);
    EXPECT_NEAR(copySprite->color().a, 0.0f, 1e-4f);
    host.Step(5);
    EXPECT_FALSE(effect->IsReleased()) << "1.75 s: not yet";
    host.Step(1);
    EXPECT_TRUE(effect->IsReleased());
    std::shared_ptr<SkillVfxInstance> reused = SkillVfxInstance::SpawnAt(prefab, {0, 0, 0});
    EXPECT_FLOAT_EQ(copySprite->color().a, 1) << "reuse restores the authored colour";
}

TEST_F(SkillVfxInstanceTest, PlayForDurationFitsTheEmittersAndZeroPlaysAtNormalSpeed) {
    struct Case {
        float seconds, speed;
    };
    // The speed is the emitter's duration divided by the time asked for: 2 / 4 gives 0.5 and 2 / 1
    // gives 2. The 0.5 s particle lifetime is not added in. Zero cannot be divided by and gives
    // speed 1.
    for (const Case c : {Case{0, 1}, Case{4, 0.5f}, Case{1, 2}}) {
        std::shared_ptr<SkillVfxInstance> effect = SkillVfxInstance::SpawnAt(prefab, {0, 0, 0});
        auto* copy = effect->GameObject()->GetComponent<engine::ParticleSystem>();
        effect->PlayForDuration(c.seconds);
        EXPECT_FLOAT_EQ(copy->simulationSpeed(), c.speed) << c.seconds;
        EXPECT_TRUE(copy->isPlaying());
    }
}

TEST_F(SkillVfxInstanceTest, PresentationPauseFreezesALiveEffectAndRenderOnTopIsUndoneOnReuse) {
    std::shared_ptr<SkillVfxInstance> effect = SkillVfxInstance::SpawnAt(prefab, {0, 0, 0});
    auto* copy = effect->GameObject()->GetComponent<engine::ParticleSystem>();
    effect->Play();
    effect->SetPresentationPaused(true);
    EXPECT_TRUE(copy->isPaused());
    effect->SetPresentationPaused(false);
    EXPECT_TRUE(copy->isPlaying());

    // Called before the layer is defined, this records the missing layer instead of failing; the
    // second call, once layer 8 has the name, moves the object there.
    effect->SetRenderOnTop();
    EXPECT_TRUE(SkillVfxInstance::RenderLayerMissingReported()) << "this project has no such layer";
    ASSERT_TRUE(engine::Layers::Define(8, "SkillVfxOnTop"));
    effect->SetRenderOnTop();
    EXPECT_EQ(effect->GameObject()->layer(), 8);
    effect->Release();
    // The result is dropped because the pool returns the effect released just before, so the old
    // variable shows the restored layer.
    SkillVfxInstance::SpawnAt(prefab, {0, 0, 0});
    EXPECT_EQ(effect->GameObject()->layer(), 0) << "the earlier layer comes back";
    // Takes the layer name back, so it does not stay defined for other tests.
    engine::Layers::Define(8, "");
}

TEST_F(SkillVfxInstanceTest, ATimedEffectScalesOnlyOffOneAndGoesBackToItsPoolWhateverItsLifetime) {
    // A prefab scale other than 1 shows that the requested scale multiplies it: 3 gives 6, and 1
    // leaves it at 2.
    prefab->transform()->SetLocalScale({2, 2, 2});
    struct Row {
        float scale;
        float lifetime;
        float expectedScale;
        bool releasedAfterASecond;
    };
    // A lifetime of 0 or less is the shortest one, so the effect never stays out of its pool for good.
    for (const Row row :
         {Row{1, 0.5f, 2, true}, Row{3, 0, 6, true}, Row{1, -1, 2, true}, Row{1, 2, 2, false}}) {
        SCOPED_TRACE(row.lifetime);
        // Empties the pool for each row, so the count below starts from zero.
        SkillVfxInstance::ResetStatics();
        const std::shared_ptr<SkillVfxInstance> effect =
            SkillBaseLogic::SpawnTimedVfx(prefab, {0, 0, 0}, row.lifetime, row.scale, false);
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(effect->Transform()->localScale().x, row.expectedScale) << row.scale;
        // One second is past the lifetimes of 0.5, 0 and -1, but not past 2.
        host.Step(4);
        EXPECT_EQ(effect->IsReleased(), row.releasedAfterASecond);
        EXPECT_EQ(SkillVfxInstance::PooledCount(prefab), row.releasedAfterASecond ? 1u : 0u);
        // Returns the effect that is still out in the last row; for the others it is a second
        // release, which does nothing.
        effect->Release();
    }
    const std::shared_ptr<SkillVfxInstance> held =
        SkillBaseLogic::SpawnPooledVfx(prefab, {0, 0, 0}, 1, false);
    ASSERT_NE(held, nullptr);
    // Ten seconds without a release.
    host.Step(40);
    EXPECT_FALSE(held->IsReleased()) << "an untimed effect waits for its holder";
}

TEST(SkillSharedLoopSoundTest, TheLoopStaysHeldUntilItsLastHolderLetsGo) {
    // The holder counts are static and would otherwise carry over from earlier users of the sound.
    SkillSharedLoopSound::ResetStatics();
    SkillSharedLoopSound first;
    SkillSharedLoopSound second;
    first.Acquire(AudioClipName::sfx_skill_qiblast_beam_loop);
    first.Acquire(AudioClipName::sfx_skill_qiblast_beam_loop);
    second.Acquire(AudioClipName::sfx_skill_qiblast_beam_loop);
    EXPECT_EQ(SkillSharedLoopSound::HolderCount(AudioClipName::sfx_skill_qiblast_beam_loop), 2)
        << "a holder that acquires twice counts once";
    // The count falls at once, not after the 0.5 s passed here, and one release is enough although
    // this holder acquired twice.
    first.Release(0.5f);
    EXPECT_EQ(SkillSharedLoopSound::HolderCount(AudioClipName::sfx_skill_qiblast_beam_loop), 1);
    EXPECT_FALSE(first.IsHeld());
    second.Release(0);
    EXPECT_EQ(SkillSharedLoopSound::HolderCount(AudioClipName::sfx_skill_qiblast_beam_loop), 0);
}

}  // namespace
}  // namespace game
