/*
 * Runs the same two lifetime checks against five listener registries. Each registry is wrapped in
 * a row of subscribe, unsubscribe and raise closures, and the parameterized fixture drives a row
 * without knowing what is behind it. Targets count their calls in the fixture's tally, which
 * outlives them, so a name missing from the tally shows that its target was not called. The
 * registries live longer than a single test, so each test unsubscribes its live target before that
 * target goes away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <new>
#include <ostream>
#include <string>

#include "core/action_sealed.h"
#include "core/event_manager.h"
#include "core/multicast_delegate.h"
#include "core/object_action_manager.h"
#include "core/state/game_state_manager.h"
#include "engine/object.h"

namespace game {
namespace {

struct FlightRect {
    float x = 0;
};

// An engine object that counts its calls in a tally kept outside it, so the count survives the object.
class Target : public engine::Object {
public:
    // The tally is borrowed and must outlive the target.
    Target(std::map<std::string, int>* tally, std::string name) : tally_(tally), name_(std::move(name)) {}
    // Marks the object destroyed while its memory stays valid, which keeps this case apart from
    // the deleted one.
    void Kill() { MarkDestroyed(); }

    void Heard() { ++(*tally_)[name_]; }
    void HeardState(GameState) { Heard(); }
    void HeardFlight(int32_t, FlightRect) { Heard(); }

private:
    std::map<std::string, int>* tally_;
    std::string name_;
};

// One registry as the test drives it: subscribe a target's handler, take it off again, raise once.
struct Registry {
    // Also serves as the test name suffix, so it must be unique among the rows and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(Target*)> subscribe;
    std::function<void(Target*)> unsubscribe;
    std::function<void()> raise;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, instead
// of dumping the struct's bytes.
void PrintTo(const Registry& registry, std::ostream* out) {
    *out << registry.name;
}

constexpr const char* kDeadListenerEvent = "DeadListenerTestEvent";
constexpr int32_t kFlightKey = 1001;
// At namespace scope, so the captureless closures below share one event between subscribing,
// raising and unsubscribing.
ActionSealed<> plainEvent;
MulticastDelegate<> plainField;

// Each unsubscribe closure binds a fresh handler instead of keeping the one it subscribed, so a
// registry must treat two handlers with the same method and target as equal.
std::vector<Registry> Registries() {
    using Flights = ObjectActionManager<FlightRect>;
    using StateHandler = ActionSealed<GameState>::Handler;
    return {
        {"EventManager",
         [](Target* t) {
             EventManager::Register(kDeadListenerEvent, engine::Action::Bind<&Target::Heard>(t));
         },
         [](Target* t) {
             EventManager::UnRegister(kDeadListenerEvent, engine::Action::Bind<&Target::Heard>(t));
         },
         [] { EventManager::Emit(kDeadListenerEvent); }},
        {"MulticastDelegate", [](Target* t) { plainField += engine::Action::Bind<&Target::Heard>(t); },
         [](Target* t) { plainField -= engine::Action::Bind<&Target::Heard>(t); }, [] { plainField(); }},
        {"ActionSealed", [](Target* t) { plainEvent.Register(engine::Action::Bind<&Target::Heard>(t)); },
         [](Target* t) { plainEvent.UnRegister(engine::Action::Bind<&Target::Heard>(t)); },
         [] { plainEvent.Invoke(); }},
        {"ObjectActionManager",
         [](Target* t) {
             Flights::Instance().Append(kFlightKey, Flights::Callback::Bind<&Target::HeardFlight>(t));
         },
         [](Target* t) {
             Flights::Instance().Remove(kFlightKey, Flights::Callback::Bind<&Target::HeardFlight>(t));
         },
         [] { Flights::Instance().Bind(kFlightKey, FlightRect{}); }},
        {"OnGameStateChange",
         [](Target* t) {
             GameStateManager::OnGameStateChange.Register(StateHandler::Bind<&Target::HeardState>(t));
         },
         [](Target* t) {
             GameStateManager::OnGameStateChange.UnRegister(StateHandler::Bind<&Target::HeardState>(t));
         },
         [] { GameStateManager::OnGameStateChange.Invoke(GameState::MainMenu); }},
    };
}

class DeadListenerTest : public ::testing::TestWithParam<Registry> {
protected:
    std::map<std::string, int> tally;
};

TEST_P(DeadListenerTest, DestroyedTargetIsSkippedAndFreedOneIsNeverTouched) {
    const Registry& registry = GetParam();
    Target dead(&tally, "dead"), alive(&tally, "alive");
    auto* freed = new Target(&tally, "freed");
    // The live target is subscribed last, so a raise has to get past both dead ones to reach it.
    registry.subscribe(&dead);
    registry.subscribe(freed);
    registry.subscribe(&alive);
    dead.Kill();
    delete freed;  // destroyed without unsubscribing: a raise must not reach it

    registry.raise();
    // The second raise covers whatever state the first one left after meeting the dead targets.
    registry.raise();
    // The whole map is compared: a call to a dead target would have added its name as a key,
    // because operator[] creates missing entries.
    EXPECT_EQ(tally, (std::map<std::string, int>{{"alive", 2}}));
    registry.unsubscribe(&alive);
}

TEST_P(DeadListenerTest, NewTargetAtADeadOnesAddressIsItsOwnListener) {
    const Registry& registry = GetParam();
    // One aligned buffer gives both targets the same address, which new and delete would not
    // guarantee.
    alignas(Target) unsigned char storage[sizeof(Target)];
    auto* first = new (storage) Target(&tally, "first");
    registry.subscribe(first);
    // Ends the object's life without releasing the buffer, and leaves its handler subscribed.
    first->~Target();
    auto* second = new (storage) Target(&tally, "second");
    registry.subscribe(second);

    registry.raise();
    registry.raise();
    EXPECT_EQ(tally, (std::map<std::string, int>{{"second", 2}}));

    // The dead one's handler no longer stands for the live one: unsubscribing the live one takes it off.
    registry.unsubscribe(second);
    // If the first target's stale entry had been taken off in place of the live one, this raise
    // would bring the count to 3.
    registry.raise();
    EXPECT_EQ(tally["second"], 2);
    // An object made by placement new is not destroyed on its own, and its storage ends with this
    // scope.
    second->~Target();
}

INSTANTIATE_TEST_SUITE_P(EveryRegistry, DeadListenerTest, ::testing::ValuesIn(Registries()),
                         [](const ::testing::TestParamInfo<Registry>& row) { return row.param.name; });

}  // namespace
}  // namespace game
