// The input is a store receipt as the purchase service delivers it. Reading it must never throw or crash,
// however long, deep or malformed; a failure names one of the known texts; repairing escapes twice changes
// nothing more.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/receipt_android.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using game::ReceiptAndroid;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto receipt = ReceiptAndroid::FromStoreReceipt(text, error);
    if (!receipt && error != ReceiptAndroid::kPayloadNotParsed &&
        error != ReceiptAndroid::kPayloadWithoutJson && error != ReceiptAndroid::kJsonDataNotParsed)
        __builtin_trap();
    const auto direct = ReceiptAndroid::Parse(text, error);
    (void)direct;
    const std::string repaired = ReceiptAndroid::RepairEscapes(text);
    if (ReceiptAndroid::RepairEscapes(repaired) != repaired) __builtin_trap();
    const auto outer = game::Receipt::TryParse(text);
    if (outer) (void)outer->GetPayloadAndroid();
    return 0;
}
