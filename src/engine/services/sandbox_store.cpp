// Index: failure reason names; price and grouping helpers; loading and saving store_sandbox.json; receipts
// and their signature; connect, fetch, purchase, confirm, restore; reporting pending orders.
#include "engine/services/sandbox_store.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/net/network_reachability.h"
#include "engine/platform/guid.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/sha256.h"
#include "engine/services/sandbox_delivery.h"

namespace engine {

const char* StoreFailureReasonName(StoreFailureReason reason) {
    // There is no default case, so compilers that check switches can point out an enumerator added
    // later; a value outside the list ends as Unknown.
    switch (reason) {
        case StoreFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case StoreFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case StoreFailureReason::UserCancelled:
            return "UserCancelled";
        case StoreFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case StoreFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case StoreFailureReason::Unknown:
            break;
    }
    return "Unknown";
}

namespace {

constexpr const char* kSandboxKeyVariable = "OSTIV_STORE_SANDBOX_KEY";
constexpr const char* kUserSettingsFile = "settings.json";
// MakeReceipt adds 1000 for each order number, so order 1 gets 1700000001000 and later orders get
// later times.
constexpr int64_t kFirstPurchaseTime = 1700000000000;

std::string TwoDecimals(double value, char separator) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string out = text;
    for (char& c : out)
        if (c == '.') c = separator;
    return out;
}

// Thousands grouped with full stops, no decimals.
std::string GroupedDong(int64_t amount) {
    std::string digits = std::to_string(amount);
    // Works from the right so that earlier positions stay valid: 1234567 becomes 1234.567 at
    // position 4 and 1.234.567 at position 1. Three digits or fewer start at 0 or below and stay
    // as they are.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ".");
    return digits;
}

}  // namespace

SandboxStore::SandboxStore() {
    // The general default is the main thread. With this setting the listener and the done
    // callbacks run on a worker thread unless options.delivery is changed.
    options.delivery = SandboxDelivery::WorkerThread;
}

void SandboxStore::SetPrice(const std::string& productId, double usd) {
    prices_[productId] = usd;
}

void SandboxStore::SetListener(StoreListener listener) {
    std::lock_guard lock(state_->mutex);
    state_->listener = std::move(listener);
}

bool SandboxStore::IsConnected() const {
    std::lock_guard lock(state_->mutex);
    return state_->connected;
}

// The environment variable wins over the settings file. A missing file, a parse failure or a value
// that is not a string all count as no key set.
std::string SandboxStore::KeyFromSettings() const {
    if (const char* value = std::getenv(kSandboxKeyVariable); value != nullptr && *value != '\0')
        return value;
    if (!PersistentFiles::Exists(kUserSettingsFile)) return {};
    const std::optional<std::string> text = PersistentFiles::ReadText(kUserSettingsFile);
    if (!text) return {};
    // With exceptions turned off, a parse failure gives a discarded value, which the object check
    // below turns away.
    const nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
    if (!file.is_object()) return {};
    const auto found = file.find(kKeySetting);
    return found != file.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

void SandboxStore::Load() {
    if (state_->loaded) return;
    // Set first, so the file is read once, even when that fails. Later calls to Connect keep the
    // orders in memory.
    state_->loaded = true;
    const std::optional<std::string> text =
        PersistentFiles::Exists(kStateFile) ? PersistentFiles::ReadText(kStateFile) : std::nullopt;
    if (text) {
        const nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
        try {
            if (!file.is_object()) throw std::runtime_error("not a JSON object");
            state_->key = file.value("key", std::string{});
            // A missing nextOrder falls back to 1, but one of the wrong type throws and sends the
            // whole file to the handler below.
            state_->nextOrder = file.value("nextOrder", 1);
            for (const nlohmann::json& entry : file.at("orders")) {
                SavedOrder order;
                order.productId = entry.at("productId").get<std::string>();
                order.transactionId = entry.at("transactionId").get<std::string>();
                order.receipt = entry.at("receipt").get<std::string>();
                order.hasInfo = entry.at("hasInfo").get<bool>();
                order.confirmed = entry.at("confirmed").get<bool>();
                state_->orders.push_back(std::move(order));
            }
        } catch (const std::exception& error) {
            // Kept for a look: the orders in it are not reported.
            Log::Error(
                "The sandbox store's {} cannot be read ({}); it is set aside and the store starts empty",
                kStateFile, error.what());
            // Moved away so that the next Save does not write over it. Orders read before the bad
            // entry are dropped as well, and numbering starts again at 1.
            PersistentFiles::Move(kStateFile, std::string(kStateFile) + ".unreadable", true);
            state_->orders.clear();
            state_->nextOrder = 1;
        }
    }
    // The key from the settings comes first, then the saved one, then a new GUID. Receipts signed
    // under another key no longer pass VerifyReceipt, so a generated key has to be saved along
    // with its orders.
    const std::string setting = KeyFromSettings();
    if (!setting.empty()) {
        state_->key = setting;
    } else if (state_->key.empty()) {
        state_->key = Guid::NewGuid().ToStringN();
    }
}

// Takes no lock of its own: Pay and Confirm call it with the state mutex held, so the order list
// cannot change while it is written.
void SandboxStore::Save() const {
    nlohmann::json file;
    // A key from the settings stays there only.
    file["key"] = KeyFromSettings().empty() ? state_->key : std::string{};
    file["nextOrder"] = state_->nextOrder;
    file["orders"] = nlohmann::json::array();
    for (const SavedOrder& order : state_->orders) {
        file["orders"].push_back({{"productId", order.productId},
                                  {"transactionId", order.transactionId},
                                  {"receipt", order.receipt},
                                  {"hasInfo", order.hasInfo},
                                  {"confirmed", order.confirmed}});
    }
    if (!PersistentFiles::WriteTextAtomic(kStateFile, file.dump()))
        Log::Error("The sandbox store could not write its {}", kStateFile);
}

std::string SandboxStore::Sign(const std::string& purchaseData) const {
    // The signature covers the exact bytes of the purchase data, so the data must travel as the
    // same string and not be parsed and written again on the way.
    return Sha256HexOf(state_->key + purchaseData);
}

std::string SandboxStore::MakeReceipt(const std::string& productId, const std::string& transactionId,
                                      int order) const {
    // The outer object is cut off as well, so VerifyReceipt already fails at its first parse.
    if (faults.malformedReceipt) return "{\"Store\":\"GooglePlay\",\"Payload\":\"{not json";
    // Builds three layers: the purchase data becomes a string inside the payload, and the payload
    // a string inside the receipt. A reader has to parse once for each layer.
    const nlohmann::ordered_json data = {
        {"orderId", transactionId},
        {"packageName", packageName},
        {"productId", faults.receiptProductId.empty() ? productId : faults.receiptProductId},
        {"purchaseTime", kFirstPurchaseTime + int64_t{order} * 1000},
        {"purchaseState", faults.purchaseState},
        {"purchaseToken", "token-" + transactionId},
    };
    const std::string json = data.dump();
    std::string signature = Sign(json);
    // Changes one hex digit after signing, so the signature keeps its length and form but no
    // longer matches the data.
    if (faults.badSignature) signature[0] = signature[0] == '0' ? '1' : '0';
    const nlohmann::ordered_json payload = {{"json", json}, {"signature", signature}};
    const nlohmann::ordered_json receipt = {
        {"Store", "GooglePlay"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}};
    return receipt.dump();
}

// Unpacks the layers MakeReceipt builds and compares the signature alone; the product, the
// purchase state and the time inside are not looked at. Malformed input gives false without
// throwing.
bool SandboxStore::VerifyReceipt(const std::string& receipt) const {
    const nlohmann::json outer = nlohmann::json::parse(receipt, nullptr, false);
    // The order of the tests matters: operator[] on a const object needs the key to exist, so
    // contains has to come first.
    if (!outer.is_object() || !outer.contains("Payload") || !outer["Payload"].is_string()) return false;
    const nlohmann::json payload = nlohmann::json::parse(outer["Payload"].get<std::string>(), nullptr, false);
    if (!payload.is_object() || !payload.contains("json") || !payload.contains("signature") ||
        !payload["json"].is_string() || !payload["signature"].is_string())
        return false;
    std::lock_guard lock(state_->mutex);
    // Until Load has chosen a key, no receipt verifies.
    if (state_->key.empty()) return false;
    return payload["signature"].get<std::string>() == Sign(payload["json"].get<std::string>());
}

// Reads the saved orders, so the caller holds the state mutex, as FetchProducts and Purchase do.
StoreProduct SandboxStore::Priced(const StoreProductDefinition& definition) const {
    const auto found = prices_.find(definition.id);
    // A product without a set price costs 0.99.
    const double usd = found == prices_.end() ? 0.99 : found->second;
    StoreProduct product;
    product.definition = definition;
    if (priceLocale == "vi-VN") {
        // Rounds to whole thousands, at 5000 dong to the dollar: 0.99 gives 4.95, rounded to 5, so
        // 5000 shown as 5.000; 4.99 gives 24.95, so 25000.
        const int64_t dong = std::llround(usd * 5.0) * 1000;
        product.metadata = {"\u20ab" + GroupedDong(dong), "VND", static_cast<double>(dong)};
    } else if (priceLocale == "de-DE") {
        product.metadata = {TwoDecimals(usd, ',') + " \u20ac", "EUR", usd};
    } else {
        product.metadata = {"$" + TwoDecimals(usd, '.'), "USD", usd};
    }
    // Ownership is shown for non-consumables alone, and a pending order does not count until it is
    // confirmed.
    if (definition.type == StoreProductKind::NonConsumable) {
        for (const SavedOrder& order : state_->orders)
            if (order.productId == definition.id && order.confirmed) product.hasReceipt = true;
    }
    return product;
}

StoreOrder SandboxStore::ToOrder(const SavedOrder& saved) {
    StoreOrder order;
    order.state = saved.confirmed ? StoreOrderState::Confirmed : StoreOrderState::Pending;
    order.cart = {saved.productId};
    // Without info the order carries neither receipt nor transaction id, which is how
    // faults.withoutOrderInfo reaches the listener.
    if (saved.hasInfo) order.info = StoreOrderInfo{saved.receipt, saved.transactionId};
    return order;
}

void SandboxStore::ReportPendingOrders(std::vector<StoreOrder> orders) {
    // With reportTwice, orders A and B arrive as A, A, B, B.
    const int times = faults.reportTwice ? 2 : 1;
    DeliverLater(
        options,
        [state = state_, orders = std::move(orders), times] {
            std::function<void(const StoreOrder&)> pending;
            {
                std::lock_guard lock(state->mutex);
                // The listener is looked up at delivery, so one set after the request still gets
                // the answer. It is copied out and called without the lock, because it may call
                // Confirm, which takes the same mutex.
                pending = state->listener.purchasePending;
            }
            if (!pending) return;
            for (const StoreOrder& order : orders)
                for (int i = 0; i < times; ++i) pending(order);
        },
        "store pending");
}

// Loads the saved state, then tests network, billing and the scripted outcome in that order; an
// earlier failure leaves the scripted outcomes unconsumed.
void SandboxStore::Connect(Done done) {
    Load();
    std::string error;
    if (!NetworkReachability::IsReachable()) {
        error = "no network";
    } else if (faults.billingUnavailable) {
        error = "billing unavailable";
    } else if (options.NextRequestFails("store connect")) {
        error = options.failureMessage;
    }
    {
        std::lock_guard lock(state_->mutex);
        // A failed attempt does not undo an earlier connection.
        state_->connected = state_->connected || error.empty();
    }
    DeliverLater(
        options,
        [error, done = std::move(done)] {
            if (done) done(error.empty(), error);
        },
        "store connect");
    // Orders paid but not confirmed, also those from an earlier launch, are reported again after
    // each successful connect until Confirm settles them.
    if (error.empty()) ReportPending();
}

void SandboxStore::FetchProducts(std::vector<StoreProductDefinition> definitions) {
    std::vector<StoreProduct> fetched;
    std::vector<StoreOrder> orders;
    {
        std::lock_guard lock(state_->mutex);
        // Without a connection the call ends here and the listener hears nothing.
        if (!state_->connected) return;
        for (StoreProductDefinition& definition : definitions) {
            if (definition.id.empty()) continue;
            // Registration is what makes a product purchasable: Pay refuses an id that is not
            // here. Entries add up over several fetches, while the list behind Products is
            // replaced by the latest one.
            state_->registered[definition.id] = definition;
            fetched.push_back(Priced(definition));
        }
        state_->fetched = fetched;
        // Pending orders are left out, as they reach the listener through ReportPending.
        for (const SavedOrder& order : state_->orders)
            if (order.confirmed) orders.push_back(ToOrder(order));
    }
    DeliverLater(
        options,
        [state = state_, fetched = std::move(fetched), orders = std::move(orders)] {
            StoreListener listener;
            {
                std::lock_guard lock(state->mutex);
                // One copy serves both callbacks, so products and purchases go to the same
                // listener even if it is replaced in between.
                listener = state->listener;
            }
            if (listener.productsFetched) listener.productsFetched(fetched);
            if (listener.purchasesFetched) listener.purchasesFetched(orders);
        },
        "store products");
}

std::vector<StoreProduct> SandboxStore::Products() const {
    std::lock_guard lock(state_->mutex);
    return state_->fetched;
}

void SandboxStore::Purchase(const std::string& productId) {
    bool cancelled = false;
    {
        std::lock_guard lock(state_->mutex);
        const auto registered = state_->registered.find(productId);
        // The sheet opens just for a purchase that could go through. Otherwise Pay runs at once
        // and reports why it failed.
        if (paymentSheet && state_->connected && registered != state_->registered.end()) {
            // One purchase can wait at a time: a second one is answered as cancelled, and the
            // first keeps waiting for AnswerPayment.
            if (state_->awaitingPayment) {
                cancelled = true;
            } else {
                state_->awaitingPayment = Priced(registered->second);
                return;
            }
        }
    }
    // Called after the lock is released, since Pay takes the same mutex.
    Pay(productId, cancelled ? std::optional<bool>(false) : std::nullopt);
}

std::optional<StoreProduct> SandboxStore::AwaitingPayment() const {
    std::lock_guard lock(state_->mutex);
    return state_->awaitingPayment;
}

void SandboxStore::AnswerPayment(bool buy) {
    std::optional<StoreProduct> awaiting;
    {
        std::lock_guard lock(state_->mutex);
        // The swap empties the waiting slot, so a second answer finds nothing and does not pay
        // twice.
        awaiting.swap(state_->awaitingPayment);
    }
    if (awaiting) Pay(awaiting->definition.id, buy);
}

// Settles a purchase. A paid one is saved and reported as pending, to be finished by Confirm; a
// failed one is not saved and goes to the purchaseConfirmed callback with the state Failed.
void SandboxStore::Pay(const std::string& productId, std::optional<bool> answer) {
    StoreOrder order;
    order.cart = {productId};
    bool paid = false;
    {
        std::lock_guard lock(state_->mutex);
        if (!answer) {
            // No answer given means the next scripted one, or a yes when none is left. It is used
            // up even if the purchase then fails for another reason.
            answer = paymentAnswers.empty() || paymentAnswers.front();
            if (!paymentAnswers.empty()) paymentAnswers.pop_front();
        }
        const bool buy = *answer;
        // The first reason that fits wins: a cancelled purchase of an unregistered product is
        // reported as ProductUnavailable.
        if (!state_->connected) {
            order.failureReason = StoreFailureReason::PurchasingUnavailable;
        } else if (!state_->registered.contains(productId)) {
            order.failureReason = StoreFailureReason::ProductUnavailable;
        } else if (!buy) {
            order.failureReason = StoreFailureReason::UserCancelled;
        } else if (failPurchases || options.fail) {
            order.failureReason = StoreFailureReason::PaymentDeclined;
        } else {
            paid = true;
            const int number = state_->nextOrder++;
            SavedOrder saved;
            // The receipt below is still made for the real product, so with this fault the order
            // and its receipt name different products.
            saved.productId = faults.unknownProductId ? kUnknownProductId : productId;
            saved.transactionId = "sandbox_" + std::to_string(number);
            saved.receipt = MakeReceipt(productId, saved.transactionId, number);
            saved.hasInfo = !faults.withoutOrderInfo;
            state_->orders.push_back(saved);
            // Saved before it is reported, so a paid order outlasts a restart that comes before
            // its confirmation.
            Save();
            order = ToOrder(saved);
        }
    }
    if (paid) {
        ReportPendingOrders({order});
        return;
    }
    order.state = StoreOrderState::Failed;
    DeliverLater(
        options,
        [state = state_, order] {
            std::function<void(const StoreOrder&)> confirmed;
            {
                std::lock_guard lock(state->mutex);
                confirmed = state->listener.purchaseConfirmed;
            }
            if (confirmed) confirmed(order);
        },
        "store purchase");
}

void SandboxStore::Confirm(const std::string& transactionId) {
    std::optional<StoreOrder> confirmedOrder;
    {
        std::lock_guard lock(state_->mutex);
        // The order stays pending, so the next successful connect reports it again.
        if (faults.loseConfirmations) {
            Log::Info("sandbox store: the confirmation of {} is lost", transactionId);
            return;
        }
        for (SavedOrder& order : state_->orders) {
            if (order.transactionId != transactionId || order.confirmed) continue;
            order.confirmed = true;
            confirmedOrder = ToOrder(order);
            break;
        }
        // An unknown or already confirmed transaction gets no callback, so confirming twice is
        // reported once.
        if (!confirmedOrder) return;
        Save();
    }
    DeliverLater(
        options,
        [state = state_, order = *confirmedOrder] {
            std::function<void(const StoreOrder&)> confirmed;
            {
                std::lock_guard lock(state->mutex);
                confirmed = state->listener.purchaseConfirmed;
            }
            if (confirmed) confirmed(order);
        },
        "store confirm");
}

void SandboxStore::RestoreTransactions(Done done) {
    std::string error;
    std::vector<StoreOrder> orders;
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->connected) error = "store not connected";
    }
    // The network and scripted outcome checks run between two short locks, and an outcome is
    // consumed just when the store is connected and reachable.
    if (error.empty() && !NetworkReachability::IsReachable()) error = "no network";
    if (error.empty() && options.NextRequestFails("store restore")) error = options.failureMessage;
    if (error.empty()) {
        std::lock_guard lock(state_->mutex);
        for (const SavedOrder& order : state_->orders)
            if (order.confirmed) orders.push_back(ToOrder(order));
    }
    DeliverLater(
        options,
        [state = state_, error, orders = std::move(orders), done = std::move(done)] {
            // done comes first, and purchasesFetched follows on success alone, even with an empty
            // list.
            if (done) done(error.empty(), error);
            if (!error.empty()) return;
            std::function<void(const std::vector<StoreOrder>&)> fetched;
            {
                std::lock_guard lock(state->mutex);
                fetched = state->listener.purchasesFetched;
            }
            if (fetched) fetched(orders);
        },
        "store restore");
}

void SandboxStore::ReportPending() {
    std::vector<StoreOrder> orders = Pending();
    if (!orders.empty()) ReportPendingOrders(std::move(orders));
}

std::vector<StoreOrder> SandboxStore::Pending() const {
    std::lock_guard lock(state_->mutex);
    std::vector<StoreOrder> pending;
    for (const SavedOrder& order : state_->orders)
        if (!order.confirmed) pending.push_back(ToOrder(order));
    return pending;
}

}  // namespace engine
