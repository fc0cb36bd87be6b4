#pragma once

#include "config/sprite.h"
#include "core/reward_type.h"
#include "engine/content/object_link.h"
#include "engine/delegate.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/common/currency_bars/currency_count_motion.h"
#include "ui/layers/layer_base.h"

namespace game {

// Base of the pet screens' bars (eggs, food, a pet's shards): the balance its member reads, written "N0",
// beside the member's icon (hidden when there is none). The figure is written when the bar is enabled,
// initialised or shown and counts on the member's change notice; the count is the bar's own and dropped
// when the bar is disabled. Main thread only.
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

    // Writes the balance and the icon at once.
    void Refresh();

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
    void SetFigure(int value);

    CurrencyCountMotion count_;
};

}  // namespace game
