/*
 * Boots two hosts one after the other in one process and checks that the second starts without the
 * static state of the first. In the first host handlers are attached and raised once to prove that
 * they are live, and marks, a queue and a service are set. The same raises are repeated in the
 * second, where nothing may be heard. The checks come after the second boot, so they do not tell
 * whether state is dropped when the first host ends or when the second starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/check_game_update.h"
#include "core/cache_factory_generic.h"
#include "core/data_with_option.h"
#include "core/event_manager.h"
#include "core/game_event_bus.h"
#include "core/mono_singleton.h"
#include "core/object_action_manager.h"
#include "core/product_list.h"
#include "core/state/game_state_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "equipment/equipment_item_view.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"
#include "progression/hero_progression_service.h"
#include "progression/main_menu_upgrade_manager.h"
#include "ui/events/entry_checks.h"

namespace game {

class BootModuleBase : public DataWithOption<int> {
protected:
    using DataWithOption::DataWithOption;
};

class BootModule : public BootModuleBase {
public:
    // The option 1 passed here is the key by which Cache::GetModule(1) finds this product.
    BootModule() : BootModuleBase(1) {}
};

// The specialisation has to stand outside the unnamed namespace, because the template belongs to
// the enclosing one, and before the first use of the factory for this base.
template <>
struct ProductList<BootModuleBase> : Products<BootModuleBase, BootModule> {};

namespace {

class BootManager : public MonoSingleton<BootManager> {};

// A payload type local to this file gives ObjectActionManager an instantiation that no other test
// file shares.
struct FlightRect {
    float x = 0;
};

using Cache = CacheFactoryGeneric<int, BootModuleBase>;
constexpr const char* kTwoHostsEvent = "TwoHostsTestEvent";
constexpr int32_t kKey = 7;

// What the first host's handlers record; a second host must never add to it.
struct Heard {
    std::vector<std::string> calls;
};

void SubscribeEverywhere(Heard& heard) {
    // The label is copied into the closure but the record is held by reference, so heard must
    // outlive every host in which a handler could still be called.
    const auto note = [&heard](std::string what) {
        return engine::Action::Closure([&heard, what] { heard.calls.push_back(what); });
    };
    GameEventBus::OnGoldChange += note("OnGoldChange");
    EquipmentItemView::EquipmentChanged += note("EquipmentChanged");
    MainMenuUpgradeManager::OnUpgradeChanged += note("OnUpgradeChanged");
    HeroProgressionService::OnHeroProgressionChanged += note("OnHeroProgressionChanged");
    GameEventBus::OnLanguageChanged.Register(ActionSealed<std::string>::Handler::Closure(
        [&heard](std::string) { heard.calls.push_back("language"); }));
    // This is a single function slot, not an event. It records nothing, so it is not among the
    // eight calls counted later and is checked on its own.
    GameEventBus::GetAllIAPProducts = [] { return std::vector<IAPProduct>(1); };
    GameStateManager::OnGameStateChange.Register(
        ActionSealed<GameState>::Handler::Closure([&heard](GameState) { heard.calls.push_back("state"); }));
    EventManager::Register(kTwoHostsEvent, note("EventManager"));
    ObjectActionManager<FlightRect>::Instance().Append(
        kKey, ObjectActionManager<FlightRect>::Callback::Closure(
                  [&heard](int32_t, FlightRect) { heard.calls.push_back("flight"); }));
}

void RaiseEverywhere() {
    GameEventBus::OnGoldChange();
    EquipmentItemView::NotifyEquipmentChanged();
    MainMenuUpgradeManager::OnUpgradeChanged();
    HeroProgressionService::NotifyProgressionChanged();
    GameEventBus::OnLanguageChanged.Invoke("en");
    GameStateManager::OnGameStateChange.Invoke(GameState::MainMenu);
    EventManager::Emit(kTwoHostsEvent);
    // Bind runs the callback that was appended under the same key.
    ObjectActionManager<FlightRect>::Instance().Bind(kKey, FlightRect{});
}

// The once-per-process marks and queues of the main menu's entry checks and the live events.
void MarkProcessState() {
    engine::GameObject* checks = engine::GameObject::Create("entry checks");
    checks->AddComponent<CheckShowRatingApp>()->Play();
    checks->AddComponent<CheckGameUpdate>()->Play();
    CheckShowRestorePack::CachedEvents.emplace_back([](std::function<void()> done) { done(); });
    FortuneRuntime::Service = std::make_shared<FortuneService>(nullptr, FortuneRepository{});
}

TEST(TwoHostsTest, SecondBootSeesNoHandlerSlotOrCacheOfTheFirst) {
    Heard heard;
    // Held past the end of the first host: while this instance lives, a new module cannot get the
    // same address, so unequal pointers later prove a new instance and equal ones a kept one.
    std::shared_ptr<BootModuleBase> firstModule;
    {
        engine::TestHost first;
        SubscribeEverywhere(heard);
        engine::GameObject::Create("manager")->AddComponent<BootManager>();
        ASSERT_TRUE(BootManager::Instance());
        firstModule = Cache::GetModule(1);
        ASSERT_NE(firstModule, nullptr);
        RaiseEverywhere();
        ASSERT_EQ(heard.calls.size(), 8u);  // every handler was live in the first host
        MarkProcessState();
        ASSERT_EQ(CheckShowRatingApp::shownThisSession(), 1);
        ASSERT_TRUE(CheckGameUpdate::ShownThisRun());
        ASSERT_NE(FortuneRuntime::Service, nullptr);
    }

    engine::TestHost second;
    // Cleared after the second boot, so that only calls from the raises below count.
    heard.calls.clear();
    RaiseEverywhere();
    EXPECT_TRUE(heard.calls.empty());
    EXPECT_FALSE(GameEventBus::OnGoldChange.HasListeners());
    EXPECT_FALSE(GameEventBus::GetAllIAPProducts);
    EXPECT_TRUE(GameEventBus::OnLanguageChanged.Actions().Empty());
    EXPECT_TRUE(GameStateManager::OnGameStateChange.Actions().Empty());
    EXPECT_FALSE(EventManager::HasListener(kTwoHostsEvent));
    EXPECT_FALSE(HeroProgressionService::OnHeroProgressionChanged.HasListeners());
    EXPECT_EQ(CheckShowRatingApp::shownThisSession(), 0);
    EXPECT_FALSE(CheckGameUpdate::ShownThisRun());
    EXPECT_TRUE(CheckShowRestorePack::CachedEvents.empty());
    EXPECT_EQ(FortuneRuntime::Service, nullptr);
    EXPECT_FALSE(BootManager::Instance());
    const std::shared_ptr<BootModuleBase> secondModule = Cache::GetModule(1);
    ASSERT_NE(secondModule, nullptr);
    EXPECT_NE(secondModule, firstModule);  // made anew, not the first host's instance
}

}  // namespace
}  // namespace game
