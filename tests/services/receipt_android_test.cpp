/*
 * Reads store receipts in nested steps: the receipt holds a payload as text, and the payload holds
 * the purchase data as text again. A reading gives either a filled receipt or none with an error
 * text that names the step that failed. Escapes unknown to JSON are repaired on the way, and the
 * shared samples run through the same entry point to show that bad input is answered without an
 * exception.
 */
#include "services/receipt_android.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/receipt_samples.h"

namespace game {
namespace {

TEST(ReceiptAndroidTest, APayloadIsReadIntoItsPurchaseData) {
    // Starts with old text, so the empty string expected below shows that a success clears the
    // error.
    std::string error = "stale";
    const std::optional<ReceiptAndroid> receipt =
        ReceiptAndroid::FromStoreReceipt(testing::kPayloadReceipt, error);
    ASSERT_TRUE(receipt.has_value());
    EXPECT_EQ(error, "");
    EXPECT_EQ(receipt->JsonData.orderId, "GPA.1");
    EXPECT_EQ(receipt->JsonData.packageName, "com.brackwell.ostiv");
    EXPECT_EQ(receipt->JsonData.productId, "com.brackwell.ostiv.gem.1");
    EXPECT_EQ(receipt->JsonData.purchaseTime, 1767225600000);
    EXPECT_EQ(receipt->JsonData.purchaseState, 0);
    EXPECT_EQ(receipt->JsonData.purchaseToken, "tok-1");
    EXPECT_EQ(receipt->json.substr(0, 19), R"({"orderId":"GPA.1",)");

    // The same receipt read by the other route, outer receipt first and payload second, has to
    // give the same json text.
    const PurchaseTrackingInfo info{"GPA.1", "com.brackwell.ostiv.gem.1", 0.99, "USD",
                                    testing::kPayloadReceipt};
    const Receipt outer = info.GetReceipt();
    EXPECT_EQ(outer.Store, "GooglePlay");
    EXPECT_EQ(outer.TransactionID, "GPA.1");
    EXPECT_EQ(outer.GetPayloadAndroid().Signature, "c2ln");
    EXPECT_EQ(outer.GetPayloadAndroid().Json, receipt->json);
    // An unreadable receipt is an empty one.
    const Receipt none = PurchaseTrackingInfo{"", "", 0, "", "{"}.GetReceipt();
    EXPECT_FALSE(none.Store || none.TransactionID || none.Payload);
    EXPECT_FALSE(none.GetPayloadAndroid().Json.has_value());
}

TEST(ReceiptAndroidTest, EachFailureAnswersNoneWithItsText) {
    // The filler alone is as long as the limit, so the JSON around it takes the payload over.
    const std::string tooLong = R"({"json":")" + std::string(ReceiptAndroid::kMaxPayloadBytes, 'a') + R"("})";
    const std::string tooDeep = std::string(40, '[') + std::string(40, ']');
    // Ordered by the step that fails: the payload itself, its json member, then the purchase data.
    // Ranges go by field: purchaseState refuses 99999999999, although purchaseTime accepts the
    // larger 1767225600000 above.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ReceiptAndroid::kPayloadNotParsed},
        {"not json", ReceiptAndroid::kPayloadNotParsed},
        {"[1]", ReceiptAndroid::kPayloadNotParsed},
        {tooLong, ReceiptAndroid::kPayloadNotParsed},
        {tooDeep, ReceiptAndroid::kPayloadNotParsed},
        {R"({"signature":"c2ln"})", ReceiptAndroid::kPayloadWithoutJson},
        {R"({"json":null})", ReceiptAndroid::kPayloadWithoutJson},
        {R"({"json":"[1,2]"})", ReceiptAndroid::kJsonDataNotParsed},
        {R"({"json":"{\"orderId\":7}"})", ReceiptAndroid::kJsonDataNotParsed},
        {R"({"json":"{\"purchaseState\":99999999999}"})", ReceiptAndroid::kJsonDataNotParsed},
    };
    for (const auto& [payload, text] : cases) {
        SCOPED_TRACE(payload.substr(0, 60));
        std::string error;
        EXPECT_FALSE(ReceiptAndroid::Parse(payload, error).has_value());
        EXPECT_EQ(error, text);
    }
    std::string error;
    // The missing json decides the error text, even though the signature is a number here.
    EXPECT_FALSE(ReceiptAndroid::FromStoreReceipt(R"({"Payload":"{\"signature\":1}"})", error));
    EXPECT_EQ(error, ReceiptAndroid::kPayloadWithoutJson);
}

TEST(ReceiptAndroidTest, UnknownEscapesLoseTheirBackslashAndKnownOnesStayWhole) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(it\'s)", "it's"},
        {R"(\x\y)", "xy"},
        {R"(a\"b\\c\/d\n\u0041)", R"(a\"b\\c\/d\n\u0041)"},
        // An escaped backslash before a letter is valid JSON and stays as it is.
        {R"(C:\\x)", R"(C:\\x)"},
        {R"(end\)", "end"},
    };
    for (const auto& [payload, repaired] : cases) {
        SCOPED_TRACE(payload);
        EXPECT_EQ(ReceiptAndroid::RepairEscapes(payload), repaired);
    }
    std::string error;
    // The outer receipt is valid JSON. The bad escapes appear only once its Payload string is
    // unescaped, so the repair has to work on that inner text.
    const auto receipt = ReceiptAndroid::FromStoreReceipt(testing::kBadEscapeReceipt, error);
    ASSERT_TRUE(receipt.has_value()) << error;
    EXPECT_EQ(receipt->JsonData.packageName, "it's");
    EXPECT_EQ(receipt->JsonData.productId, "xx");
}

TEST(ReceiptAndroidTest, TheFuzzSeedsReadWithoutThrowingAndFailOnlyWithAKnownText) {
    for (const std::string& seed : testing::ReceiptSeeds()) {
        SCOPED_TRACE(seed.substr(0, 60));
        std::string error;
        std::optional<ReceiptAndroid> receipt;
        EXPECT_NO_THROW(receipt = ReceiptAndroid::FromStoreReceipt(seed, error));
        // The error text matters only when no receipt came back.
        if (receipt) continue;
        EXPECT_TRUE(error == ReceiptAndroid::kPayloadNotParsed ||
                    error == ReceiptAndroid::kPayloadWithoutJson ||
                    error == ReceiptAndroid::kJsonDataNotParsed)
            << error;
    }
}

}  // namespace
}  // namespace game
