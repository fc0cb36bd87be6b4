#pragma once

#include "config/sprite.h"
#include "core/reward_type.h"
#include "engine/content/object_link.h"
#include "engine/delegate.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/common/currency_bars/currency_bar_flights.h"
#include "screens/common/currency_bars/currency_count_motion.h"
#include "ui/layers/layer_base.h"

namespace game {

// Base of the pet screens' bars (eggs, food, a pet's shards): the balance its member reads, written "N0",
// beside the member's icon (hidden when there is none). The figure is written when the bar is enabled,
// initialised or shown and counts on the member's change notice. A member with a reward type flies one
// icon onto currencyIcon for each reward bound on that type's channel and reports the flight to the
// reward popup. The count and the flights are the bar's own, stepped by its frame update and its owned
// tweens: disabling, hiding or clearing the stack drops them and a destroyed bar is never written. A bar
// that cannot be seen writes a change at once. Main thread only.
class UIPetCurrencyLayer : public LayerBase {
public:
    engine::ObjectLink<engine::Text> currencyText;
    engine::ObjectLink<engine::Image> currencyIcon;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("currencyText", self.currencyText);
        v.Member("currencyIcon", self.currencyIcon);
    }

    using LayerBase::InitData;
    void InitData() override;
    void ShowLayerAsync() override;
    void HideLayerAsync() override;
    void OnStackClear() override;

    // Writes the balance and the icon at once.
    void RefreshBalance();
    // Every flight ends now: its icon hides, its landing never comes and the canvas order goes back.
    void ClearRewardFlights();
    // One icon per arrival, whatever the amount; nothing while the bar is not active and enabled or
    // without a source or a shown icon to land on.
    void PlayRewardFlyAnimation(int amount, engine::RectTransform* source);

    int flyPoolSize() const { return flights_.poolSize(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    using LayerBase::LayerBase;

    virtual int ReadBalance() const = 0;
    // The flight channel of this currency; RewardType::None for none.
    virtual RewardType CurrencyRewardType() const = 0;
    // Empty for no icon.
    virtual Sprite CurrencyIcon() const = 0;
    virtual void Subscribe(const engine::Action& listener) = 0;
    virtual void Unsubscribe(const engine::Action& listener) = 0;

private:
    void OnBalanceChanged();
    // The figure shows: a text, the bar active and enabled, its canvas enabled, its group not transparent.
    bool CanBeSeen() const;
    void ClearAnimations();
    void SetFigure(int value);
    engine::RectTransform* LandingTarget() const;

    CurrencyCountMotion count_;
    CurrencyBarFlights flights_{"PetCurrencyRewardFly"};
    // The channel the bar listens on since it woke; None for none.
    RewardType flightChannel_ = RewardType::None;
};

}  // namespace game
