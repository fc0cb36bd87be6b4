/*
 * Turns untrusted receipt text into typed purchase data, reporting failure through empty results
 * instead of parser exceptions. Receipts are nested JSON texts: FromStoreReceipt opens the outer
 * object, Parse repairs and opens the payload inside it, and ParseJsonData reads the purchase
 * members from the payload's own "json" text. These steps share ParseReceiptObject, which applies
 * the size and depth limits at each level. Receipt and PurchaseTrackingInfo offer a looser
 * reading, where a missing member is simply none.
 */
#include "services/receipt_android.h"

#include <exception>
#include <limits>

#include <nlohmann/json.hpp>

namespace game {
namespace {

// A receipt nests two or three levels; deeper texts are refused while they are read.
constexpr int kMaxReceiptDepth = 16;

// Not derived from std::exception, so it needs its own catch clause below.
struct ReceiptTooDeep {};

// The text as a JSON object, or none: too long, too deep, not JSON or not an object. Never throws.
std::optional<nlohmann::json> ParseReceiptObject(std::string_view text) {
    // The length is checked first, so an oversized text costs no parsing.
    if (text.size() > ReceiptAndroid::kMaxPayloadBytes) return std::nullopt;
    const nlohmann::json::parser_callback_t depthGuard = [](int depth, nlohmann::json::parse_event_t event,
                                                            nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // The outermost object opens at depth 0, so 16 nested levels are accepted and the 17th is
        // refused. Throwing ends the parse at once; returning false would only discard that value
        // and read on.
        if (opens && depth >= kMaxReceiptDepth) throw ReceiptTooDeep{};
        return true;
    };
    try {
        nlohmann::json json = nlohmann::json::parse(text, depthGuard);
        if (!json.is_object()) return std::nullopt;
        return json;
    } catch (const ReceiptTooDeep&) {
        return std::nullopt;
    } catch (const std::exception&) {
        // Not JSON (or out of memory reading it): the receipt is taken as unreadable.
        return std::nullopt;
    }
}

// A member's text: a string as it stands, any other value as its JSON; none when absent or null.
std::optional<std::string> MemberText(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    // Writing other values back as JSON lets a payload or "json" member given as an object, not as
    // quoted text, be parsed again by the next step. A number 5 becomes the text 5.
    return found->dump();
}

// False means a wrong type. An absent or null member is accepted and leaves `into` at its default.
bool ReadText(const nlohmann::json& object, const char* name, std::string& into) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return true;
    if (!found->is_string()) return false;
    into = found->get<std::string>();
    return true;
}

template <typename Integer>
bool ReadInteger(const nlohmann::json& object, const char* name, Integer& into) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return true;
    // Unsigned values come first because is_number_integer also accepts them, and one above the
    // int64_t range would not survive the signed read below. For an int32_t member, 3000000000
    // exceeds 2147483647 and is refused, not wrapped.
    if (found->is_number_unsigned()) {
        const auto value = found->get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<Integer>::max())) return false;
        into = static_cast<Integer>(value);
        return true;
    }
    // Fractions and numbers in quotes are refused too: 1.0 is not an integer to the parser.
    if (!found->is_number_integer()) return false;
    const auto value = found->get<int64_t>();
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
        return false;
    into = static_cast<Integer>(value);
    return true;
}

std::optional<ReceiptAndroidJsonData> ParseJsonData(std::string_view text) {
    const std::optional<nlohmann::json> object = ParseReceiptObject(text);
    if (!object) return std::nullopt;
    ReceiptAndroidJsonData data;
    const bool read = ReadText(*object, "orderId", data.orderId) &&
                      ReadText(*object, "packageName", data.packageName) &&
                      ReadText(*object, "productId", data.productId) &&
                      ReadInteger(*object, "purchaseTime", data.purchaseTime) &&
                      ReadInteger(*object, "purchaseState", data.purchaseState) &&
                      ReadText(*object, "purchaseToken", data.purchaseToken);
    // One member of the wrong type refuses the whole record, so callers never see a partly filled
    // one.
    if (!read) return std::nullopt;
    return data;
}

}  // namespace

std::string ReceiptAndroid::RepairEscapes(std::string_view payload) {
    static constexpr std::string_view kEscaped = "\"\\/bfnrtu";
    std::string repaired;
    // Repairing only drops characters, so the result never outgrows this reservation.
    repaired.reserve(payload.size());
    for (std::size_t i = 0; i < payload.size(); ++i) {
        if (payload[i] != '\\') {
            repaired += payload[i];
            continue;
        }
        // A known escape is kept whole, so the backslash it escapes is not read again.
        if (i + 1 < payload.size() && kEscaped.find(payload[i + 1]) != std::string_view::npos) {
            repaired += payload[i];
            repaired += payload[++i];
        }
    }
    return repaired;
}

std::optional<ReceiptAndroid> ReceiptAndroid::Parse(std::string_view payload, std::string& error) {
    // The repaired text is a temporary that lives until this statement ends, which is enough
    // because the parsed object owns its strings.
    const std::optional<nlohmann::json> object = ParseReceiptObject(RepairEscapes(payload));
    if (!object) {
        error = kPayloadNotParsed;
        return std::nullopt;
    }
    std::optional<std::string> json = MemberText(*object, "json");
    if (!json) {
        error = kPayloadWithoutJson;
        return std::nullopt;
    }
    std::optional<ReceiptAndroidJsonData> data = ParseJsonData(*json);
    if (!data) {
        error = kJsonDataNotParsed;
        return std::nullopt;
    }
    error.clear();
    // The text is moved only now, since ParseJsonData had to read it first.
    return ReceiptAndroid{std::move(*json), std::move(*data)};
}

std::optional<ReceiptAndroid> ReceiptAndroid::FromStoreReceipt(std::string_view receipt, std::string& error) {
    if (receipt.empty()) {
        error = kPayloadNotParsed;
        return std::nullopt;
    }
    const std::optional<Receipt> outer = Receipt::TryParse(receipt);
    if (!outer) {
        error = kPayloadNotParsed;
        return std::nullopt;
    }
    // The outer parse has already removed one level of escaping from Payload. Without that member,
    // the receipt itself is read as the payload.
    return outer->Payload ? Parse(*outer->Payload, error) : Parse(receipt, error);
}

// Each member is optional by itself: a missing signature does not hide the purchase text. The
// payload is read as it stands, without RepairEscapes.
PayloadAndroid Receipt::GetPayloadAndroid() const {
    if (!Payload) return {};
    const std::optional<nlohmann::json> object = ParseReceiptObject(*Payload);
    if (!object) return {};
    return PayloadAndroid{MemberText(*object, "json"), MemberText(*object, "signature")};
}

std::optional<Receipt> Receipt::TryParse(std::string_view text) {
    const std::optional<nlohmann::json> object = ParseReceiptObject(text);
    if (!object) return std::nullopt;
    // Any JSON object gives a Receipt, even one with none of these members; a numeric
    // TransactionID is kept as its digits.
    return Receipt{MemberText(*object, "Store"), MemberText(*object, "TransactionID"),
                   MemberText(*object, "Payload")};
}

game::Receipt PurchaseTrackingInfo::GetReceipt() const {
    // An unreadable text and an object without the three members look the same here; TryParse
    // tells them apart.
    return Receipt::TryParse(ReceiptRaw).value_or(game::Receipt{});
}

}  // namespace game
