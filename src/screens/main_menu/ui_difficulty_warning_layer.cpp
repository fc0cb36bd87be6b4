/*
 * Runs the timed life of the difficulty warning. InitData starts a banner and a coroutine that
 * hides the layer, waits, reveals it, waits again and closes the group. These waits share one
 * cancellation token, which closing, destroying or initialising the layer again cancels.
 */
#include "screens/main_menu/ui_difficulty_warning_layer.h"

#include "config/config_holder.h"
#include "config/level_config.h"
#include "data/data_manager.h"
#include "engine/tasks/frame_waits.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Looks the stage up by LevelProgress, the config index, not by the number shown to the player.
// Null when the config, the save or the entry is missing.
const LevelConfigData* CurrentStageLevelEntry() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->LevelConfigSO || !DataManager::PlayerData) return nullptr;
    return holder->LevelConfigSO->GetLevelConfigData(DataManager::PlayerData->LevelProgress);
}

}  // namespace

void UIDifficultyWarningLayer::InitData() {
    LayerBase::InitData();
    const LevelConfigData* entry = CurrentStageLevelEntry();
    if (entry == nullptr) return;
    const engine::ObjectLink<DifficultWarningAnimation>& banner =
        entry->LevelType == LevelType::Hard ? hardAnimation : extremeAnimation;
    if (banner) banner->PlayAnim().Forget();
    // A wait left from an earlier showing is cancelled first, or it could close this showing too
    // early. The new source then supplies a token that is not cancelled.
    autoHideCancellation_.Cancel();
    autoHideCancellation_ = engine::CancellationTokenSource();
    ShowWarningAsync(autoHideCancellation_.Token()).Forget();
}

engine::Task<> UIDifficultyWarningLayer::ShowWarningAsync(engine::CancellationToken token) {
    try {
        // Alpha hides the layer while its banner is already playing. With the default times it
        // appears after 1 second and closes after 4 at the earliest.
        if (canvasGroup() != nullptr) canvasGroup()->SetAlpha(0.0f);
        co_await engine::Delay(TimeDelayShow, engine::DelayType::Scaled, token);
        if (canvasGroup() != nullptr) canvasGroup()->SetAlpha(1.0f);
        co_await AutoHideLayer(token);
    } catch (const engine::OperationCanceledException&) {
        // Closed early: nothing is left to hide.
    }
}

// Cancellation leaves this method as an exception, which ShowWarningAsync catches.
engine::Task<> UIDifficultyWarningLayer::AutoHideLayer(engine::CancellationToken token) {
    co_await engine::Delay(TimeShowDuration, engine::DelayType::Scaled, token);
    // Whatever was stacked over the warning meanwhile keeps its own close.
    const auto ownGroupOnTop = [] {
        const engine::Ref<LayerManager> layers = LayerManager::Instance();
        const ShowLayerGroupDataPtr top = layers ? layers->TopLayerGroup() : nullptr;
        // Without a layer manager the condition is true, so the wait ends instead of polling on,
        // and the close below is skipped.
        return !layers || (!layers->IsShowing() && top && top->Lists(LayerType::DifficultyWarningLayer));
    };
    co_await engine::WaitUntil(ownGroupOnTop, token);
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->TryCloseTopLayerGroup(layers->TopLayerGroup());
}

void UIDifficultyWarningLayer::CloseLayerAsync(bool force) {
    LayerBase::CloseLayerAsync(force);
    autoHideCancellation_.Cancel();
    // Both banners are stopped because the layer does not record which one it played.
    if (hardAnimation) hardAnimation->StopAnimAsync();
    if (extremeAnimation) extremeAnimation->StopAnimAsync();
}

void UIDifficultyWarningLayer::OnDestroy() {
    autoHideCancellation_.Cancel();
    LayerBase::OnDestroy();
}

void UIDifficultyWarningLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    hardAnimation.Remap(clones);
    extremeAnimation.Remap(clones);
}

}  // namespace game
