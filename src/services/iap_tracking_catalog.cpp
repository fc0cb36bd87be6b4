/*
 * Maps store product ids to the fixed names and categories used in purchase reports. The three
 * other lookups go through TryGet, which reads one constant table; GetProductName adds fallbacks
 * for ids the table lacks, and ContentWarnings lists the content's products that would need them.
 */
#include "services/iap_tracking_catalog.h"

#include <unordered_map>

#include <fmt/format.h>

namespace game {
namespace {

const std::unordered_map<std::string, IAPTrackingCatalog::Entry>& TrackingCatalog() {
    // Built on the first call and never changed afterwards, so references and iterators into it
    // stay valid for the rest of the run.
    static const std::unordered_map<std::string, IAPTrackingCatalog::Entry> catalog = [] {
        const std::string bundle = "Bundle";
        const std::string energy = "Energy";
        const std::string gem = "Gem";
        const std::string card = "Premium Card";
        // Names are not unique: both growth fund ids give "Stage Fund", so a name cannot be turned
        // back into an id.
        return std::unordered_map<std::string, IAPTrackingCatalog::Entry>{
            {"com.brackwell.ostiv.ads.1", {bundle, "Remove Ads"}},
            {"com.brackwell.ostiv.starter.ads.1", {bundle, "Starter Pack Remove Ads"}},
            {"com.brackwell.ostiv.starter.pack", {bundle, "Starter Pack Energy"}},
            {"com.brackwell.ostiv.deluxe.starter", {bundle, "Deluxe Starter Pack"}},
            // The stage packs are numbered one ahead of their names.
            {"com.brackwell.ostiv.stage.pack.2", {bundle, "Stage 1 Offer"}},
            {"com.brackwell.ostiv.stage.pack.3", {bundle, "Stage 2 Offer"}},
            {"com.brackwell.ostiv.stage.pack.4", {bundle, "Stage 3 Offer"}},
            {"com.brackwell.ostiv.stage.pack.5", {bundle, "Stage 4 Offer"}},
            {"com.brackwell.ostiv.stage.pack.6", {bundle, "Stage 5 Offer"}},
            {"com.brackwell.ostiv.stage.pack.7", {bundle, "Stage 6 Offer"}},
            {"com.brackwell.ostiv.stage.pack.8", {bundle, "Stage 7 Offer"}},
            {"com.brackwell.ostiv.stage.pack.9", {bundle, "Stage 8 Offer"}},
            {"com.brackwell.ostiv.stage.pack.10", {bundle, "Stage 9 Offer"}},
            {"com.brackwell.ostiv.stage.pack.11", {bundle, "Stage 10 Offer"}},
            {"com.brackwell.ostiv.stage.pack.12", {bundle, "Stage 11 Offer"}},
            {"com.brackwell.ostiv.stage.pack.13", {bundle, "Stage 12 Offer"}},
            {"com.brackwell.ostiv.energy.1", {energy, "10 Energy"}},
            {"com.brackwell.ostiv.energy.2", {energy, "40 Energy"}},
            {"com.brackwell.ostiv.energy.4", {energy, "120 Energy"}},
            {"com.brackwell.ostiv.piggybank.1", {energy, "Piggy Bank Energy"}},
            {"com.brackwell.ostiv.gem.1", {gem, "600 Gems"}},
            {"com.brackwell.ostiv.gem.2", {gem, "3000 Gems"}},
            {"com.brackwell.ostiv.gem.4", {gem, "12000 Gems"}},
            {"com.brackwell.ostiv.energy.card", {card, "Energy Card"}},
            {"com.brackwell.ostiv.gem.card", {card, "Gem Card"}},
            {"com.brackwell.ostiv.challenge.card", {card, "Challenge Card"}},
            {"com.brackwell.ostiv.pet.card", {card, "Pet Card"}},
            {"com.brackwell.ostiv.growth.stage.fund.1", {std::nullopt, "Stage Fund"}},
            {"com.brackwell.ostiv.growth.fund.stage.1", {std::nullopt, "Stage Fund"}},
        };
    }();
    return catalog;
}

}  // namespace

bool IAPTrackingCatalog::TryGet(const std::string& productId, Entry& entry) {
    // The match is exact, including case. Both end() calls refer to the same static map, so the
    // comparison below is valid for the empty id too.
    const auto found = productId.empty() ? TrackingCatalog().end() : TrackingCatalog().find(productId);
    if (found == TrackingCatalog().end()) {
        // The caller's entry is overwritten on a miss as well, so a reused variable keeps nothing
        // from an earlier lookup.
        entry = Entry{};
        return false;
    }
    entry = found->second;
    return true;
}

// The catalogue wins over the fallback even when the two differ. For an unknown id "x", the
// fallback "Gold" gives "Gold" and an empty fallback gives "x".
std::string IAPTrackingCatalog::GetProductName(const std::string& productId,
                                               const std::string& fallbackName) {
    Entry entry;
    if (TryGet(productId, entry)) return entry.ProductName;
    return fallbackName.empty() ? productId : fallbackName;
}

std::optional<std::string> IAPTrackingCatalog::GetCategory(const std::string& productId) {
    Entry entry;
    // The result can be ignored because a miss leaves an empty entry. No category therefore means
    // either an unknown id or a product listed without one.
    TryGet(productId, entry);
    return entry.Category;
}

std::vector<std::string> IAPTrackingCatalog::ContentWarnings(const std::vector<IAPProduct>& products) {
    std::vector<std::string> warnings;
    for (const IAPProduct& product : products) {
        Entry entry;
        if (TryGet(product.ProductID, entry)) continue;
        // The lookup has just failed, so GetProductName yields the product's own name or its id
        // here. A product listed twice is warned about twice.
        warnings.push_back(
            fmt::format("product {} is not in the tracking catalogue; its purchases report \"{}\"",
                        product.ProductID, GetProductName(product.ProductID, product.Name)));
    }
    return warnings;
}

}  // namespace game
