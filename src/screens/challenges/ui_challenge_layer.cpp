/*
 * Builds the challenge screen and keeps its cards up to date. InitData starts the daily service,
 * subscribes to the three services and rebuilds the cards from the database; later events and each
 * show only redraw the existing cards. The cards and the placeholder are held by engine references
 * that are tested before use, and the subscriptions are dropped on destruction.
 */
#include "screens/challenges/ui_challenge_layer.h"

#include "challenges/challenge_daily_reset_service.h"
#include "challenges/challenge_progress_service.h"
#include "config/config_holder.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "config/stage_config.h"
#include "core/text/text_utility.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/text/number_format.h"
#include "offers/passes/card_pass_service.h"
#include "progression/progression_bar_service.h"

namespace game {
namespace {

engine::Delegate<> ChallengeLayerRefresh(UIChallengeLayer* layer) {
    return engine::Delegate<>::Bind<&UIChallengeLayer::RefreshChallengeViews>(layer);
}

}  // namespace

void UIChallengeLayer::InitData() {
    LayerBase::InitData();
    // The cards built below draw their attempts and countdown straight away, so the daily service
    // receives its database first.
    ChallengeDailyResetService::Start(challengeDatabase);
    // InitData can run more than once; removing the old subscriptions first keeps each event from
    // refreshing the cards twice.
    Unsubscribe();
    Subscribe();
    SpawnChallengeViews();
    if (lockConditionText) lockConditionText->SetText(TextConditionUnlock());
}

void UIChallengeLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    RefreshChallengeViews();
}

void UIChallengeLayer::OnDestroy() {
    // The delegates hold a raw pointer to this layer, so they must be gone before it is.
    Unsubscribe();
    LayerBase::OnDestroy();
}

void UIChallengeLayer::Subscribe() {
    ChallengeDailyResetService::OnDailyReset += ChallengeLayerRefresh(this);
    CardPassService::OnCardPassChanged += ChallengeLayerRefresh(this);
    ChallengeProgressService::OnProgressChanged +=
        engine::Delegate<ChallengeType>::Bind<&UIChallengeLayer::OnProgressChanged>(this);
}

void UIChallengeLayer::Unsubscribe() {
    ChallengeDailyResetService::OnDailyReset -= ChallengeLayerRefresh(this);
    CardPassService::OnCardPassChanged -= ChallengeLayerRefresh(this);
    ChallengeProgressService::OnProgressChanged -=
        engine::Delegate<ChallengeType>::Bind<&UIChallengeLayer::OnProgressChanged>(this);
}

void UIChallengeLayer::OnProgressChanged(ChallengeType /*type*/) {
    RefreshChallengeViews();
}

// Redraws in place without creating or removing cards, so a change in the database's list of
// challenges shows only after the next InitData.
void UIChallengeLayer::RefreshChallengeViews() {
    for (const engine::Ref<UIChallengeView>& view : views_) {
        if (view) view->UpdateVisual();
    }
}

// Besides removing the old cards, this chooses between the locked and unlocked faces, so the
// choice is made even when no card can be spawned afterwards.
void UIChallengeLayer::ClearChallengeViews() {
    const bool unlocked = ProgressionBarService::IsLayerUnlocked(LayerType::ChallengeLayer);
    if (unlockedScreen) unlockedScreen->SetActive(unlocked);
    if (lockedScreen) lockedScreen->SetActive(!unlocked);
    for (const engine::Ref<UIChallengeView>& view : views_) {
        if (view) engine::Destroy(view->gameObject());
    }
    views_.clear();
    if (comingSoon_) engine::Destroy(comingSoon_.Get());
    comingSoon_ = nullptr;
}

void UIChallengeLayer::SpawnChallengeViews() {
    ClearChallengeViews();
    // The old cards are already gone here, so a missing database, template or container leaves the
    // screen without cards and without the placeholder.
    if (!challengeDatabase || !viewTemplate || !viewContainer) return;
    for (const std::shared_ptr<ChallengeConfigSO>& config : challengeDatabase->Challenges) {
        if (!config) continue;
        UIChallengeView* view = engine::Instantiate(*viewTemplate.Get(), viewContainer.Get());
        if (view == nullptr) continue;
        // Setup activates the clone, so the template itself may be kept inactive.
        view->Setup(config);
        views_.emplace_back(view);
    }
    // Comes after the loop so that the placeholder, moved to the last sibling, ends up behind all
    // the cards.
    SpawnComingSoon();
}

void UIChallengeLayer::SpawnComingSoon() {
    if (!comingSoonTemplate || !viewContainer) return;
    engine::GameObject* placeholder = engine::Instantiate(*comingSoonTemplate.Get(), viewContainer.Get());
    if (placeholder == nullptr) return;
    placeholder->transform()->SetAsLastSibling();
    placeholder->SetActive(true);
    comingSoon_ = placeholder;
}

std::string UIChallengeLayer::TextConditionUnlock() {
    std::string text;
    const ProgressionBarConfigSO* progression = ProgressionBarService::GetConfig();
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (progression == nullptr || !progression->Milestones || !holder) return text;
    // The loop does not stop at a match, so a later usable milestone overwrites the text of an
    // earlier one.
    for (const std::shared_ptr<ProgressionMilestoneConfig>& milestone : *progression->Milestones) {
        if (!milestone || milestone->TargetLayerType() != LayerType::ChallengeLayer) continue;
        const std::shared_ptr<StageConfigSO> stage = holder->GetStageConfig(milestone->TargetStageId);
        // Skipping a stage without enemy configurations also avoids dividing by zero below.
        if (!stage || stage->StageEnemyConfigs.empty()) continue;
        // The share of the stage's waves to reach: wave 5 of 20 gives 25. The casts matter, as
        // integer division would turn 5 / 20 into 0.
        const double percent = static_cast<double>(milestone->TargetWaveNumber) /
                               static_cast<double>(stage->StageEnemyConfigs.size()) * 100.0;
        // The term carries the percent sign after its argument.
        text = TextUtility::GetI2Format("feature_unlock_condition_percent", TextUtility::GetI2("challenge"),
                                        engine::FormatNumber(percent, "G", engine::Culture::Current()),
                                        milestone->TargetStageId);
    }
    return text;
}

// The database is absent here because it is a shared asset rather than an object of the cloned
// hierarchy.
void UIChallengeLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    viewTemplate.Remap(clones);
    viewContainer.Remap(clones);
    comingSoonTemplate.Remap(clones);
    unlockedScreen.Remap(clones);
    lockedScreen.Remap(clones);
    lockConditionText.Remap(clones);
}

}  // namespace game
