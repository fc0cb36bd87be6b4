#include "shop/deluxe_starter_pack/deluxe_starter_pack_rules.h"

#include <functional>
#include <utility>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/completion_source.h"
#include "engine/tasks/frame_waits.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_service.h"
#include "ui/layers/layer_manager.h"

namespace game {

// Each boot starts with nothing armed and nothing shown.
struct DeluxeStarterPackRulesReset {
    static void Run() {
        DeluxeStarterPackRules::Dispose();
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

// Unregisters the close listener however the wait ends.
class CloseListener {
public:
    explicit CloseListener(GroupHandler handler) : handler_(std::move(handler)) {
        GameEventBus::OnCloseLayerGroup.Register(handler_);
    }
    ~CloseListener() { GameEventBus::OnCloseLayerGroup.UnRegister(handler_); }
    CloseListener(const CloseListener&) = delete;
    CloseListener& operator=(const CloseListener&) = delete;

private:
    GroupHandler handler_;
};

}  // namespace

void DeluxeStarterPackRules::Init() {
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
    pendingTrigger_ = Trigger::None;
    return TryToShow(trigger);
}

bool DeluxeStarterPackRules::TryToShow(Trigger trigger) {
    if (trigger == Trigger::None) return false;
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    if (!layers || !IsMainMenuOnTop(*layers) || !CanOffer()) return false;
    PlayerData* data = DeluxeStarterPackService::Data();
    if (!data) return false;
    if (trigger == Trigger::HeroReturn && data->DeluxeStarterPackShownAfterGame) return false;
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

engine::Task<bool> DeluxeStarterPackRules::TryShowClaimableAsync() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    // Today's day, not an earlier missed one, opens it.
    if (!layers || !IsMainMenuOnTop(*layers) || !DeluxeStarterPackService::IsConfigured() ||
        !DeluxeStarterPackService::CanClaimDay(DeluxeStarterPackService::UnlockedDays()))
        co_return false;
    engine::CompletionSource<> closed;
    const CloseListener listener(GroupHandler::Closure([closed](ShowLayerGroupData group) mutable {
        if (group.Lists(LayerType::PopupDeluxeStarterPack)) closed.TrySetResult();
    }));
    layers->ShowPopupDeluxeStarterPack();
    engine::Task<> wait = closed.Task();
    co_await std::move(wait);
    co_return true;
}

void DeluxeStarterPackRules::OnBottomBarTabChanged(BottomBarTabType tab, bool /*active*/) {
    const BottomBarTabType previous = lastTab_;
    lastTab_ = tab;
    const PlayerData* data = DeluxeStarterPackService::Data();
    if (tab == BottomBarTabType::Home && previous == BottomBarTabType::Hero && data &&
        !data->DeluxeStarterPackShownAfterGame)
        ShowOnHeroReturnAsync().Forget();
}

engine::Task<> DeluxeStarterPackRules::ShowOnHeroReturnAsync() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) co_return;
    std::function<bool()> idle = [layers] { return !layers || !layers->IsShowing(); };
    co_await engine::WaitUntil(std::move(idle));
    if (layers) TryToShow(Trigger::HeroReturn);
}

}  // namespace game
