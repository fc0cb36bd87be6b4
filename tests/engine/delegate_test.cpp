/*
 * Pins down when two delegates are equal: a bound method compares by its target and method, a
 * closure only with copies of itself.
 */
#include "engine/delegate.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Counter {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() {}
};

TEST(DelegateTest, IdentityFollowsTargetAndMethod) {
    Counter a, b;
    auto first = Action::Bind<&Counter::Hit>(&a);
    EXPECT_EQ(first, Action::Bind<&Counter::Hit>(&a));
    EXPECT_FALSE(first == Action::Bind<&Counter::Hit>(&b));
    EXPECT_FALSE(first == Action::Bind<&Counter::Other>(&a));
    first();
    EXPECT_EQ(a.hits, 1);
}

TEST(DelegateTest, EachClosureIsItsOwnIdentity) {
    int calls = 0;
    auto make = [&] { return Action::Closure([&calls] { ++calls; }); };
    auto one = make();
    auto copy = one;
    EXPECT_EQ(one, copy);
    // The same lambda with the same capture still makes a new identity on every call.
    EXPECT_FALSE(one == make());
    copy();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Action().IsEmpty());
}

}  // namespace
}  // namespace engine
