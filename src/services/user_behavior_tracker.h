#pragma once

// The behaviour-analytics catalogue. Sections of the class, in order:
//   1. run state of the game that the events read (installed by the game's wiring)
//   2. shared context: run-start snapshot, game modes, ad context, placement and source rules
//   3. runs, resources and currencies, equipment and chests, launch and loading events
//   4. live-ops visits and events, lucky-spin helpers

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/fortune_type.h"
#include "core/reward_item.h"
#include "data/records/key_type.h"
#include "engine/services/analytics_service.h"
#include "events/carnival/challenge_type.h"
#include "services/iap_tracking_data.h"
#include "services/receipt_android.h"
#include "services/run_mode_tracking_context.h"

namespace game {

struct AdImpressionData;
struct EnergyMultiplierTier;
struct LuckySpinBatchResult;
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

// What the gameplay manager and the enemies controller tell the events about the run in progress.
struct TrackedRunState {
    RunModeTrackingContext Context = RunModeTrackingContext::Normal();
    bool IsChallengeRun = false;
    float RewardMultiplier = 1.0f;
    int EnergyCost = 0;
    // 0 and 0 without an enemies controller.
    int TotalKill = 0;
    int TotalStageEnemies = 0;
};

// How a lucky-spin token was earned; each kind stands for a placement and a placement detail.
enum class LuckySpinTokenEarn : int32_t {
    DailyFree = 0,
    Ads = 1,
    GemPurchase = 2,
    Quest = 3,
    Spin = 4,
    Milestone = 5,
    Exchange = 6,
    SessionEnd = 7
};

// The game's behaviour analytics events. The analytics service installs where they go; without one
// they go nowhere. Every operation runs on the main thread.
class UserBehaviorTracker {
public:
    using ChallengeUnlockSink = std::function<void(ChallengeType)>;
    // None without a gameplay manager.
    using RunStateSource = std::function<std::optional<TrackedRunState>()>;

    // --- 1. run state ---
    static void SetRunStateSource(RunStateSource source);

    // --- 2. shared context ---
    // While a blitz's rewards are granted, resource events carry the blitz game mode.
    static void BeginBlitzTracking(ChallengeType challengeType, int difficulty);
    static void EndBlitzTracking();
    // The game mode of ads shown on the way back to the menu after a run; none outside that window.
    static void CapturePostRunAdContext(const RunModeTrackingContext& runMode);
    static void ClearPostRunAdContext();
    static const std::optional<RunModeTrackingContext>& PostRunAdContext();
    // Around a rewarded ad asked for from the challenge detail popup.
    static void BeginChallengeAdRequest(const std::string& placement, ChallengeType challengeType,
                                        int difficulty);
    static void EndChallengeAdRequest();

    // The run-start snapshot counts while the save record it was taken from is the current one.
    static bool HasCurrentGameStart();
    static int TrackingStageId();
    static int TrackingStageNumber();
    static int TrackingLoopNumber();
    static int TrackingStagePlayNumber();

    // "stage_id", "stage_number" (the given ones, else the tracking ones) and "stage_config_version"
    // when there is one.
    static void AddStageContext(TrackingEvent& event, std::optional<int> stageId = std::nullopt,
                                std::optional<int> stageNumber = std::nullopt);
    static void AddLastStageContext(TrackingEvent& event);
    // "game_mode", and "challenge_type" with "challenge_difficulty" for a challenge: of the blitz being
    // granted, else of the current run mode.
    static void AddGameModeContext(TrackingEvent& event);
    static void AddGameModeContext(TrackingEvent& event, const RunModeTrackingContext& context);
    // Fills the stage and game context of an ad event.
    static void PopulateAdGameContext(AdImpressionData& data);

    // Percent of the stage's enemies killed, 0 to 100, two decimals (ties to even).
    static double GetStageProgress();
    static std::string GetMainMenuUpgradeJson();
    static std::string GetEquippedSlotLevelsJson();
    static std::string GetResourcesJson();
    // "0.##" in the invariant culture.
    static std::string FormatRewardMultiplier(float value);
    static std::string NormalizePlacement(const std::string& placement);
    static std::string GetEarnSource(const std::string& placement);
    static std::string NormalizeEarnSource(const std::string& source, const std::string& placement);

    // --- 3. runs, economy, launch ---
    // "game_start"; true when it was sent (the run's later events are sent only then).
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
    // Nothing without a tier.
    static void SendEnergyMultiplierNeedTracking(const EnergyMultiplierTier* tier, int energyBalance);

    // "resource_earn"; nothing for an amount of 0 or less. Without a source, the placement's earn source.
    static void SendResourceEarnTracking(const std::string& resourceType, const std::string& resourceName,
                                         int amount, int balance, const std::string& source,
                                         const std::string& placement, const std::string& placementDetail);
    static void SendResourceEarnTracking(const std::string& resourceType, const std::string& resourceName,
                                         int amount, int balance, const std::string& placement,
                                         const std::string& placementDetail);
    // "resource_use"; nothing for an amount of 0 or less.
    static void SendResourceUseTracking(const std::string& resourceType, const std::string& resourceName,
                                        int amount, int balance, const std::string& source,
                                        const std::string& placement);
    static void SendResourceUseTracking(const std::string& resourceType, const std::string& resourceName,
                                        int amount, int balance, const std::string& placement);
    // "resource_use" of one challenge ticket.
    static void SendChallengeTicketUseTracking(ChallengeType challengeType, int difficulty, bool isBlitz,
                                               int balance);
    static void SendItemUpgradeTracking(const std::string& itemName, int itemLevel,
                                        std::optional<int> itemValue = std::nullopt,
                                        const std::optional<std::string>& playId = std::nullopt);
    // "earn_virtual_currency"; nothing for an amount below 1.
    static void SendEarnVirtualCurrencyTracking(const std::string& currencyName, int amount,
                                                int currencyBefore, int currencyAfter,
                                                const std::string& source, const std::string& placement,
                                                const std::string& placementDetail,
                                                std::optional<int> stageId = std::nullopt,
                                                std::optional<int> stageNumber = std::nullopt);
    static void SendEarnVirtualCurrencyTracking(const std::string& currencyName, int amount,
                                                int currencyBefore, int currencyAfter,
                                                const std::string& placement);
    // "spend_virtual_currency"; nothing for an amount below 1.
    static void SendSpendVirtualCurrencyTracking(const std::string& currencyName, int amount,
                                                 int currencyBefore, int currencyAfter,
                                                 const std::string& placement,
                                                 const std::string& placementDetail = {});

    // With a save record: counts, starts a save and sends "open_equipment" / "merge_equipment".
    static void SendOpenEquipmentTracking();
    static void SendMergeEquipmentTracking(const std::string& itemName);
    // One "open_chest" per chest, the record saved once. Nothing for a count below 1, without a record,
    // or for another key type.
    static void SendOpenChestTracking(KeyType keyType, const std::string& openMethod, int count);
    static void SetChallengeUnlockSink(ChallengeUnlockSink sink);
    // "unlock_challenge"; also tells the unlock sink.
    static void SendUnlockChallengeTracking(ChallengeType challengeType);
    static void SendOpenChallengeTracking(const std::string& placement);

    // "login", without any parameter.
    static void SendLoginTracking();
    static void SendLoginLoadStepTracking(const std::string& stepName, int statusCode);
    static void SendNewAccountTracking();
    static void SendSceneLoadTracking(const std::string& sceneName);

    // In-run and tutorial events no game flow raises yet; their "stage_id" is the record's LevelDisplay.
    static void SendInGameDeathTracking(const std::string& playId, int preLoseCount, int progress);
    static void SendInGameReviveTracking(const std::string& playId, int reviveCount, int progress);
    static void SendUseBoosterTracking(const std::string& playId, const std::string& boosterName, int amount,
                                       const std::string& progress);
    // A null source reads "unknown" at the event SDK; an empty product id is a reward, else a purchase.
    static void SendEarnBoosterTracking(const std::string& playId, const std::string& boosterName, int amount,
                                        const std::optional<std::string>& source,
                                        const std::string& productId);
    static void SendTutorialTracking(const std::string& tutorialName, int stepNumber,
                                     const std::string& stepName);

    // --- 4. live-ops ---
    static constexpr const char* LiveopsTypeWheel = "wheel";
    static constexpr const char* LiveopsTypeLuckySpin = "lucky_spin";
    static constexpr const char* LiveopsTypeCarnival7Day = "carnival_7day";
    static constexpr const char* LiveopsActionComplete = "complete";
    static constexpr const char* LiveopsActionClaim = "claim";
    static constexpr const char* LiveopsActionAutoClaim = "auto_claim";
    static constexpr const char* LiveopsActionReach = "reach";

    // "wheel" for the fortune wheels; empty for none.
    static std::string GetLiveopsType(FortuneType fortuneType);
    // The id of the open visit; empty when none is open.
    static const std::string& LiveopsSessionId();

    static void SendLiveopsUnlockTracking(const std::string& type, bool useLastGameStartStage);
    // Opens a visit of the type (a visit of the same type already open stays as it is).
    static void SendLiveopsOpenTracking(const std::string& type, int tokenBalance,
                                        std::optional<int> eventDay, bool useLastGameStartStage);
    // Closes the visit of the type with its duration; nothing for another type or without a visit.
    static void SendLiveopsCloseTracking(const std::string& type, int tokenBalance,
                                         std::optional<int> eventDay, bool useLastGameStartStage);
    // Stop and restart the open visit's clock (app paused, rewarded ad shown).
    static void PauseLiveopsClock();
    static void ResumeLiveopsClock();
    static void SendLiveopsButtonClickTracking(const std::string& type, const std::string& buttonName,
                                               std::optional<int> eventDay, const std::string& buttonDetail,
                                               std::optional<bool> isLocked, bool useLastGameStartStage);
    static void SendLiveopsSpinTracking(const std::string& type, int spinType,
                                        const std::vector<std::string>& slotIds, bool isSpecialHit,
                                        bool isPity);
    static void SendLiveopsQuestTracking(const std::string& type, const std::string& questId, bool claimed);
    // Nothing for a milestone index of 0 or less.
    static void SendLiveopsMilestoneTracking(const std::string& type, int milestoneIndex, bool claimed);
    static void SendLiveopsSeasonQuestTracking(const std::string& type, int eventDay,
                                               const std::string& questId, int questDay, bool isDayUnlocked,
                                               const std::string& action, int tokenBalance);
    static void SendLiveopsSeasonMilestoneTracking(const std::string& type, int eventDay, int milestoneIndex,
                                                   int milestonePoint, const std::string& action,
                                                   int tokenBalance);
    // The ids joined with ",", cut at a comma so that it stays within 100 characters.
    static std::string JoinSlotResults(const std::vector<std::string>& slotIds);

    static std::string GetLuckySpinTokenName(RewardType tokenType);
    static int GetLuckySpinTokenBalance(RewardType tokenType);
    static void SendLuckySpinLiveopsSpinTracking(const LuckySpinBatchResult& batch, int pityBefore);
    // A claim of the current wheel's milestone; nothing for an id the wheel lacks.
    static void SendLuckySpinLiveopsMilestoneTracking(const std::string& milestoneId);
    static void SendLuckySpinTokenEarnTracking(const std::vector<RewardItem>* rewards,
                                               LuckySpinTokenEarn kind);
    static void SendLuckySpinSpinEconomyTracking(const LuckySpinBatchResult& batch, int tokensBefore);
    static void SendLuckySpinExchangeEconomyTracking(const std::string& offerId,
                                                     const std::vector<RewardItem>* rewards);
    // The gem purchase of spin tokens: the configured gem cost spent, from gemsBefore to the balance now.
    static void SendLuckySpinGemSpendTracking(int gemsBefore);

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
