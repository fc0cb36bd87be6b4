/*
 * Drives one screen overlay from game events: a change event leads to Refresh, which reads the
 * config, gets or builds the overlay, asks the subclass for an intensity and fades to it. Bind has
 * to come first, since without an anchor no overlay is made and without a provider the target is
 * 0. DotStatusScreenLogic adds the shared status event and reacts to its own effect type only.
 */
#include "screens/run/status_screens/status_screen_base_logic.h"

#include "config/config_holder.h"
#include "config/presentation/game_feel_config_so.h"
#include "core/game_event_bus.h"
#include "engine/platform/log.h"
#include "engine/scene/transform.h"
#include "hero/player_gameplay_stats.h"
#include "screens/run/status_screens/status_screen_overlay.h"

namespace game {

StatusScreenBaseLogic::~StatusScreenBaseLogic() = default;

std::shared_ptr<const engine::Shader> StatusScreenBaseLogic::GetFogShader(const GameFeelConfigSO&) const {
    return nullptr;
}

std::string StatusScreenBaseLogic::GetNoiseTexture(const GameFeelConfigSO&) const {
    return {};
}

void StatusScreenBaseLogic::OnRefresh(StatusScreenOverlay&, const PlayerGameplayStats&) {}

void StatusScreenBaseLogic::Bind(engine::GameObject* anchor, StatsProvider statsProvider) {
    anchor_ = anchor;
    statsProvider_ = std::move(statsProvider);
}

void StatusScreenBaseLogic::Subscribe() {
    UnsubscribeEvent();
    SubscribeEvent();
}

void StatusScreenBaseLogic::Unsubscribe() {
    UnsubscribeEvent();
}

void StatusScreenBaseLogic::Refresh() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->GameFeelConfig) return;
    const GameFeelConfigSO& config = *holder->GameFeelConfig;
    // Switching the shaders off hides an overlay that exists, and none is created while they stay
    // off.
    if (!config.UseScreenEffectShaders) {
        Hide();
        return;
    }
    StatusScreenOverlay* overlay = GetOverlay(config);
    if (overlay == nullptr) return;
    // Missing stats give a target of 0, so the overlay fades out instead of staying at its last
    // intensity.
    PlayerGameplayStats* stats = statsProvider_ ? statsProvider_() : nullptr;
    // Runs before the fade, so colours the subclass sets are on the material before the overlay
    // appears.
    if (stats != nullptr) OnRefresh(*overlay, *stats);
    const float target = stats != nullptr ? GetIntensity(config, *stats) : 0.0f;
    overlay->FadeTo(target, GetFadeDuration(config, target > 0));
}

void StatusScreenBaseLogic::Hide() {
    if (StatusScreenOverlay* overlay = overlay_.Get()) overlay->HideImmediately();
}

StatusScreenOverlay* StatusScreenBaseLogic::GetOverlay(const GameFeelConfigSO& config) {
    // An existing overlay is returned before the config is read, so later changes to shader, tint
    // or the low-end setting do not reach it.
    if (StatusScreenOverlay* existing = overlay_.Get()) return existing;
    engine::GameObject* anchor = anchor_.Get();
    if (anchor == nullptr) return nullptr;
    const std::shared_ptr<const engine::Shader> shader = GetShader(config);
    if (!shader) return nullptr;
    const bool lowEnd = config.IsLowEndScreenEffects();
    const std::shared_ptr<const engine::Shader> fogShader =
        lowEnd && config.SkipFogOnLowEnd ? nullptr : GetFogShader(config);
    // The overlay becomes a sibling of the anchor and takes its index, which puts it just beneath.
    // An anchor without a parent passes null, Create returns null, and the next call tries again.
    engine::Transform* parent = anchor->transform()->parent();
    overlay_ = StatusScreenOverlay::Create(ObjectName(), parent != nullptr ? parent->gameObject() : nullptr,
                                           anchor->transform()->GetSiblingIndex(), shader, GetTint(config),
                                           fogShader, lowEnd, config.GetPoisonFogDownscale(lowEnd),
                                           GetNoiseTexture(config));
    return overlay_.Get();
}

std::shared_ptr<const engine::Shader> StatusScreenBaseLogic::FindStatusShader(const std::string& name) {
    if (name.empty()) return nullptr;
    std::shared_ptr<const engine::Shader> shader = engine::Shader::Find(name);
    if (!shader)
        engine::Log::Error("Status screen shader {} is not registered; its overlay is not shown", name);
    return shader;
}

// The event handler points at this object, so it has to go before the object does.
// StatusScreenBaseLogic cannot do this in its own destructor, where UnsubscribeEvent is pure
// virtual.
DotStatusScreenLogic::~DotStatusScreenLogic() {
    DotStatusScreenLogic::UnsubscribeEvent();
}

float DotStatusScreenLogic::GetIntensity(const GameFeelConfigSO& config,
                                         const PlayerGameplayStats& stats) const {
    return stats.HasActiveStatusEffect(type) ? GetFullIntensity(config) : 0.0f;
}

void DotStatusScreenLogic::SubscribeEvent() {
    GameEventManager::OnPlayerStatusEffectChanged += MulticastDelegate<PlayerStatusEffectType>::Handler::Bind<
        &DotStatusScreenLogic::OnStatusEffectChanged>(this);
}

void DotStatusScreenLogic::UnsubscribeEvent() {
    GameEventManager::OnPlayerStatusEffectChanged -= MulticastDelegate<PlayerStatusEffectType>::Handler::Bind<
        &DotStatusScreenLogic::OnStatusEffectChanged>(this);
}

void DotStatusScreenLogic::OnStatusEffectChanged(PlayerStatusEffectType changed) {
    if (changed == type) Refresh();
}

}  // namespace game
