// Index: creation and the service's link; the frame (statistics, offers, phases); the main-menu phase
// (upgrades, passes, popups, the start); the end phase (the panel, the end-of-run screens).
#include "screens/auto_play/auto_play_runner.h"

#include <algorithm>
#include <utility>

#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "engine/host.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/time.h"
#include "offers/energy/heart_system.h"
#include "run/auto_play/auto_play_runner_link.h"
#include "run/auto_play/auto_play_service.h"
#include "run/gameplay_manager.h"
#include "screens/auto_play/auto_play_account_popups.h"
#include "screens/auto_play/auto_play_screen_drivers.h"
#include "screens/auto_play/passes/auto_play_menu_passes.h"
#include "screens/common/ui_popup_reward_layer.h"
#include "screens/end_game/ui_end_game_layer.h"
#include "screens/equipment/ui_popup_open_chess_equipment.h"
#include "screens/main_menu/start_game_button.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "screens/roguelike/ui_popup_rogue_like_layer.h"
#include "screens/run/ui_game_play_layer.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

const engine::StaticResetRegistration kAutoPlayRunnerReset{"AutoPlayRunner", &AutoPlayRunner::ResetOnPlay};

// How the service reaches the runner from the floor below.
class RunnerLink final : public AutoPlayRunnerLink {
public:
    void EnsureRunner() override { AutoPlayRunner::EnsureRunner(); }
    bool HasRunner() const override { return AutoPlayRunner::HasInstance(); }
    void StartPickLoop(RoguelikeOfferPopup& popup) override {
        // An offer popup of another class turns into null in the cast, and the pick loop is then
        // built on null.
        if (AutoPlayRunner* runner = AutoPlayRunner::Instance())
            runner->StartPickLoop(dynamic_cast<UIPopupRogueLikeLayer*>(&popup));
    }
    void StopPickLoop() override {
        if (AutoPlayRunner* runner = AutoPlayRunner::Instance()) runner->StopPickLoop();
    }
};

// One object for the process, so its address identifies the runner's link: OnDestroy compares
// against it before clearing the service's pointer.
RunnerLink& Link() {
    static RunnerLink link;
    return link;
}

// An end-of-run screen the layer manager closed keeps its object active with its canvas order at 0: it
// shows only while both hold.
bool ShownInScene(const LayerBase* layer) {
    return layer != nullptr && layer->gameObject()->activeInHierarchy() && layer->IsActive();
}

// Adds dt and answers whether the accumulator reached the threshold, resetting it then.
bool Reached(float& accumulator, float dt, float threshold) {
    // Time past the threshold is dropped, not carried over: with a 0.6 s threshold and 0.25 s
    // frames it fires at 0.75 s and counts from 0 again. Time counts just on frames that reach the
    // call, so an early return or a short circuit ahead of it pauses that timer.
    accumulator += dt;
    if (accumulator < threshold) return false;
    accumulator = 0;
    return true;
}

bool OnMainMenu() {
    // The gameplay manager decides alone when it exists; the game state manager is asked only
    // without it, and with neither the answer is false.
    if (const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance())
        return gameplay->CurrentState() == GameplayState::MainMenu;
    const engine::Ref<GameStateManager> states = GameStateManager::Instance();
    return states && states->CurrentGameState == GameState::MainMenu;
}

template <class T>
engine::Ref<T> FindLayer(const LayerManager& layers, LayerType type) {
    // A missing layer or one of another class gives an empty reference, which ShownInScene later
    // turns down.
    return engine::Ref<T>(dynamic_cast<T*>(layers.GetLayerBase(type)));
}

}  // namespace

AutoPlayRunner* AutoPlayRunner::EnsureRunner() {
    // The link is set on every call, even while no host runs, so the service can ask for a runner
    // later. Only Awake assigns a runner to instance_, so the pointer returned after a creation
    // depends on Awake having run inside AddComponent.
    AutoPlayService::SetRunnerLink(&Link());
    if (!instance_ && engine::Host::Current() != nullptr) {
        engine::GameObject* object = engine::GameObject::Create(kObjectName);
        engine::SceneManager::DontDestroyOnLoad(object);
        object->AddComponent<AutoPlayRunner>();
    }
    return instance_.Get();
}

void AutoPlayRunner::InitOnLoad() {
    EnsureRunner();
}

void AutoPlayRunner::Configure(Options options) {
    options_ = std::move(options);
}

// Both are statics and would outlive the runner's object, unlike the timers and the pick loop,
// which are its members.
void AutoPlayRunner::ResetOnPlay() {
    instance_ = {};
    options_ = {};
}

void AutoPlayRunner::Awake() {
    // A second runner destroys its own object and leaves instance_ alone. Until it is gone, the
    // same comparison in Update and OnDestroy keeps it from playing or from clearing the first
    // runner's registration.
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    if (transform()->parent() == nullptr) engine::SceneManager::DontDestroyOnLoad(gameObject());
    AutoPlayService::ApplyGpuProtectionSettings();
}

void AutoPlayRunner::OnEnable() {
    // The handlers are kept as members because OnDisable and OnDestroy must remove the same ones
    // that were added here. Both closures capture this, so neither may stay subscribed once the
    // runner is gone.
    milestoneHandler_ = MulticastDelegate<const ProgressionMilestoneConfig&, int>::Handler::Closure(
        this, [this](const ProgressionMilestoneConfig& milestone, int kills) {
            HandleMilestoneUnlocked(milestone, kills);
        });
    healthHandler_ = MulticastDelegate<>::Handler::Closure(this, [this] { HandlePlayerHealthChanged(); });
    GameEventManager::OnProgressionMilestoneUnlocked += milestoneHandler_;
    GameEventManager::OnCombatStats_HealthChanged += healthHandler_;
    AutoPlayService::ApplyGpuProtectionSettings();
}

void AutoPlayRunner::OnDisable() {
    GameEventManager::OnProgressionMilestoneUnlocked -= milestoneHandler_;
    GameEventManager::OnCombatStats_HealthChanged -= healthHandler_;
    StopPickLoop();
}

void AutoPlayRunner::OnDestroy() {
    GameEventManager::OnProgressionMilestoneUnlocked -= milestoneHandler_;
    GameEventManager::OnCombatStats_HealthChanged -= healthHandler_;
    if (instance_.Get() != this) return;
    instance_ = {};
    // Cleared only while the service still holds this link, so one set by other code stays in
    // place.
    if (AutoPlayService::RunnerLink() == &Link()) AutoPlayService::SetRunnerLink(nullptr);
}

void AutoPlayRunner::HandleMilestoneUnlocked(const ProgressionMilestoneConfig& milestone, int /*kills*/) {
    AutoPlayService::RecordMilestoneActualUnlock(milestone);
}

void AutoPlayRunner::HandlePlayerHealthChanged() {
    // Works on the same tracking_ as the per-frame tracking in Update, so a death noticed on
    // either path is judged against one memory of the run.
    AutoPlayService::CheckAndRecordPlayerDeathIfZeroHP(tracking_);
}

void AutoPlayRunner::StartPickLoop(UIPopupRogueLikeLayer* popup) {
    StopPickLoop();
    picking_ = true;
    pickLoop_.emplace(popup);
    // The constructor already runs the routine to its first wait, so it may have ended by now.
    // Dropping it here keeps picking_ true just while pickLoop_ holds a routine to resume.
    if (pickLoop_->Ended()) StopPickLoop();
}

void AutoPlayRunner::StopPickLoop() {
    pickLoop_.reset();
    picking_ = false;
}

std::map<std::string, int> AutoPlayRunner::PassCounts() const {
    return passes_ ? passes_->UsedCounts() : std::map<std::string, int>{};
}

void AutoPlayRunner::Tell(const std::string& line) const {
    if (options_.tell) {
        options_.tell(line);
    } else {
        engine::Log::Info(line);
    }
}

void AutoPlayRunner::Update() {
    if (instance_.Get() != this) return;
    const float dt = engine::Time::unscaledDeltaTime();
    AutoPlayService::TrackRunAndDeathLifecycle(tracking_);
    // With the bot off the frame ends here: the timers below keep their values and count on from
    // there once it is switched on again.
    if (!AutoPlayService::IsAutoPlayEnabled()) return;
    // The routine resumes first, as a coroutine of the frame would.
    if (pickLoop_ && !pickLoop_->Step(dt)) StopPickLoop();
    // A routine that ended in the step above has already cleared picking_, so a waiting offer can
    // get its own loop within this same frame.
    UpdateOfferDetection(dt);
    if (OnMainMenu()) {
        endPanel_ = 0;
        continuePress_ = 0;
        popupAction_ = 0;
        screenSearch_ = 0;
        UpdateMainMenu(dt);
        return;
    }
    // A frame off the menu ends the visit. With firstUpgradePassDone_ false, the next menu frame
    // upgrades at once and queues a new player pass; a pass still pending from the old visit is
    // dropped.
    menuStart_ = 0;
    upgradePass_ = 0;
    firstUpgradePassDone_ = false;
    passPending_ = false;
    menuClear_ = 0;
    if (!AutoPlayService::AutoContinueEndGame()) return;
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    // A popup group on top is enough, whatever the gameplay state, so the chest, reward and
    // end-game screens are also served outside EndGame. Other popups are left alone, as
    // ServeEndPopup handles just those three.
    if ((gameplay && gameplay->CurrentState() == GameplayState::EndGame) ||
        (layers && layers->HasPopupGroupOnTop())) {
        UpdateEndPhase(dt);
    } else {
        ResetEndTimers();
    }
}

void AutoPlayRunner::UpdateOfferDetection(float dt) {
    UIPopupRogueLikeLayer* popup = UIPopupRogueLikeLayer::ActiveInstance();
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    if (popup == nullptr && gameplay && gameplay->CurrentState() == GameplayState::Pause) {
        // The registered popup is missing: the screens are searched at most every half second.
        if (Reached(offerSearch_, dt, kOfferSearchSeconds)) {
            if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
                popup = dynamic_cast<UIPopupRogueLikeLayer*>(
                    layers->GetLayerBase(LayerType::PopupRogueLikeLayer));
        }
    } else {
        offerSearch_ = 0;
    }
    // The popup is read below only when this is true, so the code relies on IsOfferOpen answering
    // false for null.
    const bool offerOpen = AutoPlayService::IsOfferOpen(popup);
    // An offer whose every card is picked has nothing left for the bot, however many picks it asks.
    const bool cardsLeft =
        offerOpen && popup->GetPickedIndicesSet().size() < popup->CurrentOfferCards().size();
    // With 2 cards and 3 picks per offer, two picks leave 2 < 3 true but cardsLeft false (2 < 2);
    // without that test a finished loop would be started again and again. The picking_ test
    // matters too: StartPickLoop replaces a running loop, which would lose its waits.
    if (offerOpen && cardsLeft && popup->CurrentPicksCount() < popup->PicksPerOffer() && !picking_) {
        StartPickLoop(popup);
    } else if (!offerOpen && picking_) {
        StopPickLoop();
    }
}

// Main-menu phase.

void AutoPlayRunner::UpdateMainMenu(float dt) {
    // Built on the first menu frame that allows passes and then kept, with the options in force at
    // that moment.
    if (!passes_ && options_.playerPasses)
        passes_ = std::make_unique<AutoPlayMenuPasses>(
            AutoPlayPassOptions{.ownFolder = options_.ownFolder, .tell = options_.tell});
    // The second test lets a visit's first frame upgrade without waiting; setting the accumulator
    // to 0 then gives the next upgrade its full 1.5 s.
    if (Reached(upgradePass_, dt, kUpgradePassSeconds) || !firstUpgradePassDone_) {
        upgradePass_ = 0;
        const bool firstOfVisit = !firstUpgradePassDone_;
        firstUpgradePassDone_ = true;
        if (AutoPlayService::AutoUpgradeMastery()) AutoPlayService::PerformAutoUpgradeMastery();
        if (AutoPlayService::AutoUpgradeMainMenu()) AutoPlayService::PerformAutoUpgradeMainMenu();
        // Queued once per visit, and only when passes_ exists. Nothing here releases passes_ once
        // built, so the BeginVisit call below can rely on it.
        if (firstOfVisit) passPending_ = passes_ != nullptr;
    }
    // While this answers true, popup closing, the clear-menu wait and the start timer all stand
    // still.
    if (passes_ && passes_->Update(dt)) return;
    if (!CloseMenuPopup(dt)) {
        menuClear_ = 0;
        return;
    }
    if (passPending_) {
        // The clear time must be unbroken: a popup appearing after 0.8 s sets it back to 0 and the
        // whole second is waited again. Returning early also holds back the run start, so the pass
        // gets its turn first.
        menuClear_ += dt;
        if (menuClear_ < kMenuClearBeforePassSeconds) return;
        passPending_ = false;
        if (passes_->BeginVisit()) return;
    }
    if (!AutoPlayService::AutoStartFromMainMenu()) return;
    // The timer restarts after each attempt, so one that finds no start button is repeated a full
    // delay later. Popup frames pause this timer but do not clear it.
    if (Reached(menuStart_, dt, AutoPlayService::MainMenuStartDelay())) StartFromMainMenu();
}

bool AutoPlayRunner::CloseMenuPopup(float dt) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    // True means the menu counts as free: no popup group is on top, or closing popups is switched
    // off. A frame that finds a popup answers false even when it closes it, so the pass and the
    // start wait for a later frame.
    if (!AutoPlayService::AutoCloseMainMenuPopups() || !layers || !layers->HasPopupGroupOnTop()) {
        popupClose_ = 0;
        accountPopupTold_ = false;
        return true;
    }
    const AccountPopupKind account = AccountPopupOnTop(*layers);
    if (account == AccountPopupKind::None) {
        accountPopupTold_ = false;
        if (Reached(popupClose_, dt, kPopupCloseSeconds)) layers->CloseLastLayerGroup();
        return false;
    }
    // The player's own choice: the bot leaves it alone, except the save choice in its own folder.
    if (!Reached(popupClose_, dt, kPopupCloseSeconds)) return false;
    // The folder flag is tested before the press, so outside the bot's own folder the button is
    // never touched. A press the popup does not take falls through to the paused message and is
    // tried again 0.6 s later.
    if (account == AccountPopupKind::SaveChoice && options_.ownFolder && KeepThisDevicesSave(*layers)) {
        Tell("autoplay: save choice answered: keep this device's data");
        return false;
    }
    if (!accountPopupTold_) {
        accountPopupTold_ = true;
        Tell(account == AccountPopupKind::SaveChoice
                 ? "autoplay: paused: the save choice waits for the player"
                 : "autoplay: paused: an account confirmation waits for the player");
    }
    return false;
}

// The start goes through the menu's own start button: without one showing, nothing starts.
void AutoPlayRunner::StartFromMainMenu() {
    const engine::Ref<UIMainMenuLayer> menu = UIMainMenuLayer::ActiveInstance();
    if (!menu || menu->gameObject()->GetComponentInChildren<StartGameButton>() == nullptr) return;
    if (AutoPlayService::AutoRefillEnergy() && DataManager::PlayerData) {
        int cost = kDefaultEnergyCost;
        if (const engine::Ref<HeartSystem> hearts = HeartSystem::Instance()) {
            if (const EnergyMultiplierTier* tier = hearts->GetSelectedMultiplierTier())
                cost = tier->EnergyCost;
        }
        if (DataManager::PlayerData->CurrentHeart < cost) {
            // Reached only when the hearts fall short of the cost. A cost of 5 adds max(20, 10) =
            // 20 hearts, a tier costing 15 adds 30. The save is not waited for before the start
            // below.
            DataManager::ChangeHeart(std::max(kMinimumRefill, 2 * cost), IsSave::No);
            DataManager::SavePlayerData().Forget();
        }
    }
    StartGameButton::TryStartGame();
}

// End phase.

void AutoPlayRunner::ResetEndTimers() {
    continuePress_ = 0;
    popupAction_ = 0;
    endPanel_ = 0;
    screenSearch_ = 0;
}

void AutoPlayRunner::UpdateEndPhase(float dt) {
    const engine::Ref<UIGamePlayLayer> hud = UIGamePlayLayer::ActiveInstance();
    if (hud && UIGamePlayLayerAutoPlayExtensions::GetIsEndGameShowing(hud.Get())) {
        // The first press comes about 2.4 s after the panel shows, then one every 0.8 s while it stays.
        endPanel_ += dt;
        // The order of the two tests matters: continuePress_ stays at 0 until the panel has shown
        // for 1.6 s. Swapped, both would count together and the first press would come at about
        // 1.6 s instead of 2.4 s.
        if (endPanel_ >= kEndPanelSeconds && Reached(continuePress_, dt, kContinuePressSeconds))
            UIGamePlayLayerAutoPlayExtensions::SafeTriggerEndGameContinue(hud.Get());
    } else {
        endPanel_ = 0;
        continuePress_ = 0;
    }
    // Searching ahead of serving lets a screen found now have this frame's time counted already.
    if (Reached(screenSearch_, dt, kScreenSearchSeconds)) SearchEndScreens();
    ServeEndPopup(dt);
}

void AutoPlayRunner::SearchEndScreens() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) return;
    // A cached screen is kept while it shows and looked up again otherwise. The lookup may yield
    // nothing or a hidden screen, so ServeEndPopup checks each one again before acting.
    if (!ShownInScene(chestPopup_.Get()))
        chestPopup_ = FindLayer<UIPopupOpenChessEquipment>(*layers, LayerType::PopupOpenChessEquipment);
    if (!ShownInScene(rewardPopup_.Get()))
        rewardPopup_ = FindLayer<UIPopupRewardLayer>(*layers, LayerType::PopupRewardLayer);
    if (!ShownInScene(endGameScreen_.Get()))
        endGameScreen_ = FindLayer<UIEndGameLayer>(*layers, LayerType::EndGameLayer);
}

// One popup a frame, the chest reveal first: a higher one that shows holds the lower ones back.
void AutoPlayRunner::ServeEndPopup(float dt) {
    // The three screens share popupAction_, which is not cleared when one gives way to another:
    // 0.4 s counted on the reward popup leaves 0.6 s of the end-game screen's 1 s.
    if (ShownInScene(chestPopup_.Get())) {
        if (Reached(popupAction_, dt, kChestPopupSeconds))
            UIPopupOpenChessEquipmentAutoPlayExtensions::SafeTriggerChessEquipmentPopup(chestPopup_.Get());
    } else if (ShownInScene(rewardPopup_.Get())) {
        if (Reached(popupAction_, dt, kRewardPopupSeconds))
            UIPopupRewardLayerAutoPlayExtensions::SafeCloseRewardPopup(rewardPopup_.Get());
    } else if (ShownInScene(endGameScreen_.Get())) {
        if (Reached(popupAction_, dt, kEndGameScreenSeconds))
            UIEndGameLayerAutoPlayExtensions::SafeTriggerUIEndGameLayer(endGameScreen_.Get());
    } else {
        popupAction_ = 0;
    }
}

}  // namespace game
