#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "reward_views/fly/canvas_order_raise.h"
#include "screens/common/currency_bars/currency_bar_flights.h"
#include "screens/fortune/transient_bar.h"
#include "ui/layers/ui_spin_fortune_layer.h"

namespace game {

// The currency header over every fortune screen: spin tokens, gems, the fortune's exchange tokens and
// energy. The reward popup's gem, spin-token and energy rewards fly onto it (reward flight keys 8, 27 and
// 7): a copy of the counter's icon flies from the reward, one pool of copies per counter, the canvas at
// order 900 until one second after the last landing. The gem and energy counters show only while
// something flies onto them and fade out after the game feel's hold. While shown it owns the gem and
// energy flights, so the menu's gem bar and energy bar fly none of their own; closed (its last group gone)
// or disabled it gives them back and every flight stops where it is, unlanded. Main thread only.
class UISpinFortuneLayer : public SpinFortuneLayerBase {
public:
    static constexpr float kFlightSeconds = CurrencyBarFlights::kFlightSeconds;
    static constexpr int kFlightSortingOrder = CanvasOrderRaise::kFlightSortingOrder;

    engine::ObjectLink<engine::Text> spinText;
    // The gem counter's root; the gem target's parent when unset.
    engine::ObjectLink<engine::GameObject> gemBar;
    engine::ObjectLink<engine::Text> gemText;
    engine::ObjectLink<engine::Image> exchangeIcon;
    engine::ObjectLink<engine::Text> exchangeText;
    // Where the flights land; their images give the flights' icons.
    engine::ObjectLink<engine::RectTransform> gemRewardTarget;
    engine::ObjectLink<engine::RectTransform> spinRewardTarget;
    engine::ObjectLink<engine::RectTransform> energyRewardTarget;
    // The energy counter's root; the energy target's parent when unset.
    engine::ObjectLink<engine::GameObject> energyBar;
    engine::ObjectLink<engine::Text> energyText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("spinText", self.spinText);
        v.Member("gemBar", self.gemBar);
        v.Member("gemText", self.gemText);
        v.Member("exchangeIcon", self.exchangeIcon);
        v.Member("exchangeText", self.exchangeText);
        v.Member("gemRewardTarget", self.gemRewardTarget);
        v.Member("spinRewardTarget", self.spinRewardTarget);
        v.Member("energyRewardTarget", self.energyRewardTarget);
        v.Member("energyBar", self.energyBar);
        v.Member("energyText", self.energyText);
    }

    void SetFortuneType(FortuneType type) override;
    using LayerBase::InitData;
    void InitData() override;
    void ShowLayerAsync() override;
    void OnStackClear() override;

    // Every counter from the balances.
    void Refresh();
    // "current/cap" of the save's energy, the cap being the energy system's (the save's own without it).
    void RefreshEnergy();
    // The fortune's exchange-token balance and icon; left as it is without a fortune, service or logic.
    void RefreshExchangeToken();
    // Gives back the gem and energy flights this header owns.
    void ReleaseGemFlyOwnership();

    // The reward popup's flights, by reward key, from the reward's rectangle. Gems fly here only while no
    // growth-fund gem flight runs.
    void PlayGemFly(int32_t key, engine::RectTransform* source);
    void PlaySpinFly(int32_t key, engine::RectTransform* source);
    void PlayEnergyFly(int32_t key, engine::RectTransform* source);
    // A flight onto a hidden counter: shown for it, hidden after the hold and fade that follow the landing
    // of the last icon in the air, or at once when the flight cannot start.
    void PlayTransientBarFly(engine::RectTransform* source, engine::RectTransform* target, TransientBar& bar,
                             CurrencyBarFlights& pool);
    // False when the header is not shown, source or target is missing or hidden, or no icon can be made;
    // then the popup plays its own flight. A landing redraws the counters, then runs onLanded.
    bool PlayRewardFly(engine::RectTransform* source, engine::RectTransform* target, CurrencyBarFlights& pool,
                       std::function<void()> onLanded);
    // A new hidden icon like the target's in the pool; nullptr when the target shows no sprite.
    engine::RectTransform* CreateFly(engine::RectTransform* target, CurrencyBarFlights& pool);

    bool ownsGemFlights() const { return gemFlyOwner_; }
    bool ownsEnergyFlights() const { return energyFlyOwner_; }
    const TransientBar& gemTransientBar() const { return gemBar_; }
    const TransientBar& energyTransientBar() const { return energyBar_; }
    int gemFlyPoolSize() const { return gemFlights_.poolSize(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    // Enabled and on the layer stack.
    bool IsShown() const;
    void TakeFlightOwnership();
    // Stops every flight and hides the flying counters.
    void StopFlights();
    void MakeFlightPools();

    // One raise for the three pools: they lift the same canvas.
    std::shared_ptr<CanvasOrderRaise> raise_ = std::make_shared<CanvasOrderRaise>();
    CurrencyBarFlights gemFlights_{"GemRewardFly", raise_};
    CurrencyBarFlights spinFlights_{"SpinRewardFly", raise_};
    CurrencyBarFlights energyFlights_{"EnergyRewardFly", raise_};
    TransientBar gemBar_;
    TransientBar energyBar_;
    bool gemFlyOwner_ = false;
    bool energyFlyOwner_ = false;
};

}  // namespace game
