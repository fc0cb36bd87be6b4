/*
 * Checks how Signal connects, raises and drops handlers, on one thread and on several. The tests
 * connect Listener methods or closures, raise the signal and compare what the handlers wrote to a
 * tally, a counter or a log. Handlers reach that state by pointer or reference, so it has to be
 * alive whenever a raise can run them. Where a handler changes the signal during its own raise, a
 * second raise shows what state was left behind.
 */
#include "engine/signal.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/object.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

using Tally = std::map<std::string, int>;

// Counts its calls under its own name in a shared Tally, so several listeners can be compared in
// one map. Kill marks the target destroyed while the C++ object still exists, so a raise can meet
// a dead target without a dangling pointer.
class Listener : public Object {
public:
    Listener(Tally* tally, std::string name) : tally_(tally), name_(std::move(name)) {}
    void Kill() { MarkDestroyed(); }
    // operator[] creates the entry on the first call, so a listener that was not called has no
    // key, and the expected maps leave it out instead of listing a 0.
    void Heard(int) { ++(*tally_)[name_]; }

private:
    // Not owned: the map has to outlive the raises that can reach this listener.
    Tally* tally_;
    std::string name_;
};

using IntSignal = Signal<int>;

TEST(SignalTest, ThrowingHandlerDisconnectionMidRaiseAndDeadTargetLeaveTheOthersCalledOnce) {
    LogCapture capture;
    Tally tally;
    Listener first(&tally, "first"), victim(&tally, "victim"), dead(&tally, "dead"), last(&tally, "last");
    IntSignal signal("Score changed");
    const auto Bind = [](Listener& l) { return IntSignal::Handler::Bind<&Listener::Heard>(&l); };

    // The order of the connects matters: the thrower comes before victim, dead and last, so what
    // it does to them happens before the raise gets to them.
    auto a = signal.Connect(Bind(first));
    // Declared ahead of the closure that captures it by reference; it gets its value after that
    // closure is connected but before the first raise runs it.
    Connection victimConnection;
    auto b = signal.Connect(IntSignal::Handler::Closure([&](int) {
        ++tally["thrower"];
        victimConnection.Disconnect();
        dead.Kill();
        // Thrown last, so the disconnect and the kill have already happened when the exception
        // leaves the handler.
        throw std::runtime_error("bad score");
    }));
    victimConnection = signal.Connect(Bind(victim));
    auto c = signal.Connect(Bind(dead));
    auto d = signal.Connect(Bind(last));

    EXPECT_NO_THROW(signal.Raise(3));
    EXPECT_EQ(tally, (Tally{{"first", 1}, {"thrower", 1}, {"last", 1}}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Score changed failed: bad score"));
    EXPECT_FALSE(victimConnection.Connected());
    EXPECT_FALSE(c.Connected());  // the dead target was dropped
    // Five were connected; without victim and dead, the first listener, the thrower and the last
    // one remain. Throwing does not cost a handler its connection.
    EXPECT_EQ(signal.Size(), 3u);

    // The thrower runs again here, so disconnecting an ended connection and killing a dead
    // listener a second time must change nothing.
    signal.Raise(4);
    EXPECT_EQ(tally, (Tally{{"first", 2}, {"thrower", 2}, {"last", 2}}));
}

TEST(SignalTest, EqualHandlerIsHeldOnceAndDisconnectByIdentityTakesItOff) {
    Tally tally;
    Listener one(&tally, "one");
    IntSignal signal;
    const auto handler = IntSignal::Handler::Bind<&Listener::Heard>(&one);
    const Connection kept = signal.Connect(handler);
    // Built separately for the same object and method, so equality has to come from what is bound
    // and not from the handler instance.
    const Connection duplicate = signal.Connect(IntSignal::Handler::Bind<&Listener::Heard>(&one));
    EXPECT_TRUE(kept.Connected());
    EXPECT_FALSE(duplicate.Connected());
    signal.Raise(1);
    EXPECT_EQ(tally["one"], 1);

    // Again a fresh handler: it is matched to the held one by value, and the connection from the
    // first connect must notice the removal.
    signal.Disconnect(IntSignal::Handler::Bind<&Listener::Heard>(&one));
    EXPECT_FALSE(kept.Connected());
    signal.Raise(1);
    EXPECT_EQ(tally["one"], 1);
}

TEST(SignalTest, ScopedConnectionEndsWithItsOwnerAndOutlivesTheSignalHarmlessly) {
    int calls = 0;
    IntSignal signal;
    {
        // The connection ends at the closing brace, so the raise after the block adds no call.
        ScopedConnection scoped = signal.Connect(IntSignal::Handler::Closure([&](int) { ++calls; }));
        signal.Raise(1);
    }
    signal.Raise(1);
    EXPECT_EQ(calls, 1);

    // The optional lets the signal be destroyed by reset() while a connection to it stays in
    // scope.
    std::optional<IntSignal> shortLived(std::in_place);
    ScopedConnection survivor = shortLived->Connect(IntSignal::Handler::Closure([&](int) { ++calls; }));
    shortLived.reset();
    EXPECT_FALSE(survivor.Connected());
    survivor.Disconnect();
}

// The handler count is kept in the signal (a raise of an empty signal reads only it): every way on and off
// keeps it right, also where a removal leaves its place free, and a copy keeps its own.
TEST(SignalTest, TheSizeFollowsEveryConnectAndDisconnect) {
    // The same steps run under both orders, since the count must not depend on whether a freed
    // place is used again.
    for (const auto order : {SignalRules::Order::Connected, SignalRules::Order::FreedPlaceFirst}) {
        SCOPED_TRACE(order == SignalRules::Order::Connected ? "connected order" : "freed place first");
        Tally tally;
        Listener first(&tally, "first"), second(&tally, "second"), third(&tally, "third");
        const auto Bind = [](Listener& l) { return IntSignal::Handler::Bind<&Listener::Heard>(&l); };
        IntSignal signal("Counted", {.order = order});
        EXPECT_TRUE(signal.Empty());
        signal.Raise(0);
        Connection a = signal.Connect(Bind(first));
        Connection b = signal.Connect(Bind(second));
        (void)signal.Connect(Bind(third));
        EXPECT_EQ(signal.Size(), 3u);
        signal.Disconnect(Bind(second));
        EXPECT_EQ(signal.Size(), 2u);
        // One removal goes by handler and one by connection: 3 falls to 2, then to 1, and third
        // alone is left to hear the raise.
        a.Disconnect();
        EXPECT_EQ(signal.Size(), 1u);
        signal.Raise(1);
        EXPECT_EQ(tally, (Tally{{"third", 1}}));
        b = signal.Connect(Bind(second));
        EXPECT_EQ(signal.Size(), 2u);
        {
            // A copy counts its own handlers: the original's changes leave it as it was.
            const IntSignal copy(signal);
            EXPECT_EQ(copy.Size(), 2u);
            b.Disconnect();
            EXPECT_EQ(copy.Size(), 2u);
            EXPECT_EQ(signal.Size(), 1u);
            // Brings the original back to two handlers, third and second, before third is killed.
            b = signal.Connect(Bind(second));
        }
        third.Kill();
        signal.Raise(2);  // drops the dead target
        EXPECT_EQ(signal.Size(), 1u);
        signal.DisconnectAll();
        EXPECT_TRUE(signal.Empty());
        signal.Raise(3);
        // third stays at 1 because it was dead by the second raise. first has no entry, as it was
        // disconnected before the first raise that found any handlers.
        EXPECT_EQ(tally, (Tally{{"third", 1}, {"second", 1}}));
    }
}

TEST(SignalTest, HandlerConnectedDuringARaiseWaitsForTheNext) {
    std::vector<std::string> log;
    IntSignal signal;
    std::vector<Connection> connections;
    connections.push_back(signal.Connect(IntSignal::Handler::Closure([&](int) {
        log.push_back("first");
        // Limits the late handler to one connect: the vector holds one connection in the first
        // raise and two in the second. Without the check each raise would add another.
        if (connections.size() == 1)
            connections.push_back(
                signal.Connect(IntSignal::Handler::Closure([&](int) { log.push_back("late"); })));
    })));
    signal.Raise(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    signal.Raise(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(SignalTest, RulesChooseOrderAndWhenARemovalTakesEffect) {
    struct Case {
        SignalRules rules;
        std::vector<std::string> firstRaise, secondRaise;
    };
    using R = SignalRules;
    // With FreedPlaceFirst, D takes the place B left between A and C; with Connected it goes to
    // the end. With AfterTheRaise, B is still called in the raise that removed it.
    const std::vector<Case> cases = {
        {{R::Order::Connected, R::RemovalDuringRaise::TakesEffectAtOnce}, {"A", "C"}, {"A", "C", "D"}},
        {{R::Order::FreedPlaceFirst, R::RemovalDuringRaise::AfterTheRaise}, {"A", "B", "C"}, {"A", "D", "C"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        Signal<> signal("Rules", c.rules);
        // The name is captured by value because the parameter is gone once Named returns.
        const auto Named = [&](std::string name) {
            return Signal<>::Handler::Closure([&log, name] { log.push_back(name); });
        };
        Connection b;
        bool removed = false;
        auto a = signal.Connect(Signal<>::Handler::Closure([&] {
            log.push_back("A");
            // The flag keeps the removal to the first raise, so the second one shows the resulting
            // order alone.
            if (!removed) b.Disconnect();
            removed = true;
        }));
        b = signal.Connect(Named("B"));
        auto cc = signal.Connect(Named("C"));
        signal.Raise();
        EXPECT_EQ(log, c.firstRaise);
        auto d = signal.Connect(Named("D"));
        log.clear();
        signal.Raise();
        EXPECT_EQ(log, c.secondRaise);
    }
}

TEST(SignalTest, ConnectsAndDisconnectsFromSeveralThreadsWhileRaisedLoseNone) {
    Signal<> signal;
    // Atomic because several threads may be raising, and so running these closures, at the same
    // time.
    std::atomic<int> calls{0};
    constexpr int kThreads = 4, kPerThread = 200;
    // One vector per thread, sized before the threads start: each thread appends to its own, and
    // the outer vector does not change while they run.
    std::vector<std::vector<Connection>> kept(kThreads);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                auto connection = signal.Connect(Signal<>::Handler::Closure([&] { ++calls; }));
                // Even rounds disconnect at once and odd ones keep their connection: 100 of 200
                // per thread, 400 over the four threads.
                if (i % 2 == 0) {
                    connection.Disconnect();
                } else {
                    kept[t].push_back(connection);
                }
                signal.Raise();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(signal.Size(), size_t{kThreads * kPerThread / 2});
    // The raises inside the threads have already added a number of calls that depends on timing,
    // so counting starts over after the joins.
    calls = 0;
    signal.Raise();
    EXPECT_EQ(calls.load(), kThreads * kPerThread / 2);
}

}  // namespace
}  // namespace engine
