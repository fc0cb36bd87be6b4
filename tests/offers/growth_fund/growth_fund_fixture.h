#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "config/config_holder.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "data/economy/economy_fixture.h"
#include "offers/growth_fund/growth_fund_stage_model.h"
#include "offers/growth_fund/growth_fund_stage_service.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/screen_layer_factory.h"

namespace game::testing {

// The same ids serve the product lookup and the transactions written by Buy, which is how a
// purchase is matched to its fund stage.
constexpr const char* kFundProduct1 = "com.brackwell.ostiv.growthfund.1";
constexpr const char* kFundProduct2 = "com.brackwell.ostiv.growthfund.2";

inline IAPProduct FundProduct(IAPCategory category) {
    IAPProduct product;
    product.Category = category;
    // Any category but the first gives product 2, so callers must pass one of the two fund
    // categories. The lookup installed by the fixture filters for that.
    product.ProductID = category == IAPCategory::GrowthFundStage1 ? kFundProduct1 : kFundProduct2;
    return product;
}

inline PerGrowthFundStageModel FundRow(int32_t id, GrowthFundStageCondition condition, int32_t stage,
                                       int32_t wave, RewardList free, RewardList paid) {
    // The values follow the field order of the model, and the reward lists are moved because the
    // row owns them.
    return {id, condition, stage, wave, std::move(free), std::move(paid)};
}

// A stage row reached once stage `id` is cleared: `id` x 100 gold free, `id` gems paid.
inline PerGrowthFundStageModel GoldGemRow(int32_t id) {
    // Row 3, for example, gives 300 gold free and 3 gems paid. The wave is 0 because a stage
    // condition does not look at it.
    return FundRow(id, GrowthFundStageCondition::Stage, id, 0, {Reward(RewardType::Gold, id * 100)},
                   {Reward(RewardType::Gem, id)});
}

// Fund stage 0 (product 1) with rows 1 to 10 at stages 1 to 10, fund stage 1 (product 2) with rows 11 to 20
// at stages 11 to 20, a catalogue holding equipment 1001, a new record on stage 1 with the fund unlocked,
// and a count of the fund's three events.
class GrowthFundTest : public EconomyTest {
protected:
    GrowthFundTest() {
        config = &HolderWithEquipment({1001});
        // Has to exist before the loop, since Stages() dereferences it.
        config->GrowthFundStageCollection = std::make_shared<GrowthFundStageCollection>();
        // Ids run on across the two fund stages, so a row id alone tells which stage it belongs
        // to: 11 is the first row of stage 1.
        for (const auto& [id, category, first] : {std::tuple{0, IAPCategory::GrowthFundStage1, 1},
                                                  std::tuple{1, IAPCategory::GrowthFundStage2, 11}}) {
            GrowthFundStageModel stage{id, category, {}};
            for (int32_t row = first; row < first + 10; ++row) stage.perGrowth.push_back(GoldGemRow(row));
            Stages().push_back(std::move(stage));
        }
        GameEventBus::GetIAPProductByCategory = [](IAPCategory category) -> std::optional<IAPProduct> {
            if (category != IAPCategory::GrowthFundStage1 && category != IAPCategory::GrowthFundStage2)
                return std::nullopt;
            return FundProduct(category);
        };
        // Only notes the request. Nothing answers it, so a purchase stays pending until the test
        // raises the success event.
        GameEventBus::OnBuyProduct += engine::Delegate<std::string, std::string>::Closure(
            [this](std::string id, std::string placement) {
                buys.emplace_back(std::move(id), std::move(placement));
            });
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        // The fund counts as unlocked when its popup is in this list; a new account alone does not
        // have it.
        Record().UnlockedProgressionLayers->push_back(LayerType::PopupGrowthFundStage);
        // Each closure holds a reference to a count inside counters_, so that vector must not grow
        // or be reassigned after this loop.
        for (auto& [name, count] : counters_)
            EventManager::Register(name, engine::Action::Closure([&count = count] { ++count; }));
        // A second handler on an event that is already counted. The payload is kept apart, so a
        // raise without one still counts but leaves lastBought as it was.
        EventManager::Register(EventName::PurchaseGrowthSuccess, engine::Action::Closure([this] {
                                   GrowthFundStageModel stage;
                                   if (EventManager::TryGetData(EventName::PurchaseGrowthSuccess, stage))
                                       lastBought = stage;
                               }));
    }
    ~GrowthFundTest() override {
        // Clearing by name also removes the payload handler, which shares its event with a
        // counter.
        for (const auto& entry : counters_) EventManager::Clear(entry.first);
        GameEventBus::GetIAPProductByCategory = nullptr;
        GameEventBus::OnBuyProduct.Clear();
        // The service is static, so its subscriptions would otherwise carry over into the next
        // test.
        GrowthFundStageService::Dispose();
    }

    // This is the live configuration: adding stages or rows can invalidate references obtained
    // from Row, so change it first.
    std::vector<GrowthFundStageModel>& Stages() { return config->GrowthFundStageCollection->dataGroups; }
    static PlayerData& Record() { return *DataManager::PlayerData; }
    // The player has cleared every stage up to `stage`.
    static void ClearStagesUpTo(int32_t stage) { Record().LevelDisplay = stage + 1; }
    // Writes an already granted transaction into the record. No event is raised, so the purchase
    // counters stay at 0.
    static void Buy(const char* productId) {
        Record().TransactionDataList->push_back(
            TransactionData{.ProductId = productId,
                            .TransactionId = std::string("t-") + productId,
                            .Receipt = {},
                            .Granted = true});
    }
    // The configured row at `index` of fund stage `stageId`.
    const PerGrowthFundStageModel& Row(int stageId, int index) {
        // The index counts from 0 while row ids count from 1, so Row(1, 0) is row 11. An index out
        // of range throws.
        return Stages().at(static_cast<size_t>(stageId)).perGrowth.at(static_cast<size_t>(index));
    }
    // The row ids claimed on a track of the fund stage, in claim order.
    static std::vector<int32_t> Claimed(const Dictionary<int32_t, List<int32_t>>& claimed, int32_t stageId) {
        // The dictionary, its entry and the list inside may each be absent; all three cases read
        // as no claims.
        const List<int32_t>* ids = claimed ? claimed->Find(stageId) : nullptr;
        return ids && *ids ? **ids : std::vector<int32_t>{};
    }
    int Count(const char* eventName) const {
        for (const auto& [name, count] : counters_)
            if (std::string(name) == eventName) return count;
        // A name that is not tracked gives -1, so a mistaken name cannot pass as "raised 0 times".
        return -1;
    }
    // A layer manager whose reward popup is the game's, without views.
    LayerManager& MakeLayers(std::vector<LayerType> plain = {}) {
        auto catalogue = std::make_shared<LayerCatalogue>();
        catalogue->Add(LayerType::PopupRewardLayer, &AddLayerOfType);
        // These types get a bare LayerBase, enough for a test that only needs the layer to open.
        for (LayerType layerType : plain) {
            catalogue->Add(layerType, [](engine::GameObject& object, LayerType type) {
                return object.AddComponent<LayerBase>(type);
            });
        }
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        auto* layers = object->AddComponent<LayerManager>();
        // Set before the step below, so the manager has its catalogue when its first frame runs.
        layers->layerReferenceSO = catalogue;
        host_.Step();
        return *layers;
    }

    ConfigHolder* config = nullptr;
    std::vector<std::pair<std::string, std::string>> buys;
    // The payload of the last "PurchaseGrowthSuccess".
    std::optional<GrowthFundStageModel> lastBought;

private:
    // Filled once here and never resized, because the registered closures refer to these counts.
    std::vector<std::pair<const char*, int>> counters_{{EventName::PurchaseGrowthSuccess, 0},
                                                       {EventName::ClaimGrowthSuccess, 0},
                                                       {EventName::GrowthFundStageChanged, 0}};
};

}  // namespace game::testing
