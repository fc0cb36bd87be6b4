/*
 * Decides when the pack's popup opens unasked. An armed trigger, or a move from the hero tab to
 * home, leads to TryToShow, which offers the pack to a player who has not bought it.
 * TryShowClaimableAsync serves the buyer instead: it shows the popup for the newest unlocked day
 * and waits for the outcome. Both paths need the main menu on top and use the layer manager to
 * show the popup.
 */
#include "shop/deluxe_starter_pack/deluxe_starter_pack_rules.h"

#include <utility>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/completion_source.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_service.h"
#include "shop/main_menu_offer_rules.h"
#include "ui/layers/layer_group_events.h"
#include "ui/layers/layer_manager.h"

namespace game {

// Each boot starts with nothing armed and nothing shown.
struct DeluxeStarterPackRulesReset {
    static void Run() {
        DeluxeStarterPackRules::Dispose();
        // Dispose leaves these two alone, since Init calls it and must not lose an armed trigger;
        // a new boot has to clear them here.
        DeluxeStarterPackRules::pendingTrigger_ = DeluxeStarterPackRules::Trigger::None;
        DeluxeStarterPackRules::shownForLaunch_ = false;
    }
};

namespace {

const engine::StaticResetRegistration kDeluxeStarterPackRulesReset{"DeluxeStarterPackRules",
                                                                   &DeluxeStarterPackRulesReset::Run};

using TabHandler = engine::Delegate<BottomBarTabType, bool>;
using GroupHandler = ActionSealed<ShowLayerGroupData>::Handler;

bool IsMainMenuOnTop(const LayerManager& layers) {
    return layers.IsTopLayer(LayerType::MainMenuLayer);
}

// Hears the popup's group close, or fail to show (which no close follows); unregisters both however the
// wait ends.
class PopupOutcomeListener {
public:
    PopupOutcomeListener(GroupHandler onClosed, GroupHandler onFailed)
        : onClosed_(std::move(onClosed)), onFailed_(std::move(onFailed)) {
        GameEventBus::OnCloseLayerGroup.Register(onClosed_);
        LayerGroupEvents::OnShowFailed.Register(onFailed_);
    }
    ~PopupOutcomeListener() {
        GameEventBus::OnCloseLayerGroup.UnRegister(onClosed_);
        LayerGroupEvents::OnShowFailed.UnRegister(onFailed_);
    }
    PopupOutcomeListener(const PopupOutcomeListener&) = delete;
    PopupOutcomeListener& operator=(const PopupOutcomeListener&) = delete;

private:
    // Kept as members because the destructor must unregister the very handlers that were
    // registered.
    GroupHandler onClosed_;
    GroupHandler onFailed_;
};

// Completes `shown` with `value` when the group lists the deluxe popup.
GroupHandler CompleteOnDeluxePopup(engine::CompletionSource<bool> shown, bool value) {
    // Both handlers hold the same completion source, so whichever event comes first ends the wait.
    // Groups without the deluxe popup are ignored; another screen closing meanwhile does not
    // count.
    return GroupHandler::Closure([shown, value](ShowLayerGroupData group) mutable {
        if (group.Lists(LayerType::PopupDeluxeStarterPack)) shown.TrySetResult(value);
    });
}

}  // namespace

void DeluxeStarterPackRules::Init() {
    // Disposing first keeps a repeated Init from hearing each tab change twice.
    Dispose();
    GameEventBus::SetBottomBarTabActive +=
        TabHandler::Static<&DeluxeStarterPackRules::OnBottomBarTabChanged>();
}

void DeluxeStarterPackRules::Dispose() {
    GameEventBus::SetBottomBarTabActive -=
        TabHandler::Static<&DeluxeStarterPackRules::OnBottomBarTabChanged>();
    lastTab_ = BottomBarTabType::None;
}

void DeluxeStarterPackRules::Arm(Trigger trigger) {
    pendingTrigger_ = trigger;
}

bool DeluxeStarterPackRules::TryToShow() {
    const Trigger trigger = pendingTrigger_;
    // Cleared before the attempt, so a refused attempt uses the trigger up too and it has to be
    // armed again.
    pendingTrigger_ = Trigger::None;
    return TryToShow(trigger);
}

bool DeluxeStarterPackRules::TryToShow(Trigger trigger) {
    if (trigger == Trigger::None) return false;
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    // These checks come before any flag is set: a launch attempt made while another screen covers
    // the main menu does not use up the launch's one showing.
    if (!layers || !IsMainMenuOnTop(*layers) || !CanOffer()) return false;
    PlayerData* data = DeluxeStarterPackService::Data();
    if (!data) return false;
    if (trigger == Trigger::HeroReturn && data->DeluxeStarterPackShownAfterGame) return false;
    // A launch looks only at this run's flag, not at the saved one. It still sets the saved one
    // below, which ends the chance of a later hero return.
    if (trigger == Trigger::AppLaunch) {
        if (shownForLaunch_) return false;
        shownForLaunch_ = true;
    }
    if (!data->DeluxeStarterPackShownAfterGame) {
        data->DeluxeStarterPackShownAfterGame = true;
        DataManager::SavePlayerData().Forget();
    }
    layers->ShowPopupDeluxeStarterPack();
    return true;
}

bool DeluxeStarterPackRules::CanOffer() {
    return DeluxeStarterPackService::IsUnlocked() && DeluxeStarterPackService::IsConfigured() &&
           !DeluxeStarterPackService::IsPurchased();
}

// UnlockedDays is the newest unlocked day, or 0 before the purchase, which CanClaimDay refuses.
// With day 3 claimed and day 2 missed on the third day, the result is false.
engine::Task<bool> DeluxeStarterPackRules::TryShowClaimableAsync() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    // Today's day, not an earlier missed one, opens it.
    if (!layers || !IsMainMenuOnTop(*layers) || !DeluxeStarterPackService::IsConfigured() ||
        !DeluxeStarterPackService::CanClaimDay(DeluxeStarterPackService::UnlockedDays()))
        co_return false;
    engine::CompletionSource<bool> shown;
    // Listening starts before the popup is requested, so a failure raised during the request is
    // heard. The listener lives in the coroutine until the wait is over.
    const PopupOutcomeListener listener(CompleteOnDeluxePopup(shown, true),
                                        CompleteOnDeluxePopup(shown, false));
    layers->ShowPopupDeluxeStarterPack();
    engine::Task<bool> wait = shown.Task();
    const bool closed = co_await std::move(wait);
    if (!closed) engine::Log::Warning("DeluxeStarterPackRules: the claim popup could not open");
    co_return closed;
}

void DeluxeStarterPackRules::OnBottomBarTabChanged(BottomBarTabType tab, bool /*active*/) {
    const BottomBarTabType previous = lastTab_;
    // Moved on before the check, so a second Home event in a row sees Home as the previous tab and
    // not Hero.
    lastTab_ = tab;
    const PlayerData* data = DeluxeStarterPackService::Data();
    if (tab == BottomBarTabType::Home && previous == BottomBarTabType::Hero && data &&
        !data->DeluxeStarterPackShownAfterGame)
        ShowOnHeroReturnAsync().Forget();
}

engine::Task<> DeluxeStarterPackRules::ShowOnHeroReturnAsync() {
    engine::Task<bool> wait = MainMenuOfferRules::WaitForLayerQueue();
    const bool idle = co_await std::move(wait);
    // The screen and the save may have changed during the wait, so TryToShow checks every
    // condition afresh.
    if (idle) TryToShow(Trigger::HeroReturn);
}

}  // namespace game
