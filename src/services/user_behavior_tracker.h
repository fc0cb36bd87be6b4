#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/records/key_type.h"
#include "engine/services/analytics_service.h"
#include "events/carnival/challenge_type.h"
#include "services/iap_tracking_data.h"
#include "services/receipt_android.h"

namespace game {

struct EnergyMultiplierTier;
class TrackingEvent;

// The hero's combat numbers a run event carries (all 0 without a hero).
struct TrackedHeroStats {
    float Health = 0;
    float DamagePunch = 0;
    float RangePunch = 0;
    float RatePunch = 0;
    float CriticalChance = 0;
    float CriticalDamage = 0;
    float KnockBack = 0;
    float LifeSteal = 0;
    int Level = 0;
};

// The game's behaviour analytics events. The analytics service installs where they go; without one
// they go nowhere.
class UserBehaviorTracker {
public:
    using ChallengeUnlockSink = std::function<void(ChallengeType)>;

    // "stage_id" and "stage_number" of the save (0 without one) and the campaign loop they fall in.
    static void AddLastStageContext(engine::EventParameters& parameters);
    // "stage_id" and "stage_number" (the given ones, else the save's, 0 without one), then
    // "stage_config_version" when there is one.
    static void AddStageContext(TrackingEvent& event, std::optional<int> stageId = std::nullopt,
                                std::optional<int> stageNumber = std::nullopt);

    static void SendUnlockChallengeTracking(ChallengeType challengeType);
    // "login", without parameters.
    static void SendLoginTracking();
    // "login_loading_step" with "step_name" and "status_code" (decimal text).
    static void SendLoginLoadStepTracking(const std::string& stepName, int statusCode);
    // "new_account", without parameters.
    static void SendNewAccountTracking();
    // "resource_use": "resource_type", "resource_name", "resource_amount", "resource_balance", "source" (left
    // out when empty), "placement" ("unknown" when empty) and the stage context. Nothing for an amount of 0
    // or less.
    static void SendResourceUseTracking(const std::string& resourceType, const std::string& resourceName,
                                        int amount, int balance, const std::string& source,
                                        const std::string& placement);
    static void SetChallengeUnlockSink(ChallengeUnlockSink sink);
    // One "open_chest" per chest: "chest_type" ("Silver" or "Gold"), "open_count" (the record's count of
    // that chest after adding 1) and "open_method"; the record is saved once. Nothing for a count below 1,
    // without a record, or for another key type.
    static void SendOpenChestTracking(KeyType keyType, const std::string& openMethod, int count);
    // With a save record: adds one to its equipment merge count, starts a save and sends "merge_equipment"
    // with "merge_count" (the new count) and "item_name".
    static void SendMergeEquipmentTracking(const std::string& itemName);
    // With a save record: adds one to its equipment-screen open count, starts a save and sends
    // "open_equipment" with "open_count" (the new count).
    static void SendOpenEquipmentTracking();
    // "resource_earn": "resource_type", "resource_name", "resource_amount", "resource_balance", "source"
    // and "placement" (each left out when empty), "placement_detail" when not empty, and the stage context.
    // Nothing for an amount of 0 or less.
    static void SendResourceEarnTracking(const std::string& resourceType, const std::string& resourceName,
                                         int amount, int balance, const std::string& source,
                                         const std::string& placement, const std::string& placementDetail);
    // "spend_virtual_currency": "virtual_currency_name" (lower case), "value", "placement",
    // "placement_detail" (left out when empty), "balance_before", "balance_after" and the stage context.
    // Nothing for an amount below 1.
    static void SendSpendVirtualCurrencyTracking(const std::string& currencyName, int amount,
                                                 int currencyBefore, int currencyAfter,
                                                 const std::string& placement,
                                                 const std::string& placementDetail = {});
    // "earn_virtual_currency": "virtual_currency_name" (lower case), "value", "source", "placement",
    // "placement_detail" (left out when empty), "balance_before", "balance_after" and the stage context, the
    // given stage id and number replacing the save's. Nothing for an amount below 1.
    static void SendEarnVirtualCurrencyTracking(const std::string& currencyName, int amount,
                                                int currencyBefore, int currencyAfter,
                                                const std::string& source, const std::string& placement,
                                                const std::string& placementDetail = {},
                                                std::optional<int> stageId = std::nullopt,
                                                std::optional<int> stageNumber = std::nullopt);
    // The game mode ("normal", "challenge", ...) of ads shown right after a run: kept when the run returns
    // to the menu and cleared once the post-run ads had their chance. None outside that window.
    static void CapturePostRunAdContext(const std::string& gameMode);
    static void ClearPostRunAdContext();
    static const std::optional<std::string>& PostRunAdContext();
    // "item_upgrades": "play_id" (when given), the stage context, "item_name", "item_level" and "item_value"
    // (when given).
    static void SendItemUpgradeTracking(const std::string& itemName, int itemLevel,
                                        std::optional<int> itemValue = std::nullopt,
                                        const std::optional<std::string>& playId = std::nullopt);

    // "energy_multiplier_need": the stage context, "stage_play_number" (the number the next run of the stage
    // would have), "reward_multiplier" ("0.##"), "energy_required" and "energy_balance". Nothing without a
    // tier.
    static void SendEnergyMultiplierNeedTracking(const EnergyMultiplierTier* tier, int energyBalance);
    // "open_challenge" with "placement" and the stage context.
    static void SendOpenChallengeTracking(const std::string& placement);

    // "game_start" with the play id, the stage context, the play type and the stage play number, plus the
    // gold balance; true when it was sent (the run's later events are sent only then).
    static bool SendStartGameTracking(const std::string& playId, const std::string& playType,
                                      int stagePlayNumber);
    // "battle_start": the run's boss wave started durationMilliseconds into the run.
    static void SendBattleStartTracking(const std::string& playId, int stagePlayNumber,
                                        const TrackedHeroStats& hero, int durationMilliseconds);
    // "game_end"; result is "win", "lose" or "quit". Forgets the stored last-run energy mark first.
    static void SendEndGameTracking(const std::string& playId, const std::string& playType,
                                    int stagePlayNumber, const std::string& result, int durationMilliseconds,
                                    bool isBossBattle, std::optional<int> battleDurationMilliseconds,
                                    const TrackedHeroStats& hero);

    // Purchases (user_behavior_tracker_iap.cpp). Nothing reaches any sink for an internal tester.
    using ReceiptAndroid = game::ReceiptAndroid;
    // Sets the record's NetIAPValue; reports the net revenue with the purchase's quantity to the
    // attribution service, "iap_purchase" "Confirmed" and the SDK's success record with its placement.
    static void SendIAPSuccessTracking(IAPTrackingData& data);
    // "iap_purchase" "Failed" with the reason and the SDK's failure record; nothing to attribution.
    static void SendIAPFailTracking(const IAPTrackingData& data, const std::string& reason);
    // "iap_purchase": "transaction_id" (the receipt's order id), "product_id", "product_name", "quantity",
    // "price", "currency", "value" (price times quantity), "payment_gateway", "payment_method" (opt),
    // "placement", "status", "failure_reason" (opt), "order_id" (the order id again), the stage context.
    static void SendIAPAnalyticsTracking(const IAPTrackingData& data, const std::string& status,
                                         const std::string& failureReason);
    static void SendIAPAttributionTracking(double revenue, const std::string& currency,
                                           const std::string& productId, const std::string& transactionId,
                                           const std::string& purchaseToken, int32_t quantity);
    // The remote net-revenue factor; the same for every product.
    static float GetPriceAdjustment(const std::string& productId);
    // The receipt's order id; "" when it has none or cannot be read.
    static std::string GetOrderId(const std::string& receipt);
};

}  // namespace game
