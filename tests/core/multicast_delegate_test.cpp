/*
 * Checks how MulticastDelegate keeps its handlers: equality decides what is removed, assignment
 * replaces the whole list, and a raise skips dead targets and handlers added while it runs.
 */
#include "core/multicast_delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"

namespace game {
namespace {

struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void Hit(int value) { log->push_back(name + std::to_string(value)); }
};

class Listener : public engine::Behaviour {
public:
    void Hit(int) { ++calls; }
    int calls = 0;
};

using Event = MulticastDelegate<int>;

Event::Handler Hit(Recorder& r) {
    return Event::Handler::Bind<&Recorder::Hit>(&r);
}

TEST(MulticastDelegateTest, AddRemoveAndAssignFollowHandlerIdentity) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Event event;
    EXPECT_FALSE(event);
    event += Hit(a);
    event += Hit(b);
    event += Hit(a);
    event -= Hit(a);  // a fresh handler removes the latest equal one
    event(1);
    // The list was a, b, a. Removing the later a leaves a, b, which also fixes the call order.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));

    event = Hit(b);
    log.clear();
    event(2);
    EXPECT_EQ(log, std::vector<std::string>{"b2"});

    event -= Hit(b);
    EXPECT_FALSE(event.HasListeners());
}

TEST(MulticastDelegateTest, HandlerOfADestroyedObjectIsDroppedNotCalled) {
    engine::Host host;
    auto* object = engine::GameObject::Create("listener");
    Listener* listener = object->AddComponent<Listener>();
    Event event;
    event += Event::Handler::Bind<&Listener::Hit>(listener);
    event(1);
    EXPECT_EQ(listener->calls, 1);

    engine::Destroy(object);
    host.Step(1.0f / 60);
    // Raising with only a dead target must neither call it nor keep it, so the event ends up
    // empty.
    event(2);
    EXPECT_FALSE(event.HasListeners());
}

TEST(MulticastDelegateTest, HandlersAddedDuringARaiseWaitForTheNext) {
    std::vector<std::string> log;
    Recorder late{&log, "late"};
    Event event;
    event += Event::Handler::Closure([&](int) { event += Hit(late); });
    event(1);
    EXPECT_TRUE(log.empty());
    // The closure adds a second late handler during this raise. Only the one added by the first
    // raise runs, hence a single entry.
    event(2);
    EXPECT_EQ(log, std::vector<std::string>{"late2"});
}

}  // namespace
}  // namespace game
