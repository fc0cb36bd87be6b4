/*
 * Checks how a purchase is named and where its report goes: attribution, analytics events and the
 * analytics SDK. The catalogue tests need no setup, while the others use a fixture that starts all
 * three sinks and captures what each receives. A sample purchase passes through the success or
 * failure call of UserBehaviorTracker, and the captured texts are compared whole, so a missing,
 * extra or reordered field fails. The prices, currencies and ids in the sample differ on purpose
 * between fields, which shows which one each sink reports. The last test also makes sure that
 * receipts and order ids stay out of the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics_sdk/tallybin_manager.h"
#include "analytics_sdk/tallybin_offline_sdk.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/services/sandbox_attribution.h"
#include "services/attribution_manager.h"
#include "services/iap_tracking_catalog.h"
#include "services/receipt_samples.h"
#include "services/services_fixture.h"
#include "services/user_behavior_tracker.h"
#include "support/analytics_ready.h"

namespace game {
namespace {

// A catalogue name wins over the fallback: "iap_removeads" is passed but "Remove Ads" comes back.
// Stage packs are numbered one above their stage, so pack 2 is "Stage 1 Offer" and pack 13 is
// "Stage 12 Offer", while pack 1 is not in the catalogue. A product can also have a name and no
// category, as the stage fund has.
TEST(IAPTrackingCatalogTest, NamesAndCategoriesWithTheContentNameOrTheIdOutsideIt) {
    struct Case {
        std::string productId;
        std::string fallback;
        std::string name;
        std::optional<std::string> category;
    };
    const std::vector<Case> cases = {
        {"com.brackwell.ostiv.ads.1", "iap_removeads", "Remove Ads", "Bundle"},
        {"com.brackwell.ostiv.stage.pack.2", "", "Stage 1 Offer", "Bundle"},
        {"com.brackwell.ostiv.stage.pack.13", "", "Stage 12 Offer", "Bundle"},
        {"com.brackwell.ostiv.piggybank.1", "", "Piggy Bank Energy", "Energy"},
        {"com.brackwell.ostiv.gem.4", "", "12000 Gems", "Gem"},
        {"com.brackwell.ostiv.pet.card", "", "Pet Card", "Premium Card"},
        {"com.brackwell.ostiv.growth.fund.stage.1", "", "Stage Fund", std::nullopt},
        // Outside the catalogue: the content's name, else the id itself.
        {"com.brackwell.ostiv.stage.pack.1", "iap_stage_offer", "iap_stage_offer", std::nullopt},
        {"com.brackwell.ostiv.gold.1", "", "com.brackwell.ostiv.gold.1", std::nullopt},
        {"", "", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.productId);
        EXPECT_EQ(IAPTrackingCatalog::GetProductName(c.productId, c.fallback), c.name);
        EXPECT_EQ(IAPTrackingCatalog::GetCategory(c.productId), c.category);
    }
    // Filled beforehand to prove that a failed lookup clears both fields, so a caller that reuses
    // an entry cannot report the previous product's name.
    IAPTrackingCatalog::Entry entry{"stale", "stale"};
    EXPECT_FALSE(IAPTrackingCatalog::TryGet("com.brackwell.ostiv.gold.1", entry));
    EXPECT_EQ(entry.ProductName, "");
    EXPECT_EQ(entry.Category, std::nullopt);
}

TEST(IAPTrackingCatalogTest, WarnsOfEachContentProductItLacksWithTheNameItsPurchasesReport) {
    auto product = [](const std::string& productId, const std::string& name) {
        IAPProduct entry;
        entry.ProductID = productId;
        entry.Name = name;
        return entry;
    };
    // The first product is in the catalogue and gives no warning. The second reports its content
    // name; the third has an empty name, so its warning shows the product id, the same fallback
    // that GetProductName uses. Warnings keep the order of the products.
    EXPECT_EQ(IAPTrackingCatalog::ContentWarnings({product("com.brackwell.ostiv.gem.1", "iap_gem_1"),
                                                   product("com.brackwell.ostiv.gold.1", "iap_gold_1"),
                                                   product("com.brackwell.ostiv.gold.2", "")}),
              (std::vector<std::string>{
                  "product com.brackwell.ostiv.gold.1 is not in the tracking catalogue; its purchases report "
                  "\"iap_gold_1\"",
                  "product com.brackwell.ostiv.gold.2 is not in the tracking catalogue; its purchases report "
                  "\"com.brackwell.ostiv.gold.2\""}));
}

class IAPTrackingTest : public testing::ServicesFixture {
protected:
    // Order matters here. Stored preferences go first, so no earlier setting changes the revenue
    // or the consent; the attribution service is installed before the manager that uses it is
    // created; and the record sink is set before the SDK starts. The frames stepped at the end let
    // the SDK finish starting before a test sends anything.
    IAPTrackingTest() {
        engine::PlayerPrefs::DeleteAll();
        engine::OutsideServices::Install(attributionService);
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        testing::StartAnalyticsGranted(host);
        auto* attribution = engine::GameObject::Create("attribution")->AddComponent<AttributionManager>();
        auto settings = std::make_shared<AttributionConfigSO>();
        settings->androidIapEventName = "iap-token";
        attribution->Configuration = settings;
        // Publishes the manager's blocked state from the settings just assigned, before any
        // purchase is sent.
        attribution->PublishTrackingBlocked();
        sdk = engine::GameObject::Create("sdk")->AddComponent<TallybinManager>();
        // Turns each SDK record into one line of text, name first and then its properties, so a
        // test can compare complete records.
        sdk->SetRecordSink([this](std::string_view name, const PropertyMap& properties) {
            sdkRecords.push_back(testing::TallybinRecordText(name, properties));
        });
        testing::StartOfflineTallybin(*sdk);
        host.Step(testing::kTallybinStartFrames);
    }
    // The player record and the preferences are shared by the whole process; clearing both keeps a
    // tester flag or a net share from reaching the next test.
    ~IAPTrackingTest() override {
        DataManager::PlayerData.reset();
        engine::PlayerPrefs::DeleteAll();
    }

    // A complete purchase that tests cut down as they need. RegionPrice holds the currency code,
    // and the two prices differ (4.99 and 5.99) so that a sink using the wrong one is caught. The
    // transaction id "store-7" differs from the order id inside the receipt for the same reason.
    static IAPTrackingData Purchase() {
        IAPTrackingData data;
        data.RegionPrice = "EUR";
        data.LocalizedPrice = 4.99;
        data.RealPrice = 5.99;
        data.ProductId = "com.brackwell.ostiv.gem.1";
        data.ProductName = "600 Gems";
        data.TransactionId = "store-7";
        data.Receipt = testing::kPayloadReceipt;
        data.PurchaseToken = "tok-1";
        data.PaymentGateway = "google_play_billing";
        data.Placement = "starter_pack";
        return data;
    }

    // The "iap_purchase" events sent, each as "name=value" texts in order.
    std::vector<std::vector<std::string>> PurchaseEvents() const {
        std::vector<std::vector<std::string>> events;
        for (const auto& event : EventsNamed("iap_purchase")) {
            std::vector<std::string> texts;
            // Reads the parameters in the order they were sent, so the expected lists fix the
            // order as well as the values.
            for (const auto& parameter : event.ordered)
                texts.push_back(parameter.name + "=" + parameter.ValueText());
            events.push_back(texts);
        }
        return events;
    }

    // Held by the fixture as well as installed, so the tests can read back the events it tracked.
    std::shared_ptr<engine::SandboxAttribution> attributionService =
        std::make_shared<engine::SandboxAttribution>();
    TallybinManager* sdk = nullptr;
    std::vector<std::string> sdkRecords;
};

TEST_F(IAPTrackingTest, ASuccessReportsNetRevenueTheGrossPriceAndItsOwnQuantityAndPlacement) {
    // The net share applied to the localized price: 4.99 * 0.7 = 3.493 goes to attribution as
    // revenue, while analytics gets the gross 4.99. The share is stored as a float, hence the
    // tolerance in the checks.
    engine::PlayerPrefs::SetFloat("net_iap", 0.7f);
    // Three earlier purchases: the attribution quantity is still this purchase's own.
    for (int i = 0; i < 3; ++i) DataManager::PlayerData->TransactionDataList->push_back(TransactionData{});
    IAPTrackingData data = Purchase();
    UserBehaviorTracker::SendIAPSuccessTracking(data);

    // The share used is written back into the caller's data, so the record passed in changes
    // during the call.
    EXPECT_NEAR(data.NetIAPValue, 0.7, 1e-6);
    ASSERT_EQ(attributionService->TrackedEvents().size(), 1u);
    const engine::AttributionEvent revenue = attributionService->TrackedEvents()[0];
    ASSERT_TRUE(revenue.revenue.has_value());
    EXPECT_NEAR(*revenue.revenue, 3.493, 1e-6);
    EXPECT_EQ(revenue.currency, "EUR");
    EXPECT_EQ(revenue.productId, "com.brackwell.ostiv.gem.1");
    // Attribution receives the store's transaction id, while the analytics event below carries
    // GPA.1, taken from the receipt, as both transaction_id and order_id. Swapping the two would
    // break matching on either side.
    EXPECT_EQ(revenue.transactionId, "store-7");
    EXPECT_EQ(revenue.purchaseToken, "tok-1");
    EXPECT_EQ(revenue.callbackParameters,
              (std::vector<std::pair<std::string, std::string>>{{"quantity", "1.00"}}));

    EXPECT_EQ(
        PurchaseEvents(),
        (std::vector<std::vector<std::string>>{
            {"transaction_id=GPA.1", "product_id=com.brackwell.ostiv.gem.1", "product_name=600 Gems",
             "quantity=1", "price=4.99", "currency=EUR", "value=4.99", "payment_gateway=google_play_billing",
             "placement=starter_pack", "status=Confirmed", "order_id=GPA.1", "stage_id=1", "stage_number=1",
             "stage_config_version=100-000", "game_mode=normal"}}));
    // The SDK gets RealPrice with USD, not the localized price and its currency: 5.99 USD here
    // against 4.99 EUR in the analytics event.
    EXPECT_EQ(sdkRecords, (std::vector<std::string>{
                              "iap_purchase_success placement=starter_pack show_type=ingame "
                              "trigger_type=user_initiated pack_name=600 Gems price=5.99 currency=USD"}));
}

TEST_F(IAPTrackingTest, AFailureGoesToAnalyticsAndTheSdkButNotToAttribution) {
    IAPTrackingData data = Purchase();
    // Emptied to show the substitutes: without a receipt the order id is empty but its fields are
    // still sent, and an empty placement is reported as "unknown".
    data.Receipt.clear();
    data.Placement.clear();
    // Set here and left out of the success test, whose event has no payment_method field at all:
    // an empty method drops the field, unlike an empty order id.
    data.PaymentMethod = "card";
    UserBehaviorTracker::SendIAPFailTracking(data, "UserCancelled");

    // A failed purchase brings no revenue, so attribution must receive nothing, though the other
    // two sinks report the price that was asked.
    EXPECT_TRUE(attributionService->TrackedEvents().empty());
    EXPECT_EQ(PurchaseEvents(),
              (std::vector<std::vector<std::string>>{
                  {"transaction_id=", "product_id=com.brackwell.ostiv.gem.1", "product_name=600 Gems",
                   "quantity=1", "price=4.99", "currency=EUR", "value=4.99",
                   "payment_gateway=google_play_billing", "payment_method=card", "placement=unknown",
                   "status=Failed", "failure_reason=UserCancelled", "order_id=", "stage_id=1",
                   "stage_number=1", "stage_config_version=100-000", "game_mode=normal"}}));
    EXPECT_EQ(sdkRecords, (std::vector<std::string>{
                              "iap_purchase_failed placement=unknown show_type=ingame "
                              "trigger_type=user_initiated pack_name=600 Gems price=5.99 currency=USD "
                              "fail_reason=UserCancelled error_code="}));
}

TEST_F(IAPTrackingTest, AnInternalTestersPurchaseReachesNoSink) {
    // IsNative marks the player as an internal tester. Both the success and the failure call are
    // made, since each must hold back its report from all three sinks.
    DataManager::PlayerData->IsNative = true;
    IAPTrackingData data = Purchase();
    UserBehaviorTracker::SendIAPSuccessTracking(data);
    UserBehaviorTracker::SendIAPFailTracking(data, "UserCancelled");
    EXPECT_TRUE(attributionService->TrackedEvents().empty());
    EXPECT_TRUE(PurchaseEvents().empty());
    EXPECT_TRUE(sdkRecords.empty());
}

TEST_F(IAPTrackingTest, TheOrderIdComesFromThePayloadABareReceiptOrRepairedEscapesAndNoReceiptReachesALog) {
    const engine::LogLevel levelBefore = engine::Log::Level();
    // Lowered to Debug so that the most detailed lines are captured too; a receipt written at that
    // level would otherwise go unnoticed.
    engine::Log::SetLevel(engine::LogLevel::Debug);
    engine::LogCapture log;
    // The order id is found in a payload wrapped in an outer object, in a bare receipt, and in one
    // whose bad escapes have to be repaired first. Text that cannot be parsed gives an empty id
    // and no exception. The two broken samples carry "tok-9", so an error message quoting its
    // input would be caught by the log check.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {testing::kPayloadReceipt, "GPA.1"},
        {testing::kBareReceipt, "GPA.2"},
        {testing::kBadEscapeReceipt, "GPA.3"},
        {R"({"Payload":"not json tok-9"})", ""},
        {"not json tok-9", ""},
        {"", ""},
    };
    for (const auto& [receipt, orderId] : cases) {
        SCOPED_TRACE(receipt);
        EXPECT_EQ(UserBehaviorTracker::GetOrderId(receipt), orderId);
    }
    IAPTrackingData data = Purchase();
    UserBehaviorTracker::SendIAPSuccessTracking(data);
    // The level belongs to the whole process, so it is put back before the checks; the lines
    // captured so far remain readable.
    engine::Log::SetLevel(levelBefore);
    // Proves that something sensitive was logged in its masked form. Without this the loop below
    // would also pass on an empty log.
    EXPECT_TRUE(log.Contains("[redacted]"));
    for (const engine::LogLine& line : log.Lines()) {
        // Searches by prefix, which covers both the purchase token "tok-1" and the "tok-9" of the
        // broken samples; "GPA." does the same for the three order ids.
        EXPECT_EQ(line.text.find("tok-"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("GPA."), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace game
