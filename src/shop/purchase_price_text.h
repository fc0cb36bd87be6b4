#pragma once

#include <optional>
#include <string>

#include "core/iap_product.h"
#include "engine/services/store_service.h"

namespace engine {
class Text;
}

namespace game {

// The price texts of a catalogue entry and, when the store returned it, its store product.
class PurchasePriceText {
public:
    PurchasePriceText() = delete;

    static constexpr const char* kNoEntry = "???";

    // The price before the discount drawn small, struck through in red, on a line above the sale price
    // when the entry is on sale; then the sale price.
    static std::string CategoryText(const IAPProduct* entry, const engine::StoreProduct* storeProduct);
    // The store's price text when it has one, else the entry's price and "$"; "???" without an entry.
    static std::string SalePrice(const IAPProduct* entry, const engine::StoreProduct* storeProduct);
    // The price before the discount in the store's price form, else the entry's undiscounted price and "$".
    static std::string OriginalPrice(const IAPProduct& entry, const engine::StoreProduct* storeProduct);

    // An offer popup's discount badge: shown only for a sale rate above 0 (0 without a product), reading
    // "-{0:N0}%".
    static void ShowDiscountBadge(engine::Text& badge, const std::optional<IAPProduct>& product);

    // A single in its shortest round-trip form ("3.99", "5").
    static std::string SingleText(float value);
    // value x 100 / (100 - saleRate) in single precision, rounded to 2 decimals half to even.
    static float Undiscounted(float value, float saleRate);
    // Every "{0}" of the template receives the value, "{{" and "}}" give single braces; none for any
    // other brace.
    static std::optional<std::string> FormatComposite(const std::string& templateText,
                                                      const std::string& value);
    // Grouped in threes: "1,234.50" with two decimals; VND: "25.000", no decimals.
    static std::string FormatNumber(double value, bool vnd);
};

}  // namespace game
