/*
 * Declares the five concrete status overlays. Each constructor fixes the effect type, and the
 * overrides answer what Refresh and GetOverlay in the base ask for. Frost derives straight from
 * the base and brings its own event, while the other four share the event and on/off intensity of
 * DotStatusScreenLogic. StatusScreenFactory takes its products from the ProductList in its header,
 * so a new logic has to be listed there as well.
 */
#pragma once

#include "screens/run/status_screens/status_screen_base_logic.h"

namespace game {

// Frost: as strong as the hero's attack slow-down, refreshed whenever it changes.
class FrostStatusScreenLogic final : public StatusScreenBaseLogic {
public:
    FrostStatusScreenLogic() : StatusScreenBaseLogic(PlayerStatusEffectType::Frozen) {}
    ~FrostStatusScreenLogic() override;

    std::string ObjectName() const override { return "VFXFrostScreen"; }
    std::shared_ptr<const engine::Shader> GetShader(const GameFeelConfigSO& config) const override;
    engine::Vector4 GetTint(const GameFeelConfigSO& config) const override;
    // Graded by the slow-down, so it can take values between none and full while the effect lasts.
    float GetIntensity(const GameFeelConfigSO& config, const PlayerGameplayStats& stats) const override;
    float GetFadeDuration(const GameFeelConfigSO& config, bool appearing) const override;
    void SubscribeEvent() override;
    void UnsubscribeEvent() override;

private:
    // The event carries no value; Refresh reads the current slow-down from the stats.
    void OnAttackSpeedModifierChanged() { Refresh(); }
};

// Bleeding: on or off, without fog or a noise texture, as it keeps the base's defaults for both.
class BleedingStatusScreenLogic final : public DotStatusScreenLogic {
public:
    // This key is what the inherited handler and GetIntensity compare with, so another value would
    // make the screen follow a different effect.
    BleedingStatusScreenLogic() : DotStatusScreenLogic(PlayerStatusEffectType::Bleeding) {}

    std::string ObjectName() const override { return "VFXBleedingScreen"; }
    std::shared_ptr<const engine::Shader> GetShader(const GameFeelConfigSO& config) const override;
    engine::Vector4 GetTint(const GameFeelConfigSO& config) const override;
    float GetFadeDuration(const GameFeelConfigSO& config, bool appearing) const override;
    float GetFullIntensity(const GameFeelConfigSO& config) const override;
};

// Poison: with fog, and tinted by the palette of the poison that hit the hero when it has one.
class PoisonStatusScreenLogic final : public DotStatusScreenLogic {
public:
    PoisonStatusScreenLogic() : DotStatusScreenLogic(PlayerStatusEffectType::Poison) {}

    // Names the overlay's node and, with " Fog" added, its fog texture. The overlay material
    // refers to that texture by name, so the names of effects with fog should differ.
    std::string ObjectName() const override { return "VFXPoisonScreen"; }
    std::shared_ptr<const engine::Shader> GetShader(const GameFeelConfigSO& config) const override;
    std::shared_ptr<const engine::Shader> GetFogShader(const GameFeelConfigSO& config) const override;
    // The poison noise, else the burning one.
    std::string GetNoiseTexture(const GameFeelConfigSO& config) const override;
    engine::Vector4 GetTint(const GameFeelConfigSO& config) const override;
    // Runs on each refresh that has an overlay and stats, so a new poison can recolour a screen
    // already showing.
    void OnRefresh(StatusScreenOverlay& overlay, const PlayerGameplayStats& stats) override;
    float GetFadeDuration(const GameFeelConfigSO& config, bool appearing) const override;
    float GetFullIntensity(const GameFeelConfigSO& config) const override;
};

// Burning: with fog, but no OnRefresh of its own, so its colours stay as they were at creation.
class BurningStatusScreenLogic final : public DotStatusScreenLogic {
public:
    BurningStatusScreenLogic() : DotStatusScreenLogic(PlayerStatusEffectType::Burning) {}

    std::string ObjectName() const override { return "VFXBurningScreen"; }
    std::shared_ptr<const engine::Shader> GetShader(const GameFeelConfigSO& config) const override;
    std::shared_ptr<const engine::Shader> GetFogShader(const GameFeelConfigSO& config) const override;
    std::string GetNoiseTexture(const GameFeelConfigSO& config) const override;
    engine::Vector4 GetTint(const GameFeelConfigSO& config) const override;
    float GetFadeDuration(const GameFeelConfigSO& config, bool appearing) const override;
    float GetFullIntensity(const GameFeelConfigSO& config) const override;
};

// Wilted: built like bleeding, differing only in its key, object name and config values.
class WiltedStatusScreenLogic final : public DotStatusScreenLogic {
public:
    WiltedStatusScreenLogic() : DotStatusScreenLogic(PlayerStatusEffectType::Wilted) {}

    std::string ObjectName() const override { return "VFXWiltedScreen"; }
    std::shared_ptr<const engine::Shader> GetShader(const GameFeelConfigSO& config) const override;
    engine::Vector4 GetTint(const GameFeelConfigSO& config) const override;
    float GetFadeDuration(const GameFeelConfigSO& config, bool appearing) const override;
    float GetFullIntensity(const GameFeelConfigSO& config) const override;
};

}  // namespace game
