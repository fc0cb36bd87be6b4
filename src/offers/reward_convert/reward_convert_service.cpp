/*
 * Pays a reward out as other rewards by a table of rules, each holding a source type, a batch size
 * and a list of results. The table is an override kept in a function-local static or, when that is
 * null, the one on the configuration holder. Validation edits a table in place and is a separate
 * step: setting or reading a table doesn't run it. A conversion looks up the rule, counts whole
 * batches of the source and appends new reward items, leaving the source as it was.
 */
#include "offers/reward_convert/reward_convert_service.h"

#include <algorithm>
#include <utility>

#include "config/config_holder.h"
#include "data/reward_grant_factory.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

// The static is built on the first call, so the order in which source files initialise their
// globals doesn't matter. Null means no override.
std::shared_ptr<const RewardConvertCollection>& ConvertCollectionOverride() {
    static std::shared_ptr<const RewardConvertCollection> collection;
    return collection;
}

const engine::StaticResetRegistration kRewardConvertServiceReset{"RewardConvertService",
                                                                 [] { ConvertCollectionOverride().reset(); }};

// Both passes of the validation use this one test, so what is logged is exactly what is erased.
// The null check comes first because the other tests read through the pointer.
bool IsPayableConvertResult(const RewardItemPtr& result) {
    return result && result->Quantity > 0 && result->RewardType != RewardType::None &&
           RewardGrantFactory::GetModule(result->RewardType) != nullptr;
}

}  // namespace

void RewardConvertService::ValidateCollection(RewardConvertCollection& collection) {
    for (RewardConvertModel& rule : collection.dataGroups) {
        for (const RewardItemPtr& result : rule.results) {
            if (IsPayableConvertResult(result)) continue;
            engine::Log::Error(
                "RewardConvertCollection: the rule of reward type {} gives {} of reward type {}, "
                "which no grant pays; the result is dropped",
                static_cast<int>(rule.sourceType), result ? result->Quantity : 0,
                result ? static_cast<int>(result->RewardType) : 0);
        }
        // Erasing waits until the logging loop is over, as removing elements inside a range-for
        // would invalidate its iterators.
        std::erase_if(rule.results,
                      [](const RewardItemPtr& result) { return !IsPayableConvertResult(result); });
    }
    // Runs after the results were trimmed, so it catches rules that lost their last result above
    // as well as rules that came without one.
    std::erase_if(collection.dataGroups, [](const RewardConvertModel& rule) {
        if (!rule.results.empty()) return false;
        engine::Log::Error("RewardConvertCollection: the rule of reward type {} gives nothing and is dropped",
                           static_cast<int>(rule.sourceType));
        return true;
    });
}

std::shared_ptr<const RewardConvertCollection> RewardConvertService::Collection() {
    if (ConvertCollectionOverride()) return ConvertCollectionOverride();
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->RewardConvertCollection : nullptr;
}

void RewardConvertService::SetCollection(std::shared_ptr<const RewardConvertCollection> collection) {
    ConvertCollectionOverride() = std::move(collection);
}

bool RewardConvertService::TryGetRule(RewardType sourceType, RewardConvertModel& rule) {
    // Cleared before the first early return, so a caller that reuses a rule object can't see an
    // older match.
    rule = {};
    const std::shared_ptr<const RewardConvertCollection> collection = Collection();
    if (!collection) return false;
    const auto& rules = collection->dataGroups;
    auto found = std::find_if(rules.begin(), rules.end(), [sourceType](const RewardConvertModel& model) {
        return model.sourceType == sourceType;
    });
    if (found == rules.end()) return false;
    rule = *found;
    return true;
}

void RewardConvertService::Convert(const RewardItemPtr& source, RewardList& results) {
    if (!source || source->Quantity < 1) return;
    RewardConvertModel rule;
    if (!TryGetRule(source->RewardType, rule)) return;
    // Integer division drops the remainder: 25 of a source at 10 per unit gives 2 units, and the
    // other 5 yield nothing. A batch size of 0 or less counts as 1, which also avoids a division
    // by zero.
    const int32_t units = source->Quantity / std::max(1, rule.sourcePerUnit);
    if (units < 1) return;
    for (const RewardItemPtr& result : rule.results) {
        if (!result || result->Quantity < 1) continue;
        // The product is formed in 64 bits and capped below; two 32-bit factors such as 100000 *
        // 50000 = 5000000000 would overflow an int32_t.
        const int64_t quantity = static_cast<int64_t>(units) * result->Quantity;
        results.push_back(std::make_shared<RewardItem>(
            RewardItem{result->RewardType, result->ItemId,
                       static_cast<int32_t>(std::min<int64_t>(quantity, INT32_MAX)), result->RarityType}));
    }
}

}  // namespace game
