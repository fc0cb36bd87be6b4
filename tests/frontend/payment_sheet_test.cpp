/*
 * Drives the payment sheet's press handling against a sandbox store, stepping a test host so that
 * the store's answers arrive. The fixture goes online, installs the store, connects it and fetches
 * one consumable, stepping the host after the connect and after the fetch. A test then buys,
 * presses at screen points, steps again and reads what the listener recorded. The listener writes
 * from another thread, so the recorded orders are reached under one mutex.
 */
#include "frontend/payment_sheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/device_info.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_store.h"
#include "engine/test_host.h"

namespace frontend {
namespace {

constexpr const char* kGemPack = "gem_600";

// The orders the store told of, from its worker thread.
struct StoreAnswers {
    // Guards both lists: the listener's callbacks append under it while the test's thread reads,
    // so a new reader has to take it too.
    std::mutex mutex;
    std::vector<engine::StoreOrder> paid;
    std::vector<engine::StoreOrder> failed;

    std::size_t Paid() {
        std::lock_guard lock(mutex);
        return paid.size();
    }
    // Hands out a copy made under the lock, so a caller can index the result while the worker goes
    // on appending to the real list.
    std::vector<engine::StoreOrder> Failed() {
        std::lock_guard lock(mutex);
        return failed;
    }
};

class PaymentSheetTest : public ::testing::Test {
protected:
    PaymentSheetTest() {
        // Makes the result independent of the machine's network. The override is static state that
        // outlives the fixture, which is why the destructor clears it.
        engine::DeviceInfo::SetReachabilityOverride(true);
        store_->paymentSheet = true;
        engine::StoreListener listener;
        listener.purchasePending = [this](const engine::StoreOrder& order) {
            std::lock_guard lock(answers_.mutex);
            answers_.paid.push_back(order);
        };
        listener.purchaseConfirmed = [this](const engine::StoreOrder& order) {
            std::lock_guard lock(answers_.mutex);
            answers_.failed.push_back(order);
        };
        store_->SetListener(listener);
        // The installed service and store_ are the same object, so the tests can ask store_
        // directly about a purchase that the sheet code settles through the service.
        engine::OutsideServices::Install(std::shared_ptr<engine::StoreService>(store_));
        store_->Connect({});
        Answer();
        // Asked for only after the connect has had its frames to be answered.
        store_->FetchProducts({{kGemPack, kGemPack, engine::StoreProductKind::Consumable}});
        Answer();
    }
    ~PaymentSheetTest() override { engine::DeviceInfo::SetReachabilityOverride(std::nullopt); }

    // Steps one frame more than the store's delay: with answerFrames at 2 it would run 3 frames,
    // enough for an answer due on the last of them.
    void Answer() { host_.Step(store_->options.answerFrames + 1); }

    engine::TestHost host_;
    std::shared_ptr<engine::SandboxStore> store_ = std::make_shared<engine::SandboxStore>();
    StoreAnswers answers_;
};

// On a 540 x 960 screen the sheet's Cancel spans x 54 to 243 and Buy x 297 to 486, y 54 to 189.
TEST_F(PaymentSheetTest, APurchaseWaitsForTheSheetWhichTakesEveryPressAndPaysOnlyOnBuy) {
    const engine::Vector2 screen{540, 960};
    // The point lies on Buy, yet with no payment waiting the function returns false and leaves the
    // press to the screen below.
    EXPECT_FALSE(PaymentSheetTakesPress({400, 100}, screen, true)) << "no purchase: the screen's own press";

    store_->Purchase(kGemPack);
    Answer();
    ASSERT_TRUE(store_->AwaitingPayment());
    EXPECT_EQ(answers_.Paid(), 0u) << "nothing is paid before the player answers";
    EXPECT_TRUE(PaymentSheetTakesPress({270, 700}, screen, true)) << "above the sheet";
    // With the last argument false the sheet still swallows the press but does not act on it: the
    // payment is still waiting at the check further down.
    EXPECT_TRUE(PaymentSheetTakesPress({400, 100}, screen, false)) << "a press alone on Buy";
    // The second purchase has to be turned away without disturbing the first, whose sheet must
    // still be waiting afterwards.
    store_->Purchase(kGemPack);
    Answer();
    ASSERT_EQ(answers_.Failed().size(), 1u) << "a second purchase while the sheet shows";
    EXPECT_EQ(answers_.Failed()[0].failureReason, engine::StoreFailureReason::UserCancelled);
    ASSERT_TRUE(store_->AwaitingPayment());

    EXPECT_TRUE(PaymentSheetTakesPress({400, 100}, screen, true));
    Answer();
    EXPECT_FALSE(store_->AwaitingPayment());
    EXPECT_EQ(answers_.Paid(), 1u);

    store_->Purchase(kGemPack);
    // No frames are stepped between the purchase and this press, so the sheet has to take presses
    // as soon as Purchase returns.
    EXPECT_TRUE(PaymentSheetTakesPress({100, 100}, screen, true)) << "Cancel";
    Answer();
    EXPECT_FALSE(store_->AwaitingPayment());
    EXPECT_EQ(answers_.Paid(), 1u);
    ASSERT_EQ(answers_.Failed().size(), 2u);
    EXPECT_EQ(answers_.Failed()[1].failureReason, engine::StoreFailureReason::UserCancelled);
}

TEST_F(PaymentSheetTest, AProductTheStoreCannotSellFailsAtOnceWithoutASheet) {
    // This id was not among the products fetched in the constructor.
    store_->Purchase("not_sold");
    Answer();
    EXPECT_FALSE(store_->AwaitingPayment());
    ASSERT_EQ(answers_.Failed().size(), 1u);
    EXPECT_EQ(answers_.Failed()[0].failureReason, engine::StoreFailureReason::ProductUnavailable);
}

}  // namespace
}  // namespace frontend
