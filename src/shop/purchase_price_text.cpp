/*
 * Builds the price label strings of a product from its catalogue entry and what the store reports
 * for it, and shows or hides its discount badge. The store's localized text is preferred, with the
 * catalogue's RealPrice followed by a dollar sign as the fallback. For a product on sale,
 * CategoryText puts the struck-through price from OriginalPrice above the one from SalePrice.
 * OriginalPrice undoes the discount, formats the number and puts it back into the store's own
 * currency layout.
 */
#include "shop/purchase_price_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <regex>

#include "engine/scene/game_object.h"
#include "engine/text/string_format.h"
#include "engine/ui/text.h"

namespace game {
namespace {

// Works from the right, so an insertion never shifts the positions still to come: "1234567" is cut
// at 4, then at 1, giving "1,234,567".
std::string GroupThousands(std::string digits, char separator) {
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), 1, separator);
    return digits;
}

}  // namespace

// A missing product counts as a rate of zero, which hides the badge and leaves its text as it was.
void PurchasePriceText::ShowDiscountBadge(engine::Text& badge, const std::optional<IAPProduct>& product) {
    const float rate = product ? product->SaleRate : 0.0f;
    badge.gameObject()->SetActive(rate > 0.0f);
    if (rate > 0.0f) badge.SetText(engine::Format("-{0:N0}%", rate));
}

std::string PurchasePriceText::SingleText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating null, so the end pointer sets the length.
    return std::string(text, result.ptr);
}

// Reverses a percentage discount and rounds to two decimals: 7.99 at 20 gives 799 / 80 = 9.9875,
// then 9.99.
float PurchasePriceText::Undiscounted(float value, float saleRate) {
    if (saleRate <= 0.0f) return value;
    const float raw = value * 100.0f / (100.0f - saleRate);
    const double scaled = static_cast<double>(raw) * 100.0;
    return static_cast<float>(std::nearbyint(scaled) / 100.0);
}

std::optional<std::string> PurchasePriceText::FormatComposite(const std::string& templateText,
                                                              const std::string& value) {
    std::string out;
    for (size_t i = 0; i < templateText.size(); ++i) {
        const char c = templateText[i];
        if (c == '{') {
            // compare clamps at the end of the string, so a lone final brace matches neither form
            // and the template is rejected.
            if (templateText.compare(i, 2, "{{") == 0) {
                out += '{';
                ++i;
            } else if (templateText.compare(i, 3, "{0}") == 0) {
                out += value;
                i += 2;
            } else {
                return std::nullopt;
            }
        } else if (c == '}') {
            if (templateText.compare(i, 2, "}}") != 0) return std::nullopt;
            out += '}';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string PurchasePriceText::FormatNumber(double value, bool vnd) {
    // Dong amounts have no decimals and group with dots: 249000 becomes "249.000".
    if (vnd) return GroupThousands(std::to_string(std::llround(value)), '.');
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    const std::string fixed = text;
    const size_t point = fixed.find('.');
    std::string whole = fixed.substr(0, point);
    const bool negative = !whole.empty() && whole[0] == '-';
    // The sign is set aside before grouping, or "-123" would become "-,123".
    if (negative) whole.erase(0, 1);
    std::string formatted = negative ? "-" : "";
    formatted += GroupThousands(whole, ',');
    formatted += fixed.substr(point);
    return formatted;
}

std::string PurchasePriceText::SalePrice(const IAPProduct* entry, const engine::StoreProduct* storeProduct) {
    if (entry == nullptr) return kNoEntry;
    if (storeProduct != nullptr && !storeProduct->metadata.localizedPriceString.empty())
        return storeProduct->metadata.localizedPriceString;
    return SingleText(entry->RealPrice) + "$";
}

std::string PurchasePriceText::OriginalPrice(const IAPProduct& entry,
                                             const engine::StoreProduct* storeProduct) {
    const float fallback = Undiscounted(entry.RealPrice, entry.SaleRate);
    if (storeProduct != nullptr) {
        try {
            static const std::regex kNumberRun(R"([\d\s.,]+)");
            // Whitespace belongs to the run, so "4.99 USD" becomes the template "{0}USD".
            const std::string templateText =
                std::regex_replace(storeProduct->metadata.localizedPriceString, kNumberRun, "{0}");
            const float price =
                Undiscounted(static_cast<float>(storeProduct->metadata.localizedPrice), entry.SaleRate);
            const std::string& code = storeProduct->metadata.isoCurrencyCode;
            const bool vnd = code.size() == 3 && std::toupper(static_cast<unsigned char>(code[0])) == 'V' &&
                             std::toupper(static_cast<unsigned char>(code[1])) == 'N' &&
                             std::toupper(static_cast<unsigned char>(code[2])) == 'D';
            const std::optional<std::string> text =
                FormatComposite(templateText, FormatNumber(static_cast<double>(price), vnd));
            // An empty store price text gives an empty template, which also ends in the fallback.
            if (text && !text->empty()) return *text;
        } catch (const std::exception&) {
            // The fallback below.
        }
    }
    return SingleText(fallback) + "$";
}

std::string PurchasePriceText::CategoryText(const IAPProduct* entry,
                                            const engine::StoreProduct* storeProduct) {
    std::string prefix;
    if (entry != nullptr && entry->SaleRate > 0.0f) {
        prefix = "<size=70%><s color=#FF2A2A>" + OriginalPrice(*entry, storeProduct) + "</s></size>\n";
    }
    return prefix + SalePrice(entry, storeProduct);
}

}  // namespace game
