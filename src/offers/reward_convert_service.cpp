/*
 * Converts a reward into other rewards by the first table rule that matches its type, and prunes
 * from a table what can't be paid. The conversion reads the table set through the service or,
 * without one, the table of the configuration holder. Pruning changes the table it is called on
 * and must be called separately, since setting a table doesn't trigger it. Results go to the end
 * of the caller's list as newly made items.
 */
#include "offers/reward_convert_service.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "config/config_holder.h"
#include "data/reward_grant_factory.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"

namespace game {

namespace {

// A conversion larger than an int holds is paid as the largest int.
constexpr int64_t kMaxConvertedQuantity = std::numeric_limits<int32_t>::max();

// Held in a function so that it exists by its first use, whichever global initialiser runs first.
// The reset registered below empties it, which brings the holder's table back into use.
std::shared_ptr<RewardConvertCollection>& OwnRewardConvertCollection() {
    static std::shared_ptr<RewardConvertCollection> collection;
    return collection;
}

const engine::StaticResetRegistration kRewardConvertServiceReset{
    "RewardConvertService", [] { OwnRewardConvertCollection().reset(); }};

// The returned pointer doesn't own the table, so use it at once and don't store it: replacing the
// table through SetCollection may destroy the old one.
const RewardConvertCollection* ActiveRewardConvertCollection() {
    if (const auto& own = OwnRewardConvertCollection()) return own.get();
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->RewardConvertCollection.get() : nullptr;
}

// A result passes with a positive quantity, a real type and a grant module for that type. The log
// loop and the erase step share the test, so they can't disagree.
bool IsPayableConvertResult(const RewardItem& result) {
    return result.Quantity > 0 && result.RewardType != RewardType::None &&
           RewardGrantFactory::GetModule(result.RewardType) != nullptr;
}

}  // namespace

void RewardConvertCollection::Validate() {
    for (RewardConvertModel& rule : dataGroups) {
        for (const RewardItem& result : rule.results) {
            if (IsPayableConvertResult(result)) continue;
            engine::Log::Error(fmt::format(
                "RewardConvertCollection: the rule of reward type {} gives {} of reward type {}, which no "
                "grant pays; the result is dropped",
                static_cast<int>(rule.sourceType), result.Quantity, static_cast<int>(result.RewardType)));
        }
        std::erase_if(rule.results, [](const RewardItem& result) { return !IsPayableConvertResult(result); });
    }
    // The order matters: results are trimmed first, so a rule whose results were all unpayable is
    // empty by now and goes too.
    std::erase_if(dataGroups, [](const RewardConvertModel& rule) {
        if (!rule.results.empty()) return false;
        engine::Log::Error(
            fmt::format("RewardConvertCollection: the rule of reward type {} gives nothing and is dropped",
                        static_cast<int>(rule.sourceType)));
        return true;
    });
}

void RewardConvertService::SetCollection(std::shared_ptr<RewardConvertCollection> collection) {
    OwnRewardConvertCollection() = std::move(collection);
}

void RewardConvertService::Convert(const RewardItem* source, RewardList* results) {
    if (source == nullptr || results == nullptr || source->Quantity <= 0) return;
    const RewardConvertCollection* table = ActiveRewardConvertCollection();
    if (table == nullptr) return;
    // With two rules for one source type the earlier one wins, so the order of the table counts.
    const auto rule =
        std::ranges::find(table->dataGroups, source->RewardType, &RewardConvertModel::sourceType);
    if (rule == table->dataGroups.end()) return;
    // Only whole units count: 7 of a source at 3 per unit gives 2 units and the last 1 is not
    // converted. The floor of 1 keeps a zero or negative batch size out of the division.
    const int units = source->Quantity / std::max(rule->sourcePerUnit, 1);
    if (units < 1) return;
    for (const RewardItem& result : rule->results) {
        if (result.Quantity <= 0) continue;
        // Widening one factor first makes the multiplication 64-bit, so the cap sees the true
        // product and the later cast to int32_t can't wrap.
        const int64_t quantity = std::min<int64_t>(int64_t{units} * result.Quantity, kMaxConvertedQuantity);
        results->push_back(std::make_shared<RewardItem>(
            RewardItem{result.RewardType, result.ItemId, static_cast<int32_t>(quantity), result.RarityType}));
    }
}

}  // namespace game
