#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/pet_catalogue_records.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "pets/pet_command_result.h"
#include "screens/pets/pet_food_offer_view.h"

namespace game {

class PetDatabaseSO;

// The pet food panel the shop screen shows on its food tab: nine offers, three per period (daily, weekly,
// monthly), each period with one entry offer (a rewarded ad daily, free weekly and monthly) and two Gem
// offers, claimed through the pet system within each offer's limit per period. The panel checks that the
// database's offers match its nine cards, shows balances, prices, remaining claims and the countdowns to
// each period's reset, ticks every second while shown and reports each claim. One claim runs at a time;
// a misconfiguration never blocks the screen, it is shown and its claims refused. Main thread only.
class PetFoodShopView : public engine::Behaviour {
public:
    static constexpr int PeriodCount = 3;
    static constexpr int OfferCount = 9;

    // Must be the pet system's database; set by the host.
    std::shared_ptr<PetDatabaseSO> database;
    engine::ObjectLink<engine::RectTransform> offersContainer;
    std::vector<engine::ObjectLink<engine::RectTransform>> periodContainers =
        std::vector<engine::ObjectLink<engine::RectTransform>>(PeriodCount);
    std::vector<engine::ObjectLink<engine::Text>> periodResetTexts =
        std::vector<engine::ObjectLink<engine::Text>>(PeriodCount);
    engine::ObjectLink<engine::Text> foodValue;
    engine::ObjectLink<engine::Text> shopStatus;
    engine::ObjectLink<engine::CanvasGroup> canvasGroup;
    engine::ObjectLink<engine::LayoutElement> layoutElement;
    engine::ObjectLink<engine::ScrollRect> scrollRect;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("offersContainer", self.offersContainer);
        v.Member("periodContainers", self.periodContainers);
        v.Member("periodResetTexts", self.periodResetTexts);
        v.Member("foodValue", self.foodValue);
        v.Member("shopStatus", self.shopStatus);
        v.Member("canvasGroup", self.canvasGroup);
        v.Member("layoutElement", self.layoutElement);
        v.Member("scrollRect", self.scrollRect);
    }

    PetFoodShopView() { offerViews_.reserve(OfferCount); }

    bool HasBindings() const;
    bool visible() const { return visible_; }
    bool layoutValid() const { return layoutValid_; }
    bool claiming() const { return claiming_; }
    const std::vector<engine::Ref<PetFoodOfferView>>& offerViews() const { return offerViews_; }

    // Shows or hides the panel; showing it from hidden binds the offers again.
    void SetVisible(bool value);
    // Redraws the panel and every card.
    void Refresh();
    // The claim callback of every card.
    void Claim(const std::shared_ptr<PetFoodOffer>& offer);

    static bool IsConfigured(const PetFoodOffer* offer);
    // Claims left of the offer in its period at localNow; 0 without the pet save.
    static int GetRemaining(const PetFoodOffer& offer, engine::DateTime localNow);
    // Local midnight of the next day, of the next Monday, or of the first of the next month.
    static engine::DateTime GetNextReset(PetOfferPeriod period, engine::DateTime localNow);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void BindOffers();
    // The group, layout and tick follow visible_.
    void ApplyVisibility();
    void RefreshCountdowns(engine::DateTime now);
    void SetStatus(const std::string& text);
    void SetTickSubscribed(bool subscribed);
    void OnSecondTick();
    bool IsReady() const;
    bool TryShowInsufficientGemFeedback() const;
    engine::Task<void> ClaimFoodAsync(std::shared_ptr<PetFoodOffer> offer);
    engine::Task<PetCommandResult> CommitFoodAsync(int32_t offerId, std::optional<std::string> operationId);
    void ReportResult(const PetCommandResult& result, const std::shared_ptr<PetFoodOffer>& offer);
    void Subscribe(bool subscribe);

    std::vector<engine::Ref<PetFoodOfferView>> offerViews_;
    bool visible_ = false;
    bool claiming_ = false;
    bool layoutValid_ = false;
    bool tickSubscribed_ = false;
};

}  // namespace game
