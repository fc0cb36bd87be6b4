/*
 * Checks a registry of event handlers: registering, removing, raising at once or at the next
 * frame, and changing the list while a raise is running. Most tests let handlers append their
 * names to a log and compare the whole log, which checks the calls and their order together.
 * Handlers bound to the same object and method are equal, so a freshly built one can remove an
 * earlier registration, whereas each closure has an identity of its own. A last short test covers
 * the cancel helper.
 */
#include "core/action_sealed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/log.h"
#include "engine/test_host.h"
#include "ui/widgets/t_utility.h"

namespace game {
namespace {

// Handlers that write their name into a shared log when called.
struct Recorder {
    // Not owned: the log must outlive the recorder and its handlers.
    std::vector<std::string>* log;
    std::string name;
    void Hit() { log->push_back(name); }
    // Joins name and argument, so "A" called with 7 writes "A7" and the log also proves the value
    // passed.
    void Take(int value) { log->push_back(name + std::to_string(value)); }
    // Writes before throwing, so the log shows that the failing handler was reached.
    void Fail() {
        log->push_back(name);
        throw std::runtime_error("handler failure");
    }
};

using Action0 = ActionSealed<>;

class ActionSealedTest : public ::testing::Test {
protected:
    Recorder& Make(const std::string& name) { return recorders_.emplace_back(Recorder{&log, name}); }
    // Builds a new handler on each call. Removal works because it equals the registered one by
    // target and method.
    static Action0::Handler Hit(Recorder& r) { return Action0::Handler::Bind<&Recorder::Hit>(&r); }

    std::vector<std::string> log;

private:
    // A deque keeps references to its elements valid when more are added at the end. Handlers hold
    // the recorders' addresses, which a growing vector could move.
    std::deque<Recorder> recorders_;
};

TEST_F(ActionSealedTest, FreedSlotIsReusedByTheNextRegistration) {
    Recorder &a = Make("A"), &b = Make("B"), &c = Make("C"), &d = Make("D");
    Action0 event;
    for (Recorder* r : {&a, &b, &c}) event.Register(Hit(*r));
    event.UnRegister(Hit(b));
    // D takes the slot freed by B, so it is called between A and C although it was registered
    // last.
    event.Register(Hit(d));
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "D", "C"}));
}

TEST_F(ActionSealedTest, EqualHandlersShareOneEntryAndAFreshOneUnregisters) {
    Recorder& a = Make("A");
    Action0 event;
    event.Register(Hit(a));
    event.Register(Hit(a));
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));

    // One removal is enough after two registrations, because the second was ignored rather than
    // counted.
    event.UnRegister(Hit(a));
    EXPECT_TRUE(event.Actions().Empty());

    // Each closure is its own identity: another closure with the same body removes nothing.
    auto closure = [this] { return Action0::Handler::Closure([this] { log.push_back("closure"); }); };
    event.Register(closure());
    event.UnRegister(closure());
    EXPECT_EQ(event.Actions().Size(), 1u);
}

// A listener that is no engine object and takes itself off when it ends.
struct PlainListener {
    PlainListener(Action0& into, std::vector<std::string>& written, std::string tag)
        : event(into), log(written), name(std::move(tag)) {
        // Done in the constructor body, once the members that Hit uses are set.
        event.Register(Handler());
    }
    ~PlainListener() { event.UnRegister(Handler()); }
    // The registered handler holds this object's address. A copy would have another address and no
    // registration of its own, so copying is ruled out.
    PlainListener(const PlainListener&) = delete;
    PlainListener& operator=(const PlainListener&) = delete;
    Action0::Handler Handler() { return Action0::Handler::Bind<&PlainListener::Hit>(this); }
    void Hit() { log.push_back(name); }

    Action0& event;
    std::vector<std::string>& log;
    std::string name;
};

// "first" changes the registry during the first raise only; A, B (a plain listener) and C follow it.
TEST_F(ActionSealedTest, HandlersTakenOffDuringARaiseAreSkippedAndOnesAddedWaitForTheNext) {
    struct Scene {
        // Declared before b, so b is destroyed first and its destructor still finds a live event
        // to leave.
        Action0 event;
        std::vector<std::string>* log;
        Action0::Handler first, a, c, late;
        std::unique_ptr<PlainListener> b;
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        std::vector<std::string> firstRaise, secondRaise;
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}, {"first", "A", "B", "C"}, {"first", "A", "B", "C"}},
        {"unregisters a later one",
         [](Scene& s) { s.event.UnRegister(s.c); },
         {"first", "A", "B"},
         {"first", "A", "B"}},
        {"deletes a later plain listener",
         [](Scene& s) { s.b.reset(); },
         {"first", "A", "C"},
         {"first", "A", "C"}},
        {"unregisters itself",
         [](Scene& s) { s.event.UnRegister(s.first); },
         {"first", "A", "B", "C"},
         {"A", "B", "C"}},
        {"swaps a later one for a new one",
         [](Scene& s) {
             s.event.UnRegister(s.a);
             // The new handler takes A's freed slot but is not called by the running raise. In the
             // next raise it stands where A stood.
             s.event.Register(s.late);
         },
         {"first", "B", "C"},
         {"first", "late", "B", "C"}},
        {"takes a later one off and puts it back",
         [](Scene& s) {
             // The old listener has to leave first so that the new one can take its slot between A
             // and C. Even in that slot, the new one counts as added during the raise and waits
             // for the next.
             s.b.reset();
             s.b = std::make_unique<PlainListener>(s.event, *s.log, "B");
         },
         {"first", "A", "C"},
         {"first", "A", "B", "C"}},
        {"clears the registry", [](Scene& s) { s.event.Clear(); }, {"first"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Scene scene;
        scene.log = &log;
        bool changed = false;
        scene.first = Action0::Handler::Closure([&] {
            log.push_back("first");
            // std::exchange returns the old flag and sets it before the change runs: false in the
            // first raise, so the change is made, and true in the second, so it is not.
            if (!std::exchange(changed, true)) c.change(scene);
        });
        scene.a = Hit(Make("A"));
        scene.c = Hit(Make("C"));
        scene.late = Hit(Make("late"));
        // Registered in the order first, A, B, C, so the change takes place before the three
        // others have had their turn.
        scene.event.Register(scene.first);
        scene.event.Register(scene.a);
        scene.b = std::make_unique<PlainListener>(scene.event, log, "B");
        scene.event.Register(scene.c);

        scene.event.Invoke();
        EXPECT_EQ(log, c.firstRaise);
        log.clear();
        scene.event.Invoke();
        EXPECT_EQ(log, c.secondRaise);
    }
}

// Registration keeps no copy of the list per handler: many thousands register, raise and leave at once.
TEST_F(ActionSealedTest, TwentyThousandHandlersRegisterRaiseAndUnregister) {
    constexpr size_t kCount = 20000;
    struct Tally {
        int* hits;
        void Hit() { ++*hits; }
    };
    int hits = 0;
    // Sized once and not grown afterwards, since the element addresses are what tells the handlers
    // apart.
    std::vector<Tally> targets(kCount, Tally{&hits});
    Action0 event;
    for (Tally& target : targets) event.Register(Action0::Handler::Bind<&Tally::Hit>(&target));
    // The second pass offers equal handlers only, so the size stays at 20000 and the raise counts
    // 20000 hits, not 40000.
    for (Tally& target : targets) event.Register(Action0::Handler::Bind<&Tally::Hit>(&target));
    EXPECT_EQ(event.Actions().Size(), kCount);
    event.Invoke();
    EXPECT_EQ(hits, static_cast<int>(kCount));
    for (Tally& target : targets) event.UnRegister(Action0::Handler::Bind<&Tally::Hit>(&target));
    EXPECT_TRUE(event.Actions().Empty());
}

// The 32-bit identity hash of a handler on `target` (method part left out: it is the same for both).
uint32_t TargetHash32(const void* target) {
    // Each step up to the cast can be reversed over 64 bits, so different addresses stay different
    // until the value is cut to 32 bits. Collisions come from that cut alone.
    uint64_t x = reinterpret_cast<uintptr_t>(target);
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return static_cast<uint32_t>(x);
}

TEST(ActionSealedKeyTest, HandlersWhose32BitHashesCollideRegisterAndUnregisterApart) {
    // Among 2^19 targets two 32-bit hashes collide all but surely (about 32 pairs are expected).
    struct Tally {
        int hits = 0;
        void Hit() { ++hits; }
    };
    // 2^19 targets form about 2^37 pairs, and 2^37 / 2^32 possible hashes gives the 32 expected
    // collisions.
    std::vector<Tally> targets(size_t{1} << 19);
    // The index travels with the hash, so the target can still be found after sorting has brought
    // equal hashes side by side.
    std::vector<std::pair<uint32_t, size_t>> hashes;
    hashes.reserve(targets.size());
    for (size_t i = 0; i < targets.size(); ++i) hashes.emplace_back(TargetHash32(&targets[i]), i);
    std::sort(hashes.begin(), hashes.end());
    auto pair = std::adjacent_find(hashes.begin(), hashes.end(),
                                   [](const auto& a, const auto& b) { return a.first == b.first; });
    ASSERT_NE(pair, hashes.end());
    Tally& one = targets[pair->second];
    Tally& other = targets[std::next(pair)->second];

    Action0 event;
    event.Register(Action0::Handler::Bind<&Tally::Hit>(&one));
    event.Register(Action0::Handler::Bind<&Tally::Hit>(&other));
    event.Invoke();
    // If the hash alone were the identity, the second registration would pass for a duplicate and
    // other would stay at 0.
    EXPECT_EQ(one.hits, 1);
    EXPECT_EQ(other.hits, 1);

    // Must remove only its own entry: one goes on to 2 while other stays at 1.
    event.UnRegister(Action0::Handler::Bind<&Tally::Hit>(&other));
    event.Invoke();
    EXPECT_EQ(one.hits, 2);
    EXPECT_EQ(other.hits, 1);
}

TEST_F(ActionSealedTest, FailingHandlerDoesNotStopTheOthers) {
    Recorder &bad = Make("bad"), &a = Make("A");
    ActionSealed<int> event;
    event.Register(ActionSealed<int>::Handler::Bind<&Recorder::Take>(&a));
    event.Register(ActionSealed<int>::Handler::Closure([&](int) { bad.Fail(); }));
    event.Register(ActionSealed<int>::Handler::Bind<&Recorder::Take>(&a));  // equal: ignored
    // The exception does not reach the caller. Fail writes the bare name, hence "bad" without the
    // 7.
    EXPECT_NO_THROW(event.Invoke(7));
    EXPECT_EQ(log, (std::vector<std::string>{"A7", "bad"}));
}

TEST_F(ActionSealedTest, EmptyHandlerIsRejectedAndLeavesTheRegistryAlone) {
    // Set up before the registration so that the error it logs is captured.
    engine::LogCapture capture;
    ActionSealed<int, std::string> event;
    event.Register(ActionSealed<int, std::string>::Handler());
    EXPECT_TRUE(event.Actions().Empty());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "empty handler"));

    event.Register(ActionSealed<int, std::string>::Handler::Closure(
        [&](int value, std::string text) { log.push_back(text + std::to_string(value)); }));
    // Removing an empty handler must match nothing, so the closure stays registered and still
    // answers the raise.
    event.UnRegister(ActionSealed<int, std::string>::Handler());
    EXPECT_EQ(event.Actions().Size(), 1u);
    event.Invoke(2, "x");
    EXPECT_EQ(log, (std::vector<std::string>{"x2"}));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(ActionSealedAsyncTest, InvokeAsyncRaisesAtTheNextFrameOverTheHandlersRegisteredThen) {
    engine::TestHost test;
    std::vector<std::string> log;
    Recorder early{&log, "early"};
    ActionSealed<int> registry;
    // The argument 7 is given now, but the handler list is read when the raise happens, so a
    // handler registered later in this frame is called with it.
    registry.InvokeAsync(7).Forget();
    registry.Register(
        ActionSealed<int>::Handler::Bind<&Recorder::Take>(&early));  // same frame, after the call
    EXPECT_TRUE(log.empty());
    test.Step();
    EXPECT_EQ(log, std::vector<std::string>{"early7"});
}

TEST(TUtilityTest, TryCancelCancelsAndIgnoresNone) {
    engine::CancellationTokenSource source;
    // Taken before the cancel, to show that a token already handed out sees it.
    const engine::CancellationToken token = source.Token();
    T_Utility::TryCancel(&source);
    EXPECT_TRUE(token.IsCancellationRequested());
    // Passes by simply returning: a null source is ignored.
    T_Utility::TryCancel(nullptr);
}

}  // namespace
}  // namespace game
