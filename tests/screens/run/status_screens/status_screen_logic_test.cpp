/*
 * Follows a status effect from the hero's stats to the overlay on the canvas. The fixture binds
 * and subscribes one logic per effect. A test then changes the stats, which makes the subscribed
 * logic create or update its overlay and start a fade, and steps the host until the fade has
 * settled. Intensities are compared with the loaded game feel config rather than with fixed
 * numbers, so the tests follow the content.
 */
#include "screens/run/status_screens/status_screen_base_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "core/game_event_bus.h"
#include "engine/scene/transform.h"
#include "screens/run/status_screens/status_screen_factory.h"
#include "screens/run/status_screens/status_screen_fixture.h"
#include "screens/run/status_screens/status_screen_overlay.h"

namespace game {
namespace {

// Both colours have to differ from the shader's defaults, or the palette test could not tell a
// tint from a restored default.
constexpr engine::Vector4 kOwnPoison{0.9f, 0.1f, 0.8f, 1};
constexpr engine::Vector4 kOwnDeep{0.3f, 0.0f, 0.3f, 1};

// Every logic the factory makes, bound to the anchor and the hero's stats and subscribed, as the combat-stats
// panel holds them.
class StatusScreenLogicTest : public testing::StatusScreenFixture {
protected:
    // The base fixture's constructor has already run, so the anchor and the stats exist when the
    // logics are bound to them.
    StatusScreenLogicTest() {
        for (const PlayerStatusEffectType type : StatusScreenFactory::Keys()) {
            std::unique_ptr<StatusScreenBaseLogic> logic = StatusScreenFactory::Get(type);
            // The lambda reads the stats member on each call instead of capturing the pointer's
            // value, and Bind comes before Subscribe so that a change finds its source in place.
            logic->Bind(anchor, [this] { return stats; });
            logic->Subscribe();
            logics[type] = std::move(logic);
        }
    }

    StatusScreenOverlay* OverlayOf(PlayerStatusEffectType type) { return logics.at(type)->GetOverlay(*feel); }
    // Looks an overlay up by its object name under the canvas, which tells whether one was made
    // without asking the logic for it.
    bool HasNode(const char* name) const { return canvas->transform()->Find(name) != nullptr; }
    // The two colours are passed in both cases, so hasPalette alone decides whether they are used.
    // The long duration leaves the ending of the effect to ClearStatusEffects.
    void Poison(bool ownPalette) {
        stats->ApplyDotDamage({.status = PlayerStatusEffectType::Poison,
                               .hasPalette = ownPalette,
                               .duration = 100,
                               .poisonColor = kOwnPoison,
                               .poisonDeepColor = kOwnDeep});
    }

    // Belongs to the derived fixture, so the logics are destroyed before the host and the config
    // in the base.
    std::map<PlayerStatusEffectType, std::unique_ptr<StatusScreenBaseLogic>> logics;
};

TEST_F(StatusScreenLogicTest, TheFactoryMakesOneLogicPerEffect) {
    EXPECT_EQ(logics.size(), 5u);
    EXPECT_EQ(StatusScreenFactory::Get(PlayerStatusEffectType::None), nullptr);
    EXPECT_EQ(logics.at(PlayerStatusEffectType::Frozen)->ObjectName(), "VFXFrostScreen");
    EXPECT_NE(dynamic_cast<DotStatusScreenLogic*>(logics.at(PlayerStatusEffectType::Wilted).get()), nullptr);
}

TEST_F(StatusScreenLogicTest, ABurningChangeRefreshesOnlyTheBurningLogic) {
    logics.at(PlayerStatusEffectType::Burning)->Subscribe();  // a second subscription changes nothing
    stats->ApplyDotDamage({.status = PlayerStatusEffectType::Burning, .duration = 100});
    EXPECT_TRUE(HasNode("VFXBurningScreen"));
    for (const char* other : {"VFXFrostScreen", "VFXBleedingScreen", "VFXPoisonScreen", "VFXWiltedScreen"})
        EXPECT_FALSE(HasNode(other)) << other;
    StatusScreenOverlay* burning = OverlayOf(PlayerStatusEffectType::Burning);
    ASSERT_TRUE(burning->fading());
    // One sibling index below the anchor, so the hero-damage image is drawn over the overlay.
    EXPECT_EQ(burning->gameObject()->transform()->GetSiblingIndex() + 1,
              anchor->transform()->GetSiblingIndex());
    host.Step(60);
    EXPECT_FLOAT_EQ(burning->intensity(), feel->BurningIntensity);

    stats->ClearStatusEffects();
    host.Step(60);
    EXPECT_FLOAT_EQ(burning->intensity(), 0);

    // One call is enough, although this logic was subscribed twice: in the fixture and again at
    // the top of this test.
    logics.at(PlayerStatusEffectType::Burning)->Unsubscribe();
    stats->ApplyDotDamage({.status = PlayerStatusEffectType::Burning, .duration = 100});
    EXPECT_FALSE(burning->fading()) << "no longer subscribed";
}

TEST_F(StatusScreenLogicTest, APoisonPaletteTintsTheOverlayUntilAPoisonWithoutOneRestoresTheDefaults) {
    Poison(true);
    StatusScreenOverlay* poison = OverlayOf(PlayerStatusEffectType::Poison);
    ASSERT_NE(poison, nullptr);
    EXPECT_EQ(poison->overlayMaterial()->GetColor("_PoisonColor"), kOwnPoison);
    EXPECT_EQ(poison->overlayMaterial()->GetColor("_DeepColor"), kOwnDeep);
    host.Step(60);

    stats->ClearStatusEffects();
    // Five steps leave the fade unfinished. Restoring the default colours at this point would make
    // the overlay change hue while it is still visible.
    host.Step(5);
    EXPECT_TRUE(poison->fading());
    EXPECT_EQ(poison->overlayMaterial()->GetColor("_PoisonColor"), kOwnPoison) << "kept while fading out";

    // Still passes the own colours but with the flag off, so getting the defaults back shows that
    // the flag is honoured.
    Poison(false);
    // The expected colours are read from the shader, so the test holds when the content changes
    // them.
    const auto* shader = engine::Shader::Find("Shaders/PoisonScreen").get();
    EXPECT_EQ(poison->overlayMaterial()->GetColor("_PoisonColor"),
              std::get<engine::Vector4>(*shader->DefaultValue("_PoisonColor")));
    EXPECT_EQ(poison->overlayMaterial()->GetColor("_DeepColor"),
              std::get<engine::Vector4>(*shader->DefaultValue("_DeepColor")));
}

TEST_F(StatusScreenLogicTest, FrostAtHalfTheFullReductionShowsTheMidpointAndFadesOutWithoutOne) {
    stats->ApplyFrozenEffect(100, feel->FrostFullIntensityReductionPercent / 2);
    host.Step(60);
    StatusScreenOverlay* frost = OverlayOf(PlayerStatusEffectType::Frozen);
    ASSERT_NE(frost, nullptr);
    // Half the full reduction lies halfway between the minimum and 1. With a minimum of 0.4, for
    // example, it would be 0.7.
    EXPECT_NEAR(frost->intensity(), (feel->FrostMinIntensity + 1) / 2, 1e-5f);

    stats->ClearStatusEffects();
    host.Step(60);
    EXPECT_FLOAT_EQ(frost->intensity(), 0);
    EXPECT_FALSE(frost->graphic()->enabled());
}

TEST_F(StatusScreenLogicTest, WithoutStatsOrWithEffectsOffTheOverlayGoesAway) {
    StatusScreenBaseLogic& wilted = *logics.at(PlayerStatusEffectType::Wilted);
    stats->ApplyDotDamage({.status = PlayerStatusEffectType::Wilted, .duration = 100});
    host.Step(60);
    StatusScreenOverlay* overlay = OverlayOf(PlayerStatusEffectType::Wilted);
    EXPECT_FLOAT_EQ(overlay->intensity(), feel->WiltedIntensity);

    wilted.Bind(anchor, [] { return static_cast<PlayerGameplayStats*>(nullptr); });
    // Rebinding changes no stats, so the logic is refreshed by hand to notice that its source now
    // returns null.
    wilted.Refresh();
    host.Step(60);
    EXPECT_FLOAT_EQ(overlay->intensity(), 0) << "no stats: faded out";

    feel->UseScreenEffectShaders = false;
    // Bleeding has not been shown in this test, so a node with its name could come only from this
    // call.
    stats->ApplyDotDamage({.status = PlayerStatusEffectType::Bleeding, .duration = 100});
    EXPECT_FALSE(HasNode("VFXBleedingScreen")) << "effects off: no overlay is made";
}

TEST_F(StatusScreenLogicTest, TheContentNamesARegisteredShaderForEveryEffect) {
    for (const auto& [type, logic] : logics) {
        EXPECT_NE(logic->GetShader(*feel), nullptr) << logic->ObjectName();
    }
    EXPECT_NE(logics.at(PlayerStatusEffectType::Poison)->GetFogShader(*feel), nullptr);
    EXPECT_NE(logics.at(PlayerStatusEffectType::Burning)->GetFogShader(*feel), nullptr);
    EXPECT_EQ(logics.at(PlayerStatusEffectType::Poison)->GetNoiseTexture(*feel), feel->PoisonNoiseTexture);
    // With its own texture name empty, poison falls back to the burning noise.
    feel->PoisonNoiseTexture.clear();
    EXPECT_EQ(logics.at(PlayerStatusEffectType::Poison)->GetNoiseTexture(*feel), feel->BurningNoiseTexture);
}

}  // namespace
}  // namespace game
