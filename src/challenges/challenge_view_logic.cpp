/*
 * Answers what the challenge views ask about one configuration and starts its runs. Questions
 * about attempts and the ladder go to ChallengeProgressService each time, so no progress is cached
 * here. Reward lists are rebuilt on request from the rung's configuration. Starting a run checks
 * the lock and the attempts, passes a request through the ChallengeRunLinks slot and switches the
 * game state only if that succeeds; a blitz branches off before this. The energy, equipment and
 * pet kinds differ here in their unlock test, and the pet kind also requires an equipped pet.
 */
#include "challenges/challenge_view_logic.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <utility>

#include "challenges/challenge_daily_reset_service.h"
#include "challenges/challenge_progress_service.h"
#include "challenges/challenge_run_links.h"
#include "challenges/challenge_type_name.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "config/progression_unlock/progression_milestone_config.h"
#include "core/state/game_state_manager.h"
#include "core/text/text_utility.h"
#include "engine/platform/log.h"
#include "pets/pet_system.h"
#include "progression/progression_bar_service.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_type_name.h"

namespace game {
namespace {

// Appends without clearing the target. The pointers lead into the configuration's own entries, so
// they hold only while that configuration lives and its lists stay unchanged.
void AppendUsableEntries(const std::vector<ChallengeRewardEntry>& entries,
                         std::vector<const ChallengeRewardEntry*>& target) {
    for (const ChallengeRewardEntry& entry : entries) {
        // Written as a negated comparison so that a NaN amount is skipped too; Amount <= 0 would
        // let it through.
        if (entry.RewardType == RewardType::None || !(entry.Amount > 0)) continue;
        target.push_back(&entry);
    }
}

// The first milestone of the progression bar that unlocks the screen; none without one.
const ProgressionMilestoneConfig* FirstMilestoneUnlocking(LayerType layerType) {
    const ProgressionBarConfigSO* progression = ProgressionBarService::GetConfig();
    if (progression == nullptr || !progression->Milestones) return nullptr;
    // List order decides when several milestones target the same screen. The returned pointer
    // belongs to the progression configuration.
    for (const std::shared_ptr<ProgressionMilestoneConfig>& milestone : *progression->Milestones) {
        if (milestone && milestone->TargetLayerType() == layerType) return milestone.get();
    }
    return nullptr;
}

bool IsBlank(const std::string& text) {
    // An empty text counts as blank. The unsigned char parameter matters: std::isspace is
    // undefined for negative values, which the bytes of non-ASCII text can be.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// --- plain answers ---

std::string ChallengeViewLogicBase::NameKey() const {
    // Without a configuration, this getter and the ones below answer an empty text or sprite, so a
    // view can ask at any time.
    return config_ ? config_->DisplayNameKey : std::string();
}

std::string ChallengeViewLogicBase::DetailNameKey() const {
    return config_ ? config_->DisplayDetailNameKey : std::string();
}

std::string ChallengeViewLogicBase::DetailKey() const {
    return config_ ? config_->DetailKey : std::string();
}

std::string ChallengeViewLogicBase::RewardTextKey() const {
    return config_ ? config_->RewardTextKey : std::string();
}

Sprite ChallengeViewLogicBase::RewardIcon() const {
    return config_ ? config_->RewardIcon : Sprite();
}

Sprite ChallengeViewLogicBase::AttemptIcon() const {
    return config_ ? config_->AttemptIcon : Sprite();
}

Sprite ChallengeViewLogicBase::PopupBackground() const {
    return config_ ? config_->PopupBackground : Sprite();
}

Sprite ChallengeViewLogicBase::BackGroundDetail() const {
    return config_ ? config_->BackgroundDetail : Sprite();
}

Sprite ChallengeViewLogicBase::BackGroundTitleDetail() const {
    return config_ ? config_->BackgroundTitleDetail : Sprite();
}

int32_t ChallengeViewLogicBase::MaxDifficulty() const {
    // 0 stands for no ladder.
    return config_ ? config_->MaxDifficulty() : 0;
}

int32_t ChallengeViewLogicBase::MaxUnlockedDifficulty() const {
    // The pointer may be null here and in the calls below; the service has a neutral answer for
    // that, such as 0 or false, so these methods don't test it.
    return ChallengeProgressService::GetMaxUnlockedDifficulty(config_.get());
}

bool ChallengeViewLogicBase::IsDifficultyUnlocked(int32_t difficulty) const {
    return ChallengeProgressService::IsDifficultyUnlocked(config_.get(), difficulty);
}

int32_t ChallengeViewLogicBase::GetCurrentDifficulty() const {
    return ChallengeProgressService::GetCurrentDifficulty(config_.get());
}

int32_t ChallengeViewLogicBase::GetDailyRecoveryCap() const {
    return ChallengeProgressService::GetDailyRecoveryCap(config_.get());
}

std::string ChallengeViewLogicBase::GetTimeUntilResetText() const {
    return ChallengeDailyResetService::GetTimeUntilResetText(config_.get());
}

int32_t ChallengeViewLogicBase::GetAttemptsRemaining() const {
    return ChallengeProgressService::GetAttemptsRemaining(config_.get());
}

int32_t ChallengeViewLogicBase::GetRemainingAdAttemptViews() const {
    return ChallengeProgressService::GetRemainingAdAttemptViews(config_.get());
}

bool ChallengeViewLogicBase::CanClaimAdAttempt() const {
    // Looks only at the ad grants left in this reset period, not at the attempts in hand, because
    // an ad may lift those above the daily cap.
    return GetRemainingAdAttemptViews() > 0;
}

bool ChallengeViewLogicBase::CanOpen() const {
    // Neither the unlock state nor the attempts count here; those have their own questions.
    return config_ != nullptr;
}

bool ChallengeViewLogicBase::CanStartRun() const {
    return ChallengeProgressService::CanStartRun(config_.get());
}

bool ChallengeViewLogicBase::IsFirstClear(int32_t difficulty) const {
    return ChallengeProgressService::IsFirstClear(config_.get(), difficulty);
}

bool ChallengeViewLogicBase::CanOpenBlitz(int32_t difficulty) const {
    // With rung 4 as the highest cleared, rungs 1 to 4 can be blitzed and rung 5 can't. The
    // config_ test is needed because the service answers 0 without one, and 0 >= 0 would accept
    // difficulty 0.
    return config_ && ChallengeProgressService::GetHighestClearedDifficulty(config_.get()) >= difficulty;
}

std::string ChallengeViewLogicBase::GetPlayTypeTracking(bool isBlitz) const {
    // An energy challenge gives "energy_challenge" for a played run and "energy_challenge_blitz"
    // for a blitz, which keeps the two apart in analytics.
    return ChallengeTypeName(type) + (isBlitz ? "_challenge_blitz" : "_challenge");
}

void ChallengeViewLogicBase::ShowDetailPopup() const {
    // Shows nothing while there is no layer manager.
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowChallengeDetailLayer(config_);
}

// --- reward lists ---

const ChallengeDifficultyConfig* ChallengeViewLogicBase::Rung(int32_t difficulty) const {
    // Starts as null, which is the answer without a configuration, so callers must test the
    // result.
    const ChallengeDifficultyConfig* entry = nullptr;
    if (config_) config_->TryGetDifficulty(difficulty, entry);
    return entry;
}

void ChallengeViewLogicBase::BuildRewards(int32_t difficulty,
                                          std::vector<const ChallengeRewardEntry*>& target) const {
    // An unknown rung adds nothing and leaves the target as it was.
    if (const ChallengeDifficultyConfig* rung = Rung(difficulty))
        AppendUsableEntries(rung->RepeatableRewards, target);
}

void ChallengeViewLogicBase::BuildBonusRewards(int32_t difficulty,
                                               std::vector<const ChallengeRewardEntry*>& target) const {
    if (const ChallengeDifficultyConfig* rung = Rung(difficulty))
        AppendUsableEntries(rung->FirstClearBonusRewards, target);
}

// The reference leads to a member that the next call clears and refills, so a caller that needs
// the list for longer must copy it. Bonus rewards use a separate member, so one list of each kind
// can be held at the same time.
const std::vector<const ChallengeRewardEntry*>& ChallengeViewLogicBase::GetRewards(int32_t difficulty) {
    rewards_.clear();
    BuildRewards(difficulty, rewards_);
    return rewards_;
}

const std::vector<const ChallengeRewardEntry*>& ChallengeViewLogicBase::GetBonusRewards(int32_t difficulty) {
    bonusRewards_.clear();
    BuildBonusRewards(difficulty, bonusRewards_);
    return bonusRewards_;
}

// --- unlock texts ---

ChallengeViewLogicBase::UnlockTextKind ChallengeViewLogicBase::GetUnlockTextKind() const {
    if (!config_) return UnlockTextKind::Milestone;
    // The order is the priority: a configuration with both a feature and a stage text uses the
    // feature text.
    if (config_->HasFeatureUnlockText()) return UnlockTextKind::Feature;
    if (config_->HasStageUnlockText()) return UnlockTextKind::Stage;
    return UnlockTextKind::Milestone;
}

// Chooses by the same kind as TextConditionUnlock, so the sentence and the value that goes with it
// always match. Only the milestone kind takes its key from the configuration.
std::string ChallengeViewLogicBase::UnlockTextKey() const {
    if (!config_) return {};
    switch (GetUnlockTextKind()) {
        case UnlockTextKind::Feature:
            return "challenge_unlock_after_feature";
        case UnlockTextKind::Stage:
            return "challenge_unlock_after_stage";
        case UnlockTextKind::Milestone:
            break;
    }
    return config_->UnlockTextKey;
}

std::string ChallengeViewLogicBase::TextConditionUnlock() const {
    if (!config_) return {};
    switch (GetUnlockTextKind()) {
        case UnlockTextKind::Stage:
            // Stage ids below 1 are shown as 1, so an id of 0 reads "1".
            return std::to_string(std::max(config_->UnlockStageId, 1));
        case UnlockTextKind::Feature:
            return GetFeatureDisplayName(config_->UnlockFeatureLayerType);
        case UnlockTextKind::Milestone:
            break;
    }
    return GetMilestoneUnlockText();
}

// Tries the translated description first, then the milestone's feature name, and falls back to the
// layer type's name, so a real layer isn't left without a text just because its milestone lacks
// one.
std::string ChallengeViewLogicBase::GetFeatureDisplayName(LayerType layerType) {
    if (layerType == LayerType::None) return {};
    const ProgressionMilestoneConfig* milestone = FirstMilestoneUnlocking(layerType);
    if (milestone == nullptr) return LayerTypeName(layerType);
    if (!IsBlank(milestone->Description)) {
        const std::string described = TextUtility::GetI2(milestone->Description);
        // A result equal to the key is treated as a missing translation, so the raw key isn't
        // shown.
        if (!described.empty() && described != milestone->Description) return described;
    }
    return IsBlank(milestone->FeatureName) ? LayerTypeName(layerType) : milestone->FeatureName;
}

std::string ChallengeViewLogicBase::GetMilestoneUnlockText() const {
    // Empty when the challenge has no target screen or no milestone unlocks it.
    if (!config_ || config_->TargetLayerType == LayerType::None) return {};
    const ProgressionMilestoneConfig* milestone = FirstMilestoneUnlocking(config_->TargetLayerType);
    if (milestone == nullptr) return {};
    // If the two words translate to "Wave" and "Stage", wave id 3 and stage 5 give "Wave 3 Stage
    // 5", which is then placed into the translated sentence.
    const std::string where = TextUtility::GetI2("wave") + " " + milestone->TargetWaveId + " " +
                              TextUtility::GetI2("stage") + " " + std::to_string(milestone->TargetStageId);
    return TextUtility::GetI2Format("unlock_challenge_at", where);
}

// --- starting ---

bool ChallengeViewLogicBase::StartRun(int32_t difficulty, bool isBlitz) {
    // Comes before the configuration test because Blitz makes its own checks.
    if (isBlitz) return Blitz(difficulty);
    if (!config_) return false;
    // Tested here as well as in the views, so a stale button can't start a locked rung.
    if (!IsDifficultyUnlocked(difficulty) || !CanStartRun()) {
        engine::Log::Info("Challenge {} difficulty {}: not started, locked or no attempt left",
                          ChallengeTypeName(type), difficulty);
        return false;
    }
    // An empty slot must be caught before the call, since calling an empty std::function throws.
    // The request's first-clear flag is read before the run starts, so it reflects the state
    // before a clear. No attempt is spent in this method.
    const std::function<bool(const ChallengeRunRequest&)>& start = ChallengeRunLinks::Get().StartRun;
    if (!start ||
        !start({config_, RunModeType(), difficulty, IsFirstClear(difficulty), GetPlayTypeTracking(false)}))
        return false;
    // Switched only after a successful start, so a refused one leaves the player on the current
    // screen. Without a state manager the run still counts as started.
    if (const engine::Ref<GameStateManager> states = GameStateManager::Instance())
        states->PlayState(GameState::InGame);
    return true;
}

// --- kinds ---

bool EnergyChallengeViewLogic::IsUnlockChallenge() const {
    // Unlocked by the progression bar, through the milestone of the challenge's own screen.
    return ProgressionBarService::IsLayerUnlocked(LayerType::EnergyChallengeLayer);
}

bool EquipmentChallengeViewLogic::IsUnlockChallenge() const {
    return ProgressionBarService::IsLayerUnlocked(LayerType::EquipmentChallengeLayer);
}

bool PetChallengeViewLogic::IsUnlockChallenge() const {
    // Follows the pet system's own unlock state instead of asking the progression bar about a
    // layer.
    return PetSystem::IsUnlocked();
}

bool PetChallengeViewLogic::StartRun(int32_t difficulty, bool isBlitz) {
    // A blitz plays no run and therefore needs no equipped pet. For a played run the pet is tested
    // before the base's checks, so a player without one sees this message even if the rung is
    // locked or no attempt is left.
    if (isBlitz || PetSystem::HasEquippedPet()) return ChallengeViewLogicBase::StartRun(difficulty, isBlitz);
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupFeedbackLayer(TextUtility::GetI2("not_equip_pet"), "");
    return false;
}

}  // namespace game
