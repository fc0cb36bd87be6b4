/*
 * Fills the keep-playing popup from a record and turns a single button press into a single choice.
 * Both InitData forms go through Fill, which readies the buttons and lists the rewards. A press
 * has to pass TakePress; RunChoice then closes the last group, waits a frame and either resumes
 * the run or calls the record's action. The listing and the action share the record in data_,
 * which is dropped once the choice has gone through.
 */
#include "screens/end_game/ui_keep_playing_layer.h"

#include <utility>

#include "config/config_holder.h"
#include "core/text/text_utility.h"
#include "engine/scene/guarded_call.h"
#include "engine/tasks/frame_waits.h"
#include "progression/end_game/end_game_collected_items_utility.h"
#include "progression/end_game/end_game_reward_plan.h"
#include "run/gameplay_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

void CloseTopGroupOfKeepPlaying() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

}  // namespace

// Each filling binds the buttons again; a binding is never doubled.
void UIKeepPlayingLayer::BindButtons() {
    const auto bind = [](engine::Button* button, const engine::Action& press) {
        if (button == nullptr) return;
        button->onClick().RemoveListener(press);
        button->onClick().AddListener(press);
    };
    for (const engine::ObjectLink<engine::Button>& link : closeButtons)
        bind(link.Get(), engine::Action::Bind<&UIKeepPlayingLayer::OnClosePopup>(this));
    bind(continueButton.Get(), engine::Action::Bind<&UIKeepPlayingLayer::OnKeepPlayingButtonClick>(this));
    bind(resumeButton.Get(), engine::Action::Bind<&UIKeepPlayingLayer::OnResumeButtonClick>(this));
}

void UIKeepPlayingLayer::InitData() {
    Fill(PopupKeepPlayingData{});
}

void UIKeepPlayingLayer::InitData(PopupKeepPlayingData data) {
    Fill(std::move(data));
}

void UIKeepPlayingLayer::Fill(PopupKeepPlayingData data) {
    LayerBase::InitData();
    // Clearing the flag arms the buttons again, so a popup that is filled anew accepts one new
    // press.
    isHandled_ = false;
    // The record must be stored before PopulateLostRewards, which reads the stats and the
    // multiplier from it.
    data_ = std::move(data);
    BindButtons();
    if (engine::Text* text = titleText.Get()) text->SetText(TextUtility::GetI2("keep_playing_title"));
    if (engine::Text* text = continueButtonText.Get()) text->SetText(TextUtility::GetI2("keep_playing"));
    if (engine::Text* text = resumeButtonText.Get()) text->SetText(TextUtility::GetI2("resume"));
    PopulateLostRewards();
}

// What giving up loses: the plan without the stage's gold, the gold collected in the run or conversion.
void UIKeepPlayingLayer::PopulateLostRewards() {
    UIRewardItem* itemTemplate = rewardItemPrefab.Get();
    engine::RectTransform* container = rewardContainer.Get();
    // Without a template or a container the list is left alone, while the buttons, bound earlier,
    // still work.
    if (itemTemplate == nullptr || container == nullptr) return;
    // The template is switched off so that it does not show as a row of its own.
    itemTemplate->gameObject()->SetActive(false);
    // The pool is made once and kept across fillings; each filling takes its rows between
    // BeginSetup and EndSetup.
    if (!rewardPool_)
        rewardPool_ = std::make_unique<MonoPool<UIRewardItem>>(itemTemplate, container->transform());
    rewardPool_->BeginSetup();
    const CombatStats* stats = data_ ? data_->CombatStats : nullptr;
    const float multiplier = data_ ? data_->RewardMultiplier : 1.0f;
    const EndGameRewardPlanPtr plan = EndGameRewardPlan::Build(stats, multiplier, 0, 1, false, nullptr);
    // The holder and the plan stay in locals through the loop, because GetDisplayRewards is given
    // raw pointers obtained from them. Without a config holder the icon database is null.
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const RewardIconDatabaseSO* icons = holder ? holder->RewardIconDatabase.get() : nullptr;
    for (const auto& row :
         EndGameCollectedItemsUtility::GetDisplayRewards(icons, plan.get(), nullptr, false)) {
        if (UIRewardItem* view = rewardPool_->Get(true)) view->SetupDisplayData(row.Icon, row.Value);
    }
    rewardPool_->EndSetup();
}

// One flag covers all three kinds of button: close followed by keep playing runs just the close.
// Within a popup, Fill alone clears it.
bool UIKeepPlayingLayer::TakePress() {
    if (isHandled_) return false;
    isHandled_ = true;
    return true;
}

void UIKeepPlayingLayer::OnKeepPlayingButtonClick() {
    if (TakePress()) RunChoice(Choice::KeepPlaying).Forget();
}

void UIKeepPlayingLayer::OnClosePopup() {
    if (TakePress()) RunChoice(Choice::Close).Forget();
}

void UIKeepPlayingLayer::OnResumeButtonClick() {
    if (TakePress()) RunChoice(Choice::Resume).Forget();
}

// The frame's wait lets the layer manager finish closing the group before the action runs; a failing
// action is logged and leaves the record set.
engine::Task<> UIKeepPlayingLayer::RunChoice(Choice choice) {
    const engine::Ref<UIKeepPlayingLayer> self(this);
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    CloseTopGroupOfKeepPlaying();
    // Closing the group may destroy the popup, which cancels the token. SuppressCancellation turns
    // that into a false result, and the coroutine leaves before it touches a member, running no
    // action.
    if (!co_await engine::NextFrame(token).SuppressCancellation() || !self) co_return;
    // Resume uses no action of the record: it asks the gameplay manager to resume, ignores the
    // result and drops the record.
    if (choice == Choice::Resume) {
        if (const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance())
            (void)gameplay->ResumeGameplay();
        CloseTopGroupOfKeepPlaying();
        data_.reset();
        co_return;
    }
    // The action is held in a local, so it outlives the popup if running it destroys the popup;
    // self is tested again afterwards for the same reason.
    engine::Action action;
    if (data_) action = choice == Choice::KeepPlaying ? data_->ContinueAction : data_->CloseAction;
    const bool ran = engine::GuardedCall("UIKeepPlayingLayer: the button's action (the record stays)", [&] {
        // An empty action is skipped and counts as run, so the record is dropped in that case too.
        if (action) action();
    });
    if (ran && self) data_.reset();
}

void UIKeepPlayingLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    // The links are taken by reference; remapping copies would leave the stored ones pointing at
    // the source's buttons.
    for (engine::ObjectLink<engine::Button>& link : closeButtons) link.Remap(clones);
    continueButton.Remap(clones);
    resumeButton.Remap(clones);
    rewardContainer.Remap(clones);
    rewardItemPrefab.Remap(clones);
    titleText.Remap(clones);
    continueButtonText.Remap(clones);
    resumeButtonText.Remap(clones);
}

}  // namespace game
