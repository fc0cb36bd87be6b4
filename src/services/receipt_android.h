#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The purchase data of an Android store receipt; member names as the store writes them.
struct ReceiptAndroidJsonData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    int64_t purchaseTime = 0;
    int32_t purchaseState = 0;
    std::string purchaseToken;
};

// An Android store payload read: the purchase data's text and its members.
//
// A receipt is outside data: reading one bounds its size and nesting, never throws, and its failures name
// no part of it, so they may be logged. The receipt itself and its token go to a log only through
// engine::Redact.
class ReceiptAndroid {
public:
    static constexpr const char* kPayloadNotParsed = "Invalid receipt payload: deserialization returned null";
    static constexpr const char* kPayloadWithoutJson = "Invalid receipt payload: missing 'json' field";
    static constexpr const char* kJsonDataNotParsed = "Invalid receipt JSON data";
    // Longer texts are refused unread; a store receipt is a few kilobytes.
    static constexpr std::size_t kMaxPayloadBytes = 64 * 1024;

    std::string json;
    ReceiptAndroidJsonData JsonData;

    // The payload read after repairing escapes JSON does not know (a backslash before any character but
    // one of "\/bfnrtu is dropped, the character kept). None, with one of the texts above in `error`,
    // when it cannot be read.
    static std::optional<ReceiptAndroid> Parse(std::string_view payload, std::string& error);
    // A receipt as the purchase service delivers it: its "Payload" member when it has one, else the whole
    // receipt, read as above. None for an empty receipt or one that is not a JSON object.
    static std::optional<ReceiptAndroid> FromStoreReceipt(std::string_view receipt, std::string& error);

    // The payload with its unknown escapes repaired.
    static std::string RepairEscapes(std::string_view payload);
};

// The purchase service's Android payload: the purchase data's text and its signature.
struct PayloadAndroid {
    std::optional<std::string> Json;
    std::optional<std::string> Signature;
};

// The purchase service's receipt: the store, the transaction id and the store's payload text.
struct Receipt {
    std::optional<std::string> Store;
    std::optional<std::string> TransactionID;
    std::optional<std::string> Payload;

    // `Payload` read as an Android payload; empty when it cannot be.
    PayloadAndroid GetPayloadAndroid() const;
    // None when the text is not a JSON object (or is too long or deep to read).
    static std::optional<Receipt> TryParse(std::string_view text);
};

// One purchase as a report takes it.
struct PurchaseTrackingInfo {
    std::string TransactionId;
    std::string ProductId;
    double Price = 0;
    std::string Currency;
    std::string ReceiptRaw;

    // `ReceiptRaw` read as a receipt; empty when it cannot be.
    game::Receipt GetReceipt() const;
};

}  // namespace game
