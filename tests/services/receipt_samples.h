#pragma once

#include <string>
#include <vector>

namespace game::testing {

// A store receipt as the purchase service delivers it, the Android payload inside its "Payload" member.
inline const std::string kPayloadReceipt =
    R"({"Store":"GooglePlay","TransactionID":"GPA.1","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"GPA.1)"
    R"(\\\",\\\"packageName\\\":\\\"com.brackwell.ostiv\\\",\\\"productId\\\":\\\"com.brackwell.ostiv.gem.1)"
    R"(\\\",\\\"purchaseTime\\\":1767225600000,\\\"purchaseState\\\":0,\\\"purchaseToken\\\":\\\"tok-1\\\"}\")"
    R"(,\"signature\":\"c2ln\"}"})";
// The Android payload alone.
inline const std::string kBareReceipt =
    R"({"json":"{\"orderId\":\"GPA.2\",\"productId\":\"com.brackwell.ostiv.gem.2\",\"purchaseToken\":\"tok-2\"}"})";
// A payload whose purchase data holds escapes JSON does not know (\' and \x).
inline const std::string kBadEscapeReceipt =
    R"({"Payload":"{\"json\":\"{\\\"orderId\\\":\\\"GPA.3\\\",\\\"packageName\\\":\\\"it\\'s\\\",)"
    R"(\\\"productId\\\":\\\"x\\x\\\"}\"}"})";

// The fuzzer's seeds: the receipts above, and payloads that stop at each step of the reading.
inline std::vector<std::string> ReceiptSeeds() {
    return {kPayloadReceipt,
            kBareReceipt,
            kBadEscapeReceipt,
            R"({"Payload":"not json"})",
            R"({"Payload":"{\"signature\":\"c2ln\"}"})",
            R"({"json":"[1,2]"})",
            R"({"json":"{\"purchaseTime\":\"soon\"}"})",
            R"({"json":"{\"purchaseState\":99999999999}"})",
            R"({"json":{"orderId":"GPA.4"}})",
            std::string(2000, '[') + std::string(2000, ']'),
            R"({"json":"\)",
            ""};
}

}  // namespace game::testing
