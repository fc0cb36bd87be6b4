#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/economy/card_base_so.h"
#include "config/economy/daily_reward_card.h"
#include "core/iap_product.h"
#include "core/reward_item.h"
#include "data/records/card_type.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "offers/passes/card_base_logic.h"
#include "reward_views/ui_item_template.h"

namespace game {

class LayerBase;
class RewardItemSO;

// The shop card of one pass: name, price, days one purchase gives, whole days left, and one of three
// buttons: claim today's reward (which always takes the place of buying), buy, or a buy that only explains
// the stack limit. Redrawn on start, each time its screen shows, on a language change, when the store
// reports its product, after its own claim and after a completed purchase of its product. Every widget is
// optional. A subclass adds its kind's widgets in UpdateVisual, after the base. Main thread only.
class CardBaseVisual : public engine::Behaviour {
public:
    static constexpr const char* RemainingDaysTerm = "remaining_card";
    static constexpr const char* ActiveDaysTerm = "active_for_x_days";
    static constexpr const char* MaxDaysTerm = "stack_limit_reached";

    CardType type = CardType::None;
    // The kind's configuration; when none is set, the configuration holder's card of `type`.
    std::shared_ptr<CardBaseSO> cardSO;
    engine::ObjectLink<engine::Button> buttonPurchase;
    engine::ObjectLink<engine::Button> buttonCannotPurchase;
    engine::ObjectLink<engine::Button> buttonClaim;
    engine::ObjectLink<engine::Text> textName;
    std::vector<engine::ObjectLink<engine::Text>> textsPurchase;
    engine::ObjectLink<engine::Text> textTimeRemaining;
    engine::ObjectLink<engine::GameObject> objRemaining;
    std::vector<engine::ObjectLink<engine::Text>> textsActiveDays;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("type", self.type);
        v.Member("buttonPurchase", self.buttonPurchase);
        v.Member("buttonCannotPurchase", self.buttonCannotPurchase);
        v.Member("buttonClaim", self.buttonClaim);
        v.Member("textName", self.textName);
        v.Member("textsPurchase", self.textsPurchase);
        v.Member("textTimeRemaining", self.textTimeRemaining);
        v.Member("objRemaining", self.objRemaining);
        v.Member("textsActiveDays", self.textsActiveDays);
    }

    // The card's logic; none when no logic class serves its kind (then nothing dynamic is drawn).
    CardBaseLogic* logic() const { return logicSlot_.value.get(); }
    // The logic's product, or none.
    const std::optional<IAPProduct>* Product() const;

    // Gives the logic the kind's model and the catalogue's product of the model's category.
    virtual void RefreshLogicData();
    virtual void UpdateVisual();
    virtual void UpdateActiveDaysText();
    virtual void UpdateNameText();
    virtual void UpdatePurchaseText();
    virtual void UpdateTimeRemainingText();
    virtual void OnPurchase();
    virtual void OnClaimFree();
    virtual void OnCannotPurchase();
    virtual void OnPurchaseComplete();

    void SetPurchaseInteractable(bool interactable);
    // Binds the pass's purchase handler for the product, then this card's refresh after it.
    void SyncPurchaseCompleteRegistration();
    void UnregisterPurchaseComplete();
    void OnLanguageChanged(std::string language);
    void OnReceivePackInfoFromStore(std::string productId);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    // The first present reward of the list, or none.
    static const RewardItem* FirstReward(const RewardList& rewards);
    // Hides the widget without a reward, else shows and draws it.
    static void ShowReward(const engine::ObjectLink<UIItemTemplate>& widget, const RewardItem* reward,
                           const RewardItemSO* catalogue);
    // Shows the first reward of the logic's product in the widget (hidden without one).
    void ShowPurchaseReward(const engine::ObjectLink<UIItemTemplate>& widget,
                            const RewardItemSO* catalogue) const;
    // The configuration holder's reward-item catalogue, or none.
    static const RewardItemSO* RewardCatalogue();
    // The logic's model, or none.
    const CardModel* Model() const;
    // The first present daily reward of a model that has daily rewards, or none.
    const RewardItem* FirstDailyReward() const;

private:
    // A copied card starts without a logic of its own.
    struct LogicSlot {
        LogicSlot() = default;
        LogicSlot(const LogicSlot&) {}
        LogicSlot& operator=(const LogicSlot&) { return *this; }
        std::unique_ptr<CardBaseLogic> value;
    };

    CardBaseSO* Configuration() const;

    LogicSlot logicSlot_;
    std::string registeredProductId_;
    engine::Ref<LayerBase> parentScreen_;
};

}  // namespace game
