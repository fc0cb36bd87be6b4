/*
 * Answers the run machinery's questions from one difficulty of a challenge configuration, and
 * grants the rewards of a won run. SetUpData has to come first: without a config the stage is
 * null, scaling is neutral and no rewards are added. The end-screen getters and OnRunClaimed both
 * go through AppendRewards, which keeps its chest rolls and resolved pet shards in the mode's
 * fields, so the claim works from what the end screen was given. Repeatable and first-clear
 * rewards have separate fields and never share a roll.
 */
#include "run/modes/challenge_run_mode_base.h"

#include <algorithm>
#include <string>
#include <utility>

#include "challenges/challenge_card_service.h"
#include "challenges/challenge_config_so.h"
#include "challenges/challenge_progress_service.h"
#include "challenges/challenge_type_name.h"
#include "challenges/challenge_view_logic.h"
#include "config/stage_config.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "pets/pet_shard_rewards.h"
#include "pets/pet_system.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

bool HoldsShardReward(const RewardList& items) {
    return std::any_of(items.begin(), items.end(),
                       [](const RewardItemPtr& item) { return PetShardRewards::IsShardReward(item.get()); });
}

// Each batch gets its own copy of the results behind a shared pointer, so it stays valid after
// SetUpData empties the maps. Keys without results make no batch.
void AppendBatches(const RolledChestMap& chests, bool isFirstClear, std::vector<RolledChestBatch>& results) {
    for (const auto& [key, rolled] : chests) {
        if (rolled.empty()) continue;
        results.emplace_back(key, std::make_shared<const std::vector<ChestOpenResult>>(rolled), isFirstClear);
    }
}

void TrackOpenedChests(const RolledChestMap& chests) {
    for (const auto& [key, rolled] : chests)
        UserBehaviorTracker::SendOpenChestTracking(key, "reward", static_cast<int>(rolled.size()));
}

}  // namespace

// A non-null result implies that config_ is set; GetEnemyScaling relies on this when it reads
// config_ without a check.
const ChallengeDifficultyConfig* ChallengeRunModeBase::DifficultyEntry() const {
    const ChallengeDifficultyConfig* entry = nullptr;
    if (config_) config_->TryGetDifficulty(difficulty_, entry);
    return entry;
}

void ChallengeRunModeBase::SetUpData(std::shared_ptr<const ChallengeConfigSO> config, int32_t difficulty,
                                     bool isFirstClear, bool isBlitz) {
    config_ = std::move(config);
    // A difficulty of 0 or -3 plays as 1.
    difficulty_ = std::max(difficulty, 1);
    isFirstClear_ = isFirstClear;
    isBlitz_ = isBlitz;
    // Both sets of rolls and resolved shards must go together; anything kept here would be handed
    // out again as the next run's rewards.
    rolledChests_ = {};
    firstClearRolledChests_ = {};
    resolvedShardRewards_.reset();
    firstClearResolvedShardRewards_.reset();
}

std::shared_ptr<StageConfigSO> ChallengeRunModeBase::ResolveStage() {
    const ChallengeDifficultyConfig* entry = DifficultyEntry();
    return entry ? entry->StageConfig : nullptr;
}

// An index outside the stage, or a null wave, is simply not a boss wave: with 10 waves, index 9
// can be one and index 10 gives false.
bool ChallengeRunModeBase::IsBossWave(const ChallengeDifficultyConfig& entry, int32_t waveIndex) {
    if (!entry.StageConfig || waveIndex < 0) return false;
    const auto& waves = entry.StageConfig->StageEnemyConfigs;
    const auto position = static_cast<size_t>(waveIndex);
    return position < waves.size() && waves[position] && waves[position]->WaveType == WaveType::Boss;
}

// No stage or wave growth and no boss plateau: the rung's multipliers and the config's base values only.
EnemyScaling ChallengeRunModeBase::GetEnemyScaling(int32_t waveIndex) {
    const ChallengeDifficultyConfig* entry = DifficultyEntry();
    if (entry == nullptr) return EnemyScaling::None;
    EnemyScaling scaling;
    scaling.Health = std::max(entry->EnemyStatMultiplier, 0.0f);
    // An attack multiplier of 0 or less means that attack follows health: a stat multiplier of 2.5
    // with attack 0 gives 2.5 for both.
    scaling.Attack = entry->EnemyAttackMultiplier > 0 ? entry->EnemyAttackMultiplier : scaling.Health;
    // Boss multipliers replace the values above instead of multiplying them. With 2.5 for both and
    // a boss health multiplier of 4, health becomes 4 while attack stays 2.5 unless it has a boss
    // multiplier of its own. The choice is made by wave, so it does not tell a boss from other
    // enemies in the same wave.
    if (IsBossWave(*entry, waveIndex)) {
        if (entry->BossHealthMultiplier > 0) scaling.Health = entry->BossHealthMultiplier;
        if (entry->BossAttackMultiplier > 0) scaling.Attack = entry->BossAttackMultiplier;
        // When the flag asks for the enemy's own base stats, the base fields stay 0, which
        // EnemyScaling reads as "keep its own". A negative configured base is raised to 0 and so
        // has the same effect.
        if (!config_->UseBossBaseStats) {
            scaling.BaseHealth = std::max(config_->BaseBossHealth, 0.0f);
            scaling.BaseAttack = std::max(config_->BaseBossAttack, 0.0f);
        }
    } else if (!config_->UseEnemyBaseStats) {
        scaling.BaseHealth = std::max(config_->BaseEnemyHealth, 0.0f);
        scaling.BaseAttack = std::max(config_->BaseEnemyAttack, 0.0f);
    }
    return scaling;
}

// Matches ResolveMapPrefab: false exactly when that method has a map to return.
bool ChallengeRunModeBase::UsesCampaignMap() {
    return !config_ || !config_->MapPrefab;
}

std::shared_ptr<MapTemplate> ChallengeRunModeBase::ResolveMapPrefab() {
    return config_ ? config_->MapPrefab : nullptr;
}

PreRunUpgradeRule ChallengeRunModeBase::GetPreRunUpgradeRule() {
    // Without a config the rule is 5 rounds of 3 cards with 2 picks, 10 picks in total.
    if (!config_) return {5, 3, 2};
    const int32_t cards = std::max(config_->PreRunUpgradeCardsPerRound, 1);
    // Picks stay between 1 and the number of cards: with 3 cards, 5 picks become 3 and 0 picks
    // become 1. Rounds may drop to 0, which turns the whole rule off.
    const int32_t picks =
        config_->PreRunUpgradePicksPerRound < 1 ? 1 : std::min(config_->PreRunUpgradePicksPerRound, cards);
    return {std::max(config_->PreRunUpgradeRounds, 0), cards, picks};
}

float ChallengeRunModeBase::PlayerDamageMultiplier() {
    // The bonus is a fraction added to 1, so 0.25 gives 1.25 times the damage.
    return 1 + ChallengeCardService::GetDamageBonus(ChallengeType());
}

bool ChallengeRunModeBase::SpawnsEnemyDrops() {
    return !config_ || config_->EnemyDropsEnabled;
}

bool ChallengeRunModeBase::HeroAttacks() {
    return !config_ || config_->HeroAttacksEnabled;
}

// The flag from the start is not enough: the progress service is asked again on every call, so the
// answer can change once a clear is recorded.
bool ChallengeRunModeBase::GrantsFirstClearBonus() const {
    return isFirstClear_ && config_ && ChallengeProgressService::IsFirstClear(config_.get(), difficulty_);
}

void ChallengeRunModeBase::AppendRewards(bool firstClear, RewardList& items, RolledChestMap& chests,
                                         std::optional<RewardList>& resolvedShards, RewardList& results) {
    std::unique_ptr<ChallengeViewLogicBase> view = ChallengeViewFactory::Get(ChallengeType());
    if (!view) return;
    view->SetUpData(config_);
    // The item list is rebuilt on every call; only the chest map and the resolved shards carry
    // over between calls.
    items.clear();
    for (const ChallengeRewardEntry* entry :
         firstClear ? view->GetBonusRewards(difficulty_) : view->GetRewards(difficulty_))
        items.push_back(std::make_shared<RewardItem>(entry->ToRewardItem()));
    // Pet shards become concrete pets once per run; every later request reuses them.
    if (!resolvedShards && HoldsShardReward(items)) {
        RewardList resolved;
        std::string error;
        // On failure resolvedShards stays empty, so this request passes on the unresolved items
        // and the next one tries again.
        if (PetSystem::TryResolveShardRewards(items, resolved, error))
            resolvedShards = std::move(resolved);
        else
            engine::Log::Warning("Challenge rewards: the pet shards stay unresolved: {}", error);
    }
    ChallengeChestRewards::Resolve(resolvedShards ? *resolvedShards : items, results, &chests);
}

void ChallengeRunModeBase::GetEndGameRewards(bool isLoss, RewardList* results) {
    if (results == nullptr || isLoss || !config_) return;
    AppendRewards(false, repeatableRewardItems_, rolledChests_, resolvedShardRewards_, *results);
}

void ChallengeRunModeBase::GetEndGameFirstClearRewards(bool isLoss, RewardList* results) {
    if (results == nullptr || isLoss || !GrantsFirstClearBonus()) return;
    AppendRewards(true, firstClearRewardItems_, firstClearRolledChests_, firstClearResolvedShardRewards_,
                  *results);
}

void ChallengeRunModeBase::GetRolledChestRewards(RewardList* results) const {
    if (results == nullptr) return;
    for (const RolledChestMap* chests : {&rolledChests_, &firstClearRolledChests_})
        for (const auto& [key, rolled] : *chests) ChallengeChestRewards::AppendContents(rolled, *results);
}

void ChallengeRunModeBase::GetRolledChestBatches(std::vector<RolledChestBatch>* results) const {
    if (results == nullptr) return;
    AppendBatches(rolledChests_, false, *results);
    AppendBatches(firstClearRolledChests_, true, *results);
}

// Collects both kinds of reward into one list and claims them together, so the bonus is granted or
// refused with the rest.
void ChallengeRunModeBase::OnRunClaimed(bool isLoss) {
    if (isLoss || !config_) return;
    // Read before anything is recorded, because RecordClear must be told whether this claim
    // included the bonus, and the progress may answer differently afterwards.
    const bool bonusGranted = GrantsFirstClearBonus();
    claimRewards_.clear();
    GetEndGameRewards(false, &claimRewards_);
    GetEndGameFirstClearRewards(false, &claimRewards_);
    const std::string name = ChallengeTypeName(ChallengeType());
    // The attempt and the clear are recorded with the grant and saved with it.
    const auto record = [config = config_, difficulty = difficulty_, bonusGranted, name] {
        // The start checked the attempts; a won run is never taken back for a refused spend.
        if (!ChallengeProgressService::TrySpendAttempt(config.get(), difficulty, false))
            engine::Log::Warning("Challenge {} difficulty {}: no attempt could be spent; the claim goes on",
                                 name, difficulty);
        ChallengeProgressService::RecordClear(config.get(), difficulty, bonusGranted);
    };
    // With nothing to grant there is no claim to attach the record to, so it runs directly and the
    // clear still counts.
    if (claimRewards_.empty()) {
        record();
        return;
    }
    const std::string source = name + "_challenge";
    // The callbacks hold copies of the rolls, name and difficulty and share ownership of the
    // config, so they do not need the mode to be alive when they run.
    DataManager::ClaimWithoutPopup(
        RewardList(claimRewards_), source, "", source,
        [rolled = rolledChests_, firstClearRolled = firstClearRolledChests_, name, difficulty = difficulty_](
            const RewardClaimOutcome& outcome, const engine::Action& deferred) {
            if (!outcome.Granted) {
                engine::Log::Error(
                    "Challenge {} difficulty {}: the rewards were refused ({}); no attempt is spent", name,
                    difficulty, outcome.Reason);
                return;
            }
            // The deferred action may be empty. Chests are tracked only past the refusal check, so
            // chests that were not granted are not reported as opened.
            if (deferred) deferred();
            TrackOpenedChests(rolled);
            TrackOpenedChests(firstClearRolled);
        },
        record);
}

void ChallengeRunModeBase::ShowReturnScreen() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowChallengeLayer();
}

RunModeTrackingContext ChallengeRunModeBase::GetTrackingContext() {
    // Blitz changes only the label; the challenge name and difficulty are reported the same way
    // for both.
    return {isBlitz_ ? "blitz" : "challenge", ChallengeTypeName(ChallengeType()), difficulty_};
}

}  // namespace game
