/*
 * Answers what the player has opened and which milestones remain, by matching the configuration's
 * milestones against the save. Pet slots, game speeds and fortunes are resolved to a milestone
 * first and then checked through IsMilestoneUnlocked, while the shop, the hearts and the rewarded
 * actions go through IsShopUnlocked. Checks that read the save run MigrateLegacyMilestoneIds
 * beforehand, so unlocks kept in an older form are counted. The two milestone searches pair the
 * configuration's list with the cached kill targets by index. The caches themselves live in the
 * shared ProgressionBarState.
 */
#include "progression/progression_bar_service.h"

#include <algorithm>
#include <stdexcept>

#include "config/progression_unlock/progression_unlock_target_factory.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "pets/pet_system.h"
#include "progression/progression_bar_state.h"

namespace game {
namespace {

// The first milestone whose target passes the test and whose id is unlocked.
template <class Target, class Test>
bool AnyUnlockedMilestoneWith(Test test) {
    const ProgressionBarConfigSO* config = ProgressionBarService::GetConfig();
    if (config == nullptr || !config->Milestones) return false;
    // The checks run from cheap to costly: the save is searched for the milestone's id only after
    // its target exists, is valid and passes the test. Null entries in the list are skipped.
    return std::any_of(config->Milestones->begin(), config->Milestones->end(), [&](const auto& milestone) {
        const Target* target = milestone ? milestone->template GetUnlockTarget<Target>() : nullptr;
        return target != nullptr && target->IsValid() && test(*target) &&
               ProgressionBarService::IsMilestoneUnlocked(milestone.get());
    });
}

}  // namespace

ProgressionBarConfigSO* ProgressionBarService::GetConfig() {
    // The temporary shared_ptr ends with this statement, so the raw pointer keeps nothing alive.
    // Use it at once and don't store it; code that walks the list for longer takes
    // ProgressionConfigPtr instead.
    return ProgressionConfigPtr().get();
}

bool ProgressionBarService::IsUnlockTargetValid(const ProgressionMilestoneConfig* milestone) {
    return milestone && milestone->HasValidUnlockTarget();
}

bool ProgressionBarService::IsMilestoneUnlocked(const ProgressionMilestoneConfig* milestone) {
    // Must come before the id lookup, or an unlock an older save stored by name would read as
    // locked.
    MigrateLegacyMilestoneIds();
    return milestone && DataManager::PlayerData &&
           HoldsMilestoneId(*DataManager::PlayerData, milestone->MilestoneId);
}

bool ProgressionBarService::IsLayerUnlocked(LayerType layer) {
    if (layer == LayerType::None) return false;
    // These two screens skip the saved screen list, so the shop opens by completed runs even when
    // the save has no entry for it.
    if (layer == LayerType::HeartLayer || layer == LayerType::ShopLayer) return IsShopUnlocked();
    MigrateLegacyMilestoneIds();
    if (!DataManager::PlayerData || !DataManager::PlayerData->UnlockedProgressionLayers) return false;
    const auto& layers = *DataManager::PlayerData->UnlockedProgressionLayers;
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

bool ProgressionBarService::IsShopUnlocked() {
    MigrateLegacyMilestoneIds();
    return DataManager::PlayerData && IsShopOpenByProgress(*DataManager::PlayerData);
}

int ProgressionBarService::GetShopUnlockCompletedRuns() {
    const ProgressionBarConfigSO* config = GetConfig();
    // A negative setting becomes 0, and with 0 a save without a single completed run already
    // passes the shop test.
    return config ? std::max(config->ShopUnlockCompletedRuns, 0)
                  : ProgressionBarConfigSO::DefaultShopUnlockCompletedRuns;
}

bool ProgressionBarService::IsPetSlotUnlocked(int slotIndex) {
    const ProgressionBarConfigSO* config = GetConfig();
    const ProgressionMilestoneConfig* milestone =
        config ? config->TryGetPetSlotUnlockMilestone(slotIndex) : nullptr;
    // A slot without a milestone in the configuration stays locked rather than open by default.
    return milestone != nullptr && IsMilestoneUnlocked(milestone);
}

std::string ProgressionBarService::GetPetSlotLockDescription(int slotIndex) {
    const ProgressionBarConfigSO* config = GetConfig();
    const ProgressionMilestoneConfig* milestone =
        config ? config->TryGetPetSlotUnlockMilestone(slotIndex) : nullptr;
    // The save is not consulted here, so a caller that wants text just for closed slots asks
    // IsPetSlotUnlocked first.
    const ProgressionUnlockTargetBase* target = milestone ? milestone->UnlockTarget() : nullptr;
    return target ? target->GetLockDescription(milestone) : std::string{};
}

bool ProgressionBarService::IsRogueLikeActionUnlocked(RogueLikeRewardedAction action) {
    return action != RogueLikeRewardedAction::None && IsShopUnlocked();
}

bool ProgressionBarService::IsGameSpeedUnlocked(GameSpeedOption speed) {
    if (speed == GameSpeedOption::None) return false;
    return AnyUnlockedMilestoneWith<GameSpeedProgressionUnlockConfig>(
        [speed](const GameSpeedProgressionUnlockConfig& target) { return target.Includes(speed); });
}

bool ProgressionBarService::IsFortuneUnlocked(FortuneType fortune) {
    // Without this exit, a target whose Fortune is None would match a request for None.
    if (fortune == FortuneType::None) return false;
    return AnyUnlockedMilestoneWith<FortuneProgressionUnlockConfig>(
        [fortune](const FortuneProgressionUnlockConfig& target) { return target.Fortune == fortune; });
}

bool ProgressionBarService::TryGetLayerLockedMessage(LayerType layerType, std::string& message,
                                                     std::string_view fallback) {
    // Cleared before any return, so a false result leaves no text from an earlier call.
    message.clear();
    // Pets have their own unlock rule in PetSystem; the saved screen list is not asked about them.
    if (layerType == LayerType::PetLayer ? PetSystem::IsUnlocked() : IsLayerUnlocked(layerType)) return false;
    if (layerType == LayerType::ShopLayer) {
        // An empty result means the text could not be formatted, and the shop then falls through
        // to the stage, fallback and generic texts like other screens.
        std::optional<std::string> runs = TextUtility::TryGetI2Format(
            "feature_unlock_condition_runs", TextUtility::GetI2("nav_shop"), GetShopUnlockCompletedRuns());
        if (runs) {
            message = std::move(*runs);
            return true;
        }
    }
    // Written first and replaced below when a stage text can be built, so the fallback survives
    // just when the screen has no milestone or its text cannot be formatted.
    if (!fallback.empty()) message = TextUtility::GetI2(fallback);
    const ProgressionBarConfigSO* config = GetConfig();
    if (const ProgressionMilestoneConfig* milestone =
            config ? config->FindLayerMilestone(layerType) : nullptr) {
        // The player sees the stage id plus one: a TargetStageId of 4 is shown as 5.
        std::optional<std::string> stage = TextUtility::TryGetI2Format(
            "feature_unlock_condition_stage",
            TextUtility::GetI2(ProgressionBarConfigSO::GetFeatureTerm(*milestone)),
            milestone->TargetStageId + 1);
        if (stage) message = std::move(*stage);
    }
    if (message.empty()) {
        constexpr std::string_view kGeneric = "feature_locked_generic";
        message = TextUtility::GetI2(kGeneric);
        // Getting the key itself back is taken as a missing translation, so the player reads a
        // sentence instead of a raw term.
        if (message == kGeneric) message = "This feature is locked!";
    }
    return true;
}

std::vector<ProgressionMilestoneState> ProgressionBarService::GetLockedMilestones() {
    std::vector<ProgressionMilestoneState> result;
    GetLockedMilestones(&result);
    return result;
}

void ProgressionBarService::GetLockedMilestones(std::vector<ProgressionMilestoneState>* result) {
    if (result == nullptr) throw std::invalid_argument("result");
    // Emptied before the configuration checks, so a missing configuration or stage database yields
    // an empty list and not the previous contents.
    result->clear();
    MigrateLegacyMilestoneIds();
    // Holding both shared_ptrs keeps the milestones alive during the walk. The Config pointers
    // handed out do not own anything and are good only as long as the configuration lives.
    const std::shared_ptr<ProgressionBarConfigSO> config = ProgressionConfigPtr();
    const std::shared_ptr<StageDatabaseSO> stages = ProgressionStagesPtr();
    if (!config || !config->Milestones || !stages) return;
    // The targets have one entry per milestone, because the cache is rebuilt when the counts
    // differ; that makes targets[i] valid below. The reference points into the shared cache, so
    // don't keep it across another rebuild.
    const std::vector<std::optional<int>>& targets = EnsureMilestoneTargets(config, stages);
    const auto& milestones = *config->Milestones;
    for (size_t i = 0; i < milestones.size(); ++i) {
        const ProgressionMilestoneConfig* milestone = milestones[i].get();
        if (milestone == nullptr || !milestone->ShowOnProgressBar || !targets[i]) continue;
        // Looks the id up directly because the migration above has already run once for the whole
        // list. Without a save, every milestone that passed the previous check is listed as
        // locked.
        if (DataManager::PlayerData && HoldsMilestoneId(*DataManager::PlayerData, milestone->MilestoneId))
            continue;
        result->push_back({milestone, *targets[i]});
    }
}

bool ProgressionBarService::HasLockedMilestoneAt(int targetEnemyKills) {
    const ProgressionMilestoneConfig* milestone = nullptr;
    return HasLockedMilestoneAt(targetEnemyKills, milestone);
}

bool ProgressionBarService::HasLockedMilestoneAt(int targetEnemyKills,
                                                 const ProgressionMilestoneConfig*& milestone) {
    // Reset first, so the caller gets null with every false result.
    milestone = nullptr;
    if (targetEnemyKills <= 0) return false;
    MigrateLegacyMilestoneIds();
    const std::shared_ptr<ProgressionBarConfigSO> config = ProgressionConfigPtr();
    const std::shared_ptr<StageDatabaseSO> stages = ProgressionStagesPtr();
    if (!config || !config->Milestones || !stages) return false;
    const std::vector<std::optional<int>>& targets = EnsureMilestoneTargets(config, stages);
    const auto& milestones = *config->Milestones;
    for (size_t i = 0; i < milestones.size(); ++i) {
        const ProgressionMilestoneConfig* candidate = milestones[i].get();
        // An unknown target is an empty optional and never equals a number. With targets 120, none
        // and 300, a count of 300 picks the third entry and a count of 200 picks nothing.
        if (candidate == nullptr || !candidate->ShowOnBossLabel || targets[i] != targetEnemyKills) continue;
        // TryUnlockReachedMilestones also demands a valid target, so a milestone that could not
        // unlock is not announced.
        if (!IsUnlockTargetValid(candidate)) continue;
        if (DataManager::PlayerData && HoldsMilestoneId(*DataManager::PlayerData, candidate->MilestoneId))
            continue;
        milestone = candidate;
        return true;
    }
    return false;
}

}  // namespace game
