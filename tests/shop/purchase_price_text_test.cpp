/*
 * Checks the category label and the original price of a shop entry against a table whose rows pair
 * a configured price and sale rate with an optional store product. The parameterized test builds
 * the entry from its row, hands over the store product by pointer, null standing for none, and
 * compares both texts. A separate test covers the label when there is no entry at all.
 */
#include "shop/purchase_price_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game {
namespace {

IAPProduct Entry(float realPrice, float saleRate) {
    IAPProduct entry;
    entry.ProductID = "com.brackwell.ostiv.gem.1";
    entry.RealPrice = realPrice;
    entry.SaleRate = saleRate;
    return entry;
}

engine::StoreProduct StoreProductOf(std::string text, std::string code, double price) {
    engine::StoreProduct product;
    product.definition.id = "com.brackwell.ostiv.gem.1";
    product.metadata = {std::move(text), std::move(code), price};
    return product;
}

struct PriceCase {
    const char* name;
    float realPrice;
    // Percent off the original price, which is therefore the real price divided by the share left:
    // 3.99 / (1 - 0.20) = 4.9875, shown as 4.99.
    float saleRate;
    // None: the store returned no product.
    std::optional<engine::StoreProduct> store;
    std::string category;
    std::string original;
};

class PurchasePriceTextTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PurchasePriceTextTest, CategoryAndOriginalPrice) {
    const PriceCase& row = GetParam();
    const IAPProduct entry = Entry(row.realPrice, row.saleRate);
    const engine::StoreProduct* store = row.store ? &*row.store : nullptr;
    EXPECT_EQ(PurchasePriceText::CategoryText(&entry, store), row.category);
    EXPECT_EQ(PurchasePriceText::OriginalPrice(entry, store), row.original);
}

// Dong sets the entry to 1.0 while the store says 25.000, so the row fails if the configured price
// wins over a non-empty store text. The name of a row becomes part of its test's name and must
// stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Prices, PurchasePriceTextTest,
    ::testing::Values(
        PriceCase{"SaleWithoutStoreProduct", 3.99f, 20.0f, std::nullopt,
                  "<size=70%><s color=#FF2A2A>4.99$</s></size>\n3.99$", "4.99$"},
        PriceCase{"Dong", 1.0f, 0.0f, StoreProductOf("\u20ab25.000", "VND", 25000.0), "\u20ab25.000",
                  "\u20ab25.000"},
        PriceCase{"Dollar", 1.99f, 0.0f, StoreProductOf("$1.99", "USD", 1.99), "$1.99", "$1.99"},
        PriceCase{"Euro", 4.99f, 0.0f, StoreProductOf("4,99 \u20ac", "EUR", 4.99), "4,99 \u20ac",
                  "4.99\u20ac"},
        PriceCase{"NoDigits", 1.99f, 0.0f, StoreProductOf("Free", "USD", 0.0), "Free", "Free"},
        PriceCase{"LoneBrace", 1.99f, 0.0f, StoreProductOf("{1.99", "USD", 1.99), "{1.99", "1.99$"},
        PriceCase{"SaleFromTheStore", 3.99f, 20.0f, StoreProductOf("$3.99", "USD", 3.99),
                  "<size=70%><s color=#FF2A2A>$4.99</s></size>\n$3.99", "$4.99"},
        PriceCase{"EmptyStoreTextFallsBack", 2.5f, 0.0f, StoreProductOf("", "USD", 2.5), "2.5$", "2.5$"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PurchasePriceNoEntryTest, NoEntryIsAskedAsThreeQuestionMarks) {
    EXPECT_EQ(PurchasePriceText::CategoryText(nullptr, nullptr), "???");
}

}  // namespace
}  // namespace game
