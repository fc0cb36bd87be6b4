/*
 * Checks how a cancellation travels from a source to its tokens, linked sources and registered
 * callbacks. The tests cancel by hand and then read flags or counters; no scheduler is involved,
 * so the callbacks have to run inside Cancel itself. Failures of callbacks go to
 * UnhandledTaskErrors, which is shared between tests.
 */
#include "engine/tasks/cancellation.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/unhandled_task_errors.h"

namespace engine {
namespace {

TEST(CancellationTest, LinkedSourceFollowsAnyParentButNotTheOtherWay) {
    enum class Cancel { FirstParent, SecondParent, Child };
    struct Case {
        Cancel cancel;
        bool childCanceled;
        bool firstParentCanceled;
    };
    // A row names who cancels, then whether the child and the first parent end up canceled. With
    // SecondParent the child follows, but the first parent must stay as it was.
    for (Case c : {Case{Cancel::FirstParent, true, true}, Case{Cancel::SecondParent, true, false},
                   Case{Cancel::Child, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.cancel));
        CancellationTokenSource first, second;
        auto child = CancellationTokenSource::CreateLinkedTokenSource(first.Token(), second.Token());
        EXPECT_FALSE(child.IsCancellationRequested());
        switch (c.cancel) {
            case Cancel::FirstParent:
                first.Cancel();
                break;
            case Cancel::SecondParent:
                second.Cancel();
                break;
            case Cancel::Child:
                child.Cancel();
                break;
        }
        EXPECT_EQ(child.Token().IsCancellationRequested(), c.childCanceled);
        EXPECT_EQ(first.IsCancellationRequested(), c.firstParentCanceled);
    }
}

TEST(CancellationTest, LinkedToACanceledTokenStartsCanceled) {
    CancellationTokenSource parent;
    parent.Cancel();
    // The parent's cancellation is already over, so the link has to take over its state when it is
    // made. None() as the other parent must not get in the way.
    auto child = CancellationTokenSource::CreateLinkedTokenSource(parent.Token(), CancellationToken::None());
    EXPECT_TRUE(child.IsCancellationRequested());
}

TEST(CancellationTest, DisposedLinkedSourceNoLongerFollowsItsParent) {
    CancellationTokenSource parent;
    auto child = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
    int calls = 0;
    auto registration = child.Token().Register([&] { ++calls; });
    // Dispose cuts off both routes: the parent's cancellation no longer arrives, and the child's
    // own Cancel has no effect either, so the registered callback does not run.
    child.Dispose();
    parent.Cancel();
    child.Cancel();
    EXPECT_FALSE(child.IsCancellationRequested());
    EXPECT_EQ(calls, 0);
}

TEST(CancellationTest, CallbacksRunOnceAndOnlyWhileRegistered) {
    CancellationTokenSource source;
    std::vector<std::string> calls;
    // Held in a variable because a registration ends with its object; as a discarded temporary it
    // would be gone before Cancel.
    auto kept = source.Token().Register([&] { calls.push_back("kept"); });
    auto dropped = source.Token().Register([&] { calls.push_back("dropped"); });
    dropped.Dispose();
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(calls, std::vector<std::string>{"kept"});
    // The source is already canceled, so the callback runs at once, inside Register.
    auto late = source.Token().Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "late"}));
}

TEST(CancellationTest, DefaultTokenIsNeverCanceled) {
    CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    bool called = false;
    // Registering on a token that cannot be canceled is allowed, but the callback is not run.
    auto registration = none.Register([&] { called = true; });
    EXPECT_FALSE(called);
}

TEST(CancellationTest, ThrowIfCancellationRequestedThrowsTheCancellation) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    source.Cancel();
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST(CancellationTest, FailingCallbackIsReportedAndTheOthersStillRun) {
    // Messages left by an earlier test would otherwise show up in the exact comparison below.
    UnhandledTaskErrors::Clear();
    CancellationTokenSource source;
    bool laterRan = false;
    auto failing = source.Token().Register([] { throw std::runtime_error("callback failed"); });
    auto later = source.Token().Register([&] { laterRan = true; });
    // The exception must not leave Cancel: its message is reported and the next callback still
    // gets its turn.
    source.Cancel();
    EXPECT_TRUE(laterRan);
    EXPECT_EQ(UnhandledTaskErrors::Messages(), std::vector<std::string>{"callback failed"});
    UnhandledTaskErrors::Clear();
}

TEST(CancellationTest, CallbackMayDestroyItsSourceAndRegistrations) {
    // Held by pointer so that a callback can destroy the source while its Cancel is still on the
    // stack.
    auto source = std::make_unique<CancellationTokenSource>();
    std::optional<CancellationRegistration> second;
    bool secondRan = false;
    auto first = source->Token().Register([&] {
        // Ends the second registration before its turn. Cancel must skip it, although it was
        // registered when the cancellation began.
        second.reset();
        // From here on the running Cancel has no source object left, so it must not touch the
        // source's members again.
        source.reset();
    });
    second = source->Token().Register([&] { secondRan = true; });
    source->Cancel();
    EXPECT_EQ(source, nullptr);
    EXPECT_FALSE(secondRan);
}

}  // namespace
}  // namespace engine
