/*
 * Answers what the base logic asks while it builds and refreshes an overlay: shaders, tints,
 * noise, intensity and fade times, taken from the config. Frost listens to attack speed changes
 * and grades its intensity by the slow-down, while the other effects inherit the status event and
 * switch between 0 and a configured full intensity. Poison also recolours its overlay on a
 * refresh.
 */
#include "screens/run/status_screens/status_screen_logics.h"

#include "config/presentation/game_feel_config_so.h"
#include "core/game_event_bus.h"
#include "hero/player_gameplay_stats.h"
#include "screens/run/status_screens/status_screen_overlay.h"

namespace game {

// Frost registers its own handler and does not derive from DotStatusScreenLogic, so it needs its
// own removal here.
FrostStatusScreenLogic::~FrostStatusScreenLogic() {
    FrostStatusScreenLogic::UnsubscribeEvent();
}

std::shared_ptr<const engine::Shader> FrostStatusScreenLogic::GetShader(
    const GameFeelConfigSO& config) const {
    // With no shader, GetOverlay makes no overlay, and the lookup is repeated on the next refresh.
    return FindStatusShader(config.FrostScreenShader);
}

engine::Vector4 FrostStatusScreenLogic::GetTint(const GameFeelConfigSO& config) const {
    // Read when the overlay is created. Its alpha has no effect on the graphic's colour, because
    // the overlay writes the intensity there.
    return config.FrostScreenTint;
}

float FrostStatusScreenLogic::GetIntensity(const GameFeelConfigSO& config,
                                           const PlayerGameplayStats& stats) const {
    // The percentage alone decides; whether the Frozen effect is active is not asked.
    return config.GetFrostIntensity(stats.AttackSpeedReductionPercent());
}

float FrostStatusScreenLogic::GetFadeDuration(const GameFeelConfigSO& config, bool appearing) const {
    return appearing ? config.FrostFadeInDuration : config.FrostFadeOutDuration;
}

void FrostStatusScreenLogic::SubscribeEvent() {
    GameEventManager::OnPlayerAttackSpeedModifierChanged +=
        GameEventBus::Event::Handler::Bind<&FrostStatusScreenLogic::OnAttackSpeedModifierChanged>(this);
}

// Binds the same method and object as SubscribeEvent, so that the removal matches the handler
// added there; change the two together.
void FrostStatusScreenLogic::UnsubscribeEvent() {
    GameEventManager::OnPlayerAttackSpeedModifierChanged -=
        GameEventBus::Event::Handler::Bind<&FrostStatusScreenLogic::OnAttackSpeedModifierChanged>(this);
}

// Bleeding keeps the base's null fog shader. If its screen shader has "_FogTex", it still gets the
// frame graphic, with HasFog false.
std::shared_ptr<const engine::Shader> BleedingStatusScreenLogic::GetShader(
    const GameFeelConfigSO& config) const {
    return FindStatusShader(config.BleedingScreenShader);
}

engine::Vector4 BleedingStatusScreenLogic::GetTint(const GameFeelConfigSO& config) const {
    return config.BleedingScreenTint;
}

float BleedingStatusScreenLogic::GetFadeDuration(const GameFeelConfigSO& config, bool appearing) const {
    return appearing ? config.BleedingFadeInDuration : config.BleedingFadeOutDuration;
}

float BleedingStatusScreenLogic::GetFullIntensity(const GameFeelConfigSO& config) const {
    // FadeTo clamps this to 0 to 1, so a configured 1.5 shows as 1.
    return config.BleedingIntensity;
}

std::shared_ptr<const engine::Shader> PoisonStatusScreenLogic::GetShader(
    const GameFeelConfigSO& config) const {
    return FindStatusShader(config.PoisonScreenShader);
}

std::shared_ptr<const engine::Shader> PoisonStatusScreenLogic::GetFogShader(
    const GameFeelConfigSO& config) const {
    // Unlike the screen shader, this one is optional: without it the overlay is still made, only
    // with no fog.
    return FindStatusShader(config.PoisonFogShader);
}

std::string PoisonStatusScreenLogic::GetNoiseTexture(const GameFeelConfigSO& config) const {
    return config.PoisonNoiseTexture.empty() ? config.BurningNoiseTexture : config.PoisonNoiseTexture;
}

engine::Vector4 PoisonStatusScreenLogic::GetTint(const GameFeelConfigSO& config) const {
    return config.PoisonScreenTint;
}

// A palette from the stats is used as it is. Active poison without one goes back to the default
// colours, so those of an earlier poison do not linger. When the poison has ended, neither branch
// runs and the overlay keeps its colours while it fades out.
void PoisonStatusScreenLogic::OnRefresh(StatusScreenOverlay& overlay, const PlayerGameplayStats& stats) {
    engine::Vector4 poisonColor{0.0f};
    engine::Vector4 deepColor{0.0f};
    if (stats.TryGetStatusPoisonPalette(PlayerStatusEffectType::Poison, poisonColor, deepColor)) {
        overlay.SetPalette(poisonColor, deepColor);
    } else if (stats.HasActiveStatusEffect(PlayerStatusEffectType::Poison)) {
        overlay.ResetPalette();
    }
}

float PoisonStatusScreenLogic::GetFadeDuration(const GameFeelConfigSO& config, bool appearing) const {
    return appearing ? config.PoisonFadeInDuration : config.PoisonFadeOutDuration;
}

float PoisonStatusScreenLogic::GetFullIntensity(const GameFeelConfigSO& config) const {
    return config.PoisonIntensity;
}

std::shared_ptr<const engine::Shader> BurningStatusScreenLogic::GetShader(
    const GameFeelConfigSO& config) const {
    return FindStatusShader(config.BurningScreenShader);
}

std::shared_ptr<const engine::Shader> BurningStatusScreenLogic::GetFogShader(
    const GameFeelConfigSO& config) const {
    return FindStatusShader(config.BurningFogShader);
}

std::string BurningStatusScreenLogic::GetNoiseTexture(const GameFeelConfigSO& config) const {
    // Poison falls back to this texture too, so changing it can alter both screens.
    return config.BurningNoiseTexture;
}

engine::Vector4 BurningStatusScreenLogic::GetTint(const GameFeelConfigSO& config) const {
    return config.BurningScreenTint;
}

float BurningStatusScreenLogic::GetFadeDuration(const GameFeelConfigSO& config, bool appearing) const {
    return appearing ? config.BurningFadeInDuration : config.BurningFadeOutDuration;
}

float BurningStatusScreenLogic::GetFullIntensity(const GameFeelConfigSO& config) const {
    return config.BurningIntensity;
}

std::shared_ptr<const engine::Shader> WiltedStatusScreenLogic::GetShader(
    const GameFeelConfigSO& config) const {
    return FindStatusShader(config.WiltedScreenShader);
}

engine::Vector4 WiltedStatusScreenLogic::GetTint(const GameFeelConfigSO& config) const {
    return config.WiltedScreenTint;
}

float WiltedStatusScreenLogic::GetFadeDuration(const GameFeelConfigSO& config, bool appearing) const {
    return appearing ? config.WiltedFadeInDuration : config.WiltedFadeOutDuration;
}

// A configured 0 would make Refresh treat an active effect as disappearing and choose the fade-out
// time, since it tests for a target above 0.
float WiltedStatusScreenLogic::GetFullIntensity(const GameFeelConfigSO& config) const {
    return config.WiltedIntensity;
}

}  // namespace game
