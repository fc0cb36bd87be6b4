/*
 * Exercises the static event manager: listener lists kept by name, a payload that listeners look
 * up while an emission runs, and the treatment of dead or throwing listeners. The manager's state
 * is shared by the whole process, so the fixture clears it before and after each test. Listeners
 * append to the fixture's log, and comparing the whole log checks who was called, how often and in
 * what order.
 */
#include "core/event_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/event_names.h"
#include "data/event_payloads.h"
#include "engine/object.h"
#include "offers/growth_fund/growth_fund_stage_model.h"

namespace game {
namespace {

constexpr const char* kManagerEvent = "TestEvent";

// Body for a static listener, which has no owning object that could die.
void NoOp() {}

// An engine object the test can destroy without a scene.
class Listening : public engine::Object {
public:
    explicit Listening(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void Heard() { log_->push_back(name_); }
    void Kill() { MarkDestroyed(); }
    // Builds a new handler on each call; the registration test relies on two of them comparing
    // equal.
    EventManager::Listener Listener() { return EventManager::Listener::Bind<&Listening::Heard>(this); }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { EventManager::ClearAll(); }
    void TearDown() override { EventManager::ClearAll(); }

    // The closure captures the fixture, so it must not stay registered past it; TearDown's
    // ClearAll sees to that.
    EventManager::Listener Logs(std::string text) {
        return EventManager::Listener::Closure([this, text] { log.push_back(text); });
    }
    // Logs the int payload as the listener sees it.
    EventManager::Listener LogsPayload(std::string name) {
        return EventManager::Listener::Closure([this, name] {
            int value = -1;
            // Listeners take no arguments, so the payload is looked up by event name during the
            // call.
            bool found = EventManager::TryGetData(kManagerEvent, value);
            log.push_back(name + (found ? std::to_string(value) : "none"));
        });
    }

    std::vector<std::string> log;
};

TEST_F(EventManagerTest, NestedEmissionOfTheSameNameRestoresTheOuterPayload) {
    bool nested = false;
    EventManager::Register(kManagerEvent, LogsPayload("first:"));
    EventManager::Register(kManagerEvent, EventManager::Listener::Closure([&] {
                               // The inner emission calls this listener again; without the flag it
                               // would emit without end.
                               if (nested) return;
                               nested = true;
                               EventManager::EmitData(kManagerEvent, 7);
                           }));
    EventManager::Register(kManagerEvent, LogsPayload("last:"));

    EventManager::EmitData(kManagerEvent, 5);
    // The outer 5 reaches the first listener, then the second emits 7, which runs through the
    // first and last listeners in full. Only then does the outer walk reach the last listener,
    // which must see 5 again and not 7.
    EXPECT_EQ(log, (std::vector<std::string>{"first:5", "first:7", "last:7", "last:5"}));

    int after = -1;
    // Outside an emission there is no payload, and the failed read overwrites the -1 with 0.
    EXPECT_FALSE(EventManager::TryGetData(kManagerEvent, after));
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(EventManager::GetData(kManagerEvent).has_value());
}

TEST_F(EventManagerTest, PayloadReadsByExactType) {
    struct Read {
        std::any payload;
        bool asInt;
        int intValue;
    };
    // No conversion takes place: an int64_t 5 and the text "5" both fail to read as int, just like
    // an empty payload, and leave 0 behind.
    const Read cases[] = {
        {std::any(5), true, 5},
        {std::any(int64_t{5}), false, 0},
        {std::any(std::string("5")), false, 0},
        {std::any(), false, 0},
    };
    for (const Read& c : cases) {
        bool found = false;
        // The -1 differs from both possible results, 5 and 0, so an output left untouched would
        // show.
        int value = -1;
        EventManager::Register(kManagerEvent, EventManager::Listener::Closure([&] {
                                   found = EventManager::TryGetData(kManagerEvent, value);
                               }));
        // The row's std::any must arrive as the payload itself; wrapped in a second std::any, the
        // int row would not read as int.
        EventManager::EmitData(kManagerEvent, c.payload);
        EXPECT_EQ(found, c.asInt);
        EXPECT_EQ(value, c.intValue);
        // The closure refers to this iteration's locals, so it has to go before the next row
        // emits.
        EventManager::Clear(kManagerEvent);
    }

    // Struct payloads are read by their own type, here through the form that returns the value and
    // below through the output parameter.
    DeductEnergyEvent seen;
    EventManager::Register(EventName::DeductEnergy, EventManager::Listener::Closure([&] {
                               seen = EventManager::GetData<DeductEnergyEvent>(EventName::DeductEnergy);
                           }));
    EventManager::EmitData(EventName::DeductEnergy, DeductEnergyEvent{3, 17});
    EXPECT_EQ(seen.Amount, 3);
    EXPECT_EQ(seen.BalanceAfter, 17);

    GrowthFundStageModel stage;
    EventManager::Register(EventName::PurchaseGrowthSuccess, EventManager::Listener::Closure([&] {
                               EventManager::TryGetData(EventName::PurchaseGrowthSuccess, stage);
                           }));
    EventManager::EmitData(
        EventName::PurchaseGrowthSuccess,
        GrowthFundStageModel{2, IAPCategory::None, {{5, GrowthFundStageCondition::Stage, 9, 0}}});
    EXPECT_EQ(stage.idGrowth, 2);
    // Stops the test here if the list did not arrive, since the next line indexes into it.
    ASSERT_EQ(stage.perGrowth.size(), 1u);
    EXPECT_EQ(stage.perGrowth[0].conditionValue, 9);
}

TEST_F(EventManagerTest, EmissionWalksTheListenersRegisteredWhenItStarted) {
    // Held in variables so that the handler passed to UnRegister is the very one that was
    // registered.
    auto late = Logs("late");
    auto second = Logs("second");
    EventManager::Register(kManagerEvent, EventManager::Listener::Closure([&] {
                               log.push_back("first");
                               EventManager::UnRegister(kManagerEvent, second);
                               EventManager::Register(kManagerEvent, late);
                           }));
    EventManager::Register(kManagerEvent, second);

    EventManager::Emit(kManagerEvent);
    // By the time the walk passes the first listener, second is unregistered and late is added,
    // yet the running emission keeps to its starting list.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    EventManager::Emit(kManagerEvent);
    // Both edits show in the next emission. The first listener repeats them there, and late is
    // still heard once.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventManagerTest, ClearDuringEmissionStillFinishesTheSnapshot) {
    // Clearing drops the entry of the listener that is running as well, so the walk must hold its
    // own copies of the handlers.
    EventManager::Register(kManagerEvent,
                           EventManager::Listener::Closure([] { EventManager::Clear(kManagerEvent); }));
    EventManager::Register(kManagerEvent, Logs("after clear"));
    EventManager::Emit(kManagerEvent);
    EXPECT_EQ(log, (std::vector<std::string>{"after clear"}));
    EXPECT_FALSE(EventManager::HasListener(kManagerEvent));
}

TEST_F(EventManagerTest, DestroyedTargetIsPrunedWithoutBeingCalled) {
    Listening dead(&log, "dead"), alive(&log, "alive");
    EventManager::Register(kManagerEvent, dead.Listener());
    // A closure given an owner dies with that owner, so neither handler tied to the dead object
    // runs.
    EventManager::Register(kManagerEvent,
                           EventManager::Listener::Closure(&dead, [this] { log.push_back("owned"); }));
    EventManager::Register(kManagerEvent, alive.Listener());
    dead.Kill();

    EventManager::Emit(kManagerEvent);
    EXPECT_EQ(log, (std::vector<std::string>{"alive"}));

    // With only dead listeners left, the name loses its entry after the emission.
    alive.Kill();
    // The target is already destroyed at this point, which gives "Other" one dead listener and one
    // static one.
    EventManager::Register("Other", alive.Listener());
    EventManager::Register("Other", EventManager::Listener::Static<&NoOp>());
    EventManager::Emit(kManagerEvent);
    EventManager::Emit("Other");
    EXPECT_FALSE(EventManager::HasListener(kManagerEvent));
    EXPECT_TRUE(EventManager::HasListener("Other"));  // a static function never counts as dead
}

TEST_F(EventManagerTest, FailingListenerIsIgnored) {
    EventManager::Register(kManagerEvent,
                           EventManager::Listener::Closure([] { throw std::runtime_error("boom"); }));
    // Two listeners follow the throwing one, so the log shows that the walk goes on to its end.
    EventManager::Register(kManagerEvent, Logs("second"));
    EventManager::Register(kManagerEvent, Logs("third"));
    EXPECT_NO_THROW(EventManager::EmitData(kManagerEvent, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"second", "third"}));
    // The payload is dropped after the emission even though a listener threw during it.
    EXPECT_FALSE(EventManager::GetData(kManagerEvent).has_value());
}

TEST_F(EventManagerTest, RegistrationIsPerNameAndUnique) {
    Listening target(&log, "target");
    EventManager::Register(kManagerEvent, target.Listener());
    // Adds nothing, because an equal listener is already registered under this name.
    EventManager::Register(kManagerEvent, target.Listener());
    EventManager::Register("", target.Listener());
    // A default-constructed listener has nothing to call, and emitting the event afterwards must
    // still work.
    EventManager::Register(kManagerEvent, EventManager::Listener());
    EventManager::Emit(kManagerEvent);
    EXPECT_EQ(log, (std::vector<std::string>{"target"}));

    // A single removal is enough, which confirms that the second registration left no extra entry.
    EventManager::UnRegister(kManagerEvent, target.Listener());
    EXPECT_FALSE(EventManager::HasListener(kManagerEvent));
    EXPECT_FALSE(EventManager::HasListener("testevent"));

    log.clear();
    // Emitting a name without listeners is allowed and calls nothing.
    EventManager::Emit(kManagerEvent);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace game
