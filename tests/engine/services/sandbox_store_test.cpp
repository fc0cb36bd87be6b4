/*
 * Drives the sandbox store through connecting, pricing, buying, confirming and restoring, and
 * checks what it tells its listener. Start brings a store to the state of a running game, and
 * Heard collects the reports that the store makes from its worker while the host is stepped. A
 * bought order is reported as pending and stays so until Confirm, even when the store object is
 * destroyed and another is started. Restarts are therefore played by making a new store with a new
 * Heard under the same host.
 */
#include "engine/services/sandbox_store.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/device_info.h"
#include "engine/test_host.h"

namespace engine {
namespace {

constexpr const char* kGem = "gem_600";
constexpr const char* kNoAds = "no_ads";

// What the store told, gathered from its worker thread.
struct Heard {
    std::mutex mutex;
    std::vector<StoreOrder> pending;
    // Failed purchases land here too, marked by failureReason, so the size is not a count of
    // completed orders.
    std::vector<StoreOrder> confirmed;
    std::vector<StoreProduct> products;
    // One entry for each report, in order, so a list sent after the products stays apart from one
    // sent after a restore. The products field keeps just the latest report.
    std::vector<std::vector<StoreOrder>> fetchedOrders;
    // Starts true, and a single callback on the main thread clears it for good.
    bool offMainThread = true;

    // Call this on the test's thread, since the id taken here is what later calls are compared
    // with. The callbacks capture this object, so it has to outlive the store; the tests declare
    // it before the store for that reason of lifetime. Each callback takes the mutex before note,
    // which writes a shared flag.
    StoreListener Listener() {
        const std::thread::id main = std::this_thread::get_id();
        auto note = [this, main] {
            if (std::this_thread::get_id() == main) offMainThread = false;
        };
        StoreListener listener;
        listener.purchasePending = [this, note](const StoreOrder& o) {
            std::lock_guard lock(mutex);
            note();
            pending.push_back(o);
        };
        listener.purchaseConfirmed = [this, note](const StoreOrder& o) {
            std::lock_guard lock(mutex);
            note();
            confirmed.push_back(o);
        };
        listener.productsFetched = [this, note](const std::vector<StoreProduct>& p) {
            std::lock_guard lock(mutex);
            note();
            products = p;
        };
        listener.purchasesFetched = [this, note](const std::vector<StoreOrder>& o) {
            std::lock_guard lock(mutex);
            note();
            fetchedOrders.push_back(o);
        };
        return listener;
    }
};

class SandboxStoreTest : public ::testing::Test {
protected:
    SandboxStoreTest() { DeviceInfo::SetReachabilityOverride(true); }
    // Clears the override after each test, including one that changed it or stopped early at a
    // failed assertion, so it does not leak into the next.
    ~SandboxStoreTest() override { DeviceInfo::SetReachabilityOverride(std::nullopt); }

    // A store object as at a start of the game: connected, the two products registered.
    std::unique_ptr<SandboxStore> Start(Heard& heard) {
        // The listener is set before Connect because orders left unconfirmed by an earlier store
        // are reported again during this start-up. Products are fetched once the connection has
        // been answered.
        auto store = std::make_unique<SandboxStore>();
        store->SetPrice(kGem, 4.99);
        store->SetListener(heard.Listener());
        std::optional<bool> connected;
        // The callback writes to a local, so the answer has to arrive before this function
        // returns; the step that follows sees to that.
        store->Connect([&connected](bool ok, const std::string&) { connected = ok; });
        host_.Step(store->options.answerFrames + 1);
        EXPECT_EQ(connected, std::optional<bool>(true));
        store->FetchProducts(
            {{kGem, kGem, StoreProductKind::Consumable}, {kNoAds, kNoAds, StoreProductKind::NonConsumable}});
        host_.Step(store->options.answerFrames + 1);
        return store;
    }

    // Unwraps the purchase data from three layers: the receipt is JSON, its "Payload" is a string
    // holding JSON, and the "json" inside that is again such a string. A layer that is malformed
    // or lacks its key makes nlohmann throw, so pass well-formed receipts.
    static nlohmann::json PurchaseData(const std::string& receipt) {
        const nlohmann::json outer = nlohmann::json::parse(receipt);
        const nlohmann::json payload = nlohmann::json::parse(outer.at("Payload").get<std::string>());
        return nlohmann::json::parse(payload.at("json").get<std::string>());
    }

    TestHost host_;
};

TEST_F(SandboxStoreTest, ConnectFailsOfflineOrWithoutBillingAndAnswersOnAWorker) {
    struct Case {
        const char* name;
        bool reachable;
        bool billing;
        bool connects;
    };
    // Either fault alone is enough to refuse the connection, and a refusal is still answered, with
    // false, after the same number of frames.
    for (const Case& row : {Case{"offline", false, true, false}, Case{"no billing", true, false, false},
                            Case{"online", true, true, true}}) {
        SCOPED_TRACE(row.name);
        DeviceInfo::SetReachabilityOverride(row.reachable);
        SandboxStore store;
        store.faults.billingUnavailable = !row.billing;
        std::optional<bool> answer;
        std::thread::id thread;
        store.Connect([&](bool ok, const std::string&) {
            answer = ok;
            thread = std::this_thread::get_id();
        });
        host_.Step(store.options.answerFrames);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, row.connects);
        EXPECT_NE(thread, std::this_thread::get_id());
        EXPECT_EQ(store.IsConnected(), row.connects);
    }
}

TEST_F(SandboxStoreTest, PriceSheetsPerLocale) {
    struct Case {
        const char* locale;
        const char* text;
        const char* code;
        double price;
    };
    // The same 4.99 gives a different number as well as a different format: de-DE keeps the amount
    // and uses a decimal comma, while vi-VN turns it into 25000, with the dot grouping thousands.
    for (const Case& row : {Case{"en-US", "$4.99", "USD", 4.99}, Case{"de-DE", "4,99 \u20ac", "EUR", 4.99},
                            Case{"vi-VN", "\u20ab25.000", "VND", 25000.0}}) {
        SCOPED_TRACE(row.locale);
        auto store = std::make_unique<SandboxStore>();
        store->priceLocale = row.locale;
        store->SetPrice(kGem, 4.99);
        // An empty callback and no listener are enough here, as the test reads the store directly.
        store->Connect({});
        host_.Step(store->options.answerFrames + 1);
        store->FetchProducts({{kGem, kGem, StoreProductKind::Consumable}});
        // No frame is stepped after FetchProducts, so the product list has to be filled by the
        // call itself.
        ASSERT_EQ(store->Products().size(), 1u);
        const StoreProductMetadata metadata = store->Products()[0].metadata;
        EXPECT_EQ(metadata.localizedPriceString, row.text);
        EXPECT_EQ(metadata.isoCurrencyCode, row.code);
        EXPECT_DOUBLE_EQ(metadata.localizedPrice, row.price);
    }
}

TEST_F(SandboxStoreTest, ThreadsAnUnconfirmedOrderComesBackAfterARestartUntilConfirmed) {
    Heard first;
    std::string transactionId;
    {
        std::unique_ptr<SandboxStore> store = Start(first);
        store->Purchase(kGem);
        store->Purchase("not_sold");
        // Scripts the next payment as refused. The first gem purchase has not been reported yet
        // but still succeeds, so its payment was settled when Purchase was called.
        store->paymentAnswers = {false};
        store->Purchase(kGem);
        host_.Step(store->options.answerFrames + 1);
        ASSERT_EQ(first.pending.size(), 1u);
        ASSERT_TRUE(first.pending[0].info);
        transactionId = first.pending[0].info->transactionId;
        EXPECT_EQ(first.pending[0].cart, std::vector<std::string>{kGem});
        EXPECT_TRUE(store->VerifyReceipt(first.pending[0].info->receipt));
        const nlohmann::json data = PurchaseData(first.pending[0].info->receipt);
        EXPECT_EQ(data.at("orderId"), transactionId);
        EXPECT_EQ(data.at("productId"), kGem);
        EXPECT_EQ(data.at("purchaseState"), 0);
        ASSERT_EQ(first.confirmed.size(), 2u);
        EXPECT_EQ(first.confirmed[0].failureReason, StoreFailureReason::ProductUnavailable);
        EXPECT_EQ(first.confirmed[1].failureReason, StoreFailureReason::UserCancelled);
        EXPECT_STREQ(StoreFailureReasonName(first.confirmed[1].failureReason), "UserCancelled");
        EXPECT_TRUE(first.offMainThread);
    }
    Heard second;
    // The first store is gone, so the pending order checked next has come back during Start, under
    // its old transaction id.
    std::unique_ptr<SandboxStore> store = Start(second);
    ASSERT_EQ(second.pending.size(), 1u) << "reported again after the next connection";
    EXPECT_EQ(second.pending[0].info->transactionId, transactionId);
    store->Confirm(transactionId);
    // The repeated Confirm has no effect: one confirmation is reported, not two.
    store->Confirm(transactionId);
    host_.Step(store->options.answerFrames + 1);
    ASSERT_EQ(second.confirmed.size(), 1u);
    EXPECT_EQ(second.confirmed[0].state, StoreOrderState::Confirmed);
    EXPECT_TRUE(store->Pending().empty());

    Heard third;
    Start(third);
    EXPECT_TRUE(third.pending.empty());
}

TEST_F(SandboxStoreTest, FaultsOnRequest) {
    Heard heard;
    std::unique_ptr<SandboxStore> store = Start(heard);
    // Each fault is set for one purchase and cleared before the next, with no frame stepped in
    // between, so a fault has to take hold at Purchase rather than when the order is reported.
    store->faults.reportTwice = true;
    store->Purchase(kGem);
    store->faults = {};
    store->faults.withoutOrderInfo = true;
    store->Purchase(kGem);
    store->faults = {};
    store->faults.badSignature = true;
    store->Purchase(kGem);
    store->faults = {};
    store->faults.receiptProductId = kNoAds;
    store->faults.purchaseState = 1;
    store->Purchase(kGem);
    store->faults = {};
    store->faults.malformedReceipt = true;
    store->Purchase(kGem);
    store->faults = {};
    store->faults.unknownProductId = true;
    store->Purchase(kGem);
    host_.Step(store->options.answerFrames + 1);

    // Six purchases make seven reports: the doubled one fills 0 and 1, followed by the missing
    // info at 2, bad signature at 3, altered data at 4, malformed receipt at 5 and unknown product
    // at 6.
    ASSERT_EQ(heard.pending.size(), 7u);
    EXPECT_EQ(heard.pending[0].info->transactionId, heard.pending[1].info->transactionId);
    EXPECT_FALSE(heard.pending[2].info.has_value());
    EXPECT_FALSE(store->VerifyReceipt(heard.pending[3].info->receipt));
    const nlohmann::json other = PurchaseData(heard.pending[4].info->receipt);
    EXPECT_EQ(other.at("productId"), kNoAds);
    EXPECT_EQ(other.at("purchaseState"), 1);
    // The receipt verifies although it names another product and state 1, so VerifyReceipt does
    // not stand in for comparing those fields with the order.
    EXPECT_TRUE(store->VerifyReceipt(heard.pending[4].info->receipt));
    EXPECT_FALSE(store->VerifyReceipt(heard.pending[5].info->receipt));
    EXPECT_EQ(heard.pending[6].cart, std::vector<std::string>{SandboxStore::kUnknownProductId});

    store->faults.loseConfirmations = true;
    store->Confirm(heard.pending[0].info->transactionId);
    host_.Step(store->options.answerFrames + 1);
    EXPECT_TRUE(heard.confirmed.empty());
    // All six orders are still pending, as the lost confirmation left its order in place. The
    // doubled report counts once here, unlike in the seven heard.
    EXPECT_EQ(store->Pending().size(), 6u);
}

TEST_F(SandboxStoreTest, RestoreAnswersWithTheConfirmedOrdersAndMarksOwnedNonConsumables) {
    Heard heard;
    {
        std::unique_ptr<SandboxStore> store = Start(heard);
        store->Purchase(kNoAds);
        host_.Step(store->options.answerFrames + 1);
        ASSERT_EQ(heard.pending.size(), 1u);
        store->Confirm(heard.pending[0].info->transactionId);
        host_.Step(store->options.answerFrames + 1);
    }
    Heard next;
    std::unique_ptr<SandboxStore> store = Start(next);
    ASSERT_EQ(next.products.size(), 2u);
    // Products come in the order they were fetched, so 0 is the gem and 1 is the confirmed no_ads,
    // whose ownership carried over to this new store.
    EXPECT_FALSE(next.products[0].hasReceipt);
    EXPECT_TRUE(next.products[1].hasReceipt);
    std::optional<bool> restored;
    store->RestoreTransactions([&restored](bool ok, const std::string&) { restored = ok; });
    host_.Step(store->options.answerFrames + 1);
    EXPECT_EQ(restored, std::optional<bool>(true));
    // The callback of RestoreTransactions gives just the result; the orders come through the
    // listener's purchasesFetched, here as entry 1, since Start already caused entry 0.
    ASSERT_EQ(next.fetchedOrders.size(), 2u) << "after the products, then after the restore";
    ASSERT_EQ(next.fetchedOrders[1].size(), 1u);
    EXPECT_EQ(next.fetchedOrders[1][0].cart, std::vector<std::string>{kNoAds});
    EXPECT_EQ(next.fetchedOrders[1][0].state, StoreOrderState::Confirmed);
}

}  // namespace
}  // namespace engine
