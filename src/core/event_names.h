/*
 * Gives emitters and listeners shared constants for event names, so a misspelt name fails to
 * compile instead of silently becoming a different event. Each constant's text equals its
 * identifier, and EventManager compares that text exactly, including case.
 */
#pragma once

namespace game {

// The names carried by EventManager.
namespace EventName {
inline constexpr const char* CardPassExpired = "CardPassExpired";
inline constexpr const char* CarnivalQuestProgress = "CarnivalQuestProgress";
inline constexpr const char* ChestOpened = "ChestOpened";
inline constexpr const char* ClaimGrowthSuccess = "ClaimGrowthSuccess";
inline constexpr const char* CurrencyDisplayOverride = "CurrencyDisplayOverride";
inline constexpr const char* DeductEnergy = "DeductEnergy";
inline constexpr const char* EggChange = "EggChange";
inline constexpr const char* EggOpened = "EggOpened";
inline constexpr const char* EquipmentEquipped = "EquipmentEquipped";
inline constexpr const char* EquipmentMerged = "EquipmentMerged";
inline constexpr const char* EquipmentUpgraded = "EquipmentUpgraded";
inline constexpr const char* GrowthFundStageChanged = "GrowthFundStageChanged";
inline constexpr const char* PetAdsChanged = "PetAdsChanged";
inline constexpr const char* PurchaseGrowthSuccess = "PurchaseGrowthSuccess";
inline constexpr const char* PurchaseStageOffer = "PurchaseStageOffer";
inline constexpr const char* QuickPatrolCompleted = "QuickPatrolCompleted";
inline constexpr const char* RunCompleted = "RunCompleted";
// The three kill names are separate events, because the bus matches whole names and not prefixes:
// emitting RunEnemiesKilled does not reach a listener registered under RunEnemiesKilledMain or
// RunEnemiesKilledChallenge.
inline constexpr const char* RunEnemiesKilled = "RunEnemiesKilled";
inline constexpr const char* RunEnemiesKilledMain = "RunEnemiesKilledMain";
inline constexpr const char* RunEnemiesKilledChallenge = "RunEnemiesKilledChallenge";
inline constexpr const char* StageCompleted = "StageCompleted";
}  // namespace EventName

}  // namespace game
