#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/combat/player_status_effect_type.h"
#include "core/data_with_option.h"
#include "engine/fx/shader.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"

namespace game {

class GameFeelConfigSO;
class PlayerGameplayStats;
class StatusScreenOverlay;

// Shows one status effect of the hero as a screen overlay: creates the overlay beneath the anchor the
// first time it is needed and fades it to the effect's intensity whenever the hero's stats change it.
class StatusScreenBaseLogic : public DataWithOption<PlayerStatusEffectType> {
public:
    using StatsProvider = std::function<PlayerGameplayStats*()>;

    StatusScreenBaseLogic(const StatusScreenBaseLogic&) = delete;
    StatusScreenBaseLogic& operator=(const StatusScreenBaseLogic&) = delete;
    ~StatusScreenBaseLogic() override;

    virtual std::string ObjectName() const = 0;
    virtual std::shared_ptr<const engine::Shader> GetShader(const GameFeelConfigSO& config) const = 0;
    virtual std::shared_ptr<const engine::Shader> GetFogShader(const GameFeelConfigSO& config) const;
    virtual std::string GetNoiseTexture(const GameFeelConfigSO& config) const;
    virtual engine::Vector4 GetTint(const GameFeelConfigSO& config) const = 0;
    virtual float GetIntensity(const GameFeelConfigSO& config, const PlayerGameplayStats& stats) const = 0;
    virtual void OnRefresh(StatusScreenOverlay& overlay, const PlayerGameplayStats& stats);
    virtual float GetFadeDuration(const GameFeelConfigSO& config, bool appearing) const = 0;
    virtual void SubscribeEvent() = 0;
    virtual void UnsubscribeEvent() = 0;

    // The overlay goes beneath anchor (among its siblings); the stats come from statsProvider.
    void Bind(engine::GameObject* anchor, StatsProvider statsProvider);
    // Never registers its handler twice.
    void Subscribe();
    void Unsubscribe();
    // Fades the overlay to the effect's current intensity, creating it when needed.
    void Refresh();
    // Stops the fade and hides the overlay at once.
    void Hide();
    // The overlay, made on first call; none without an anchor or a shader.
    StatusScreenOverlay* GetOverlay(const GameFeelConfigSO& config);

protected:
    explicit StatusScreenBaseLogic(PlayerStatusEffectType key)
        : DataWithOption<PlayerStatusEffectType>(key) {}

    // The shader registered under name; none for an empty name, logged for a name nothing registered.
    static std::shared_ptr<const engine::Shader> FindStatusShader(const std::string& name);

private:
    engine::Ref<engine::GameObject> anchor_;
    StatsProvider statsProvider_;
    engine::Ref<StatusScreenOverlay> overlay_;
};

// The damage-over-time effects: full intensity while the hero has the effect, refreshed on its status
// changes only.
class DotStatusScreenLogic : public StatusScreenBaseLogic {
public:
    // A logic that goes while subscribed leaves no handler behind.
    ~DotStatusScreenLogic() override;

    virtual float GetFullIntensity(const GameFeelConfigSO& config) const = 0;

    float GetIntensity(const GameFeelConfigSO& config, const PlayerGameplayStats& stats) const override;
    void SubscribeEvent() override;
    void UnsubscribeEvent() override;

protected:
    using StatusScreenBaseLogic::StatusScreenBaseLogic;

private:
    void OnStatusEffectChanged(PlayerStatusEffectType changed);
};

}  // namespace game
