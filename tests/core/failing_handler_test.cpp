/*
 * Checks one rule across seven event types: a throwing handler is logged as an error, its
 * exception does not reach the code that raises the event, and the handlers around it still run
 * once, in order. Each table row hides how its type adds handlers and raises, wrapping plain
 * function bodies in the callback form that type takes. A single parameterized test then runs the
 * same three bodies through each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/content/listener_list.h"
#include "core/action_sealed.h"
#include "core/event_manager.h"
#include "core/multicast_delegate.h"
#include "core/time/time_event.h"
#include "data/run_count_callbacks.h"
#include "engine/platform/log.h"
#include "engine/ui/ui_event.h"

namespace game {
namespace {

using Body = std::function<void()>;

// One event type as the test drives it: add three handlers in order, then raise once.
struct EventType {
    // Becomes the test name suffix, so it must be unique and free of spaces and punctuation.
    const char* name;
    // Adding and raising happen in one call because the bodies refer to the test's locals and must
    // not be kept beyond it.
    std::function<void(const std::vector<Body>&)> addAllAndRaise;
};

// Makes GoogleTest print the row's name as the parameter.
void PrintTo(const EventType& type, std::ostream* out) {
    *out << type.name;
}

std::vector<EventType> EventTypes() {
    return {
        {"ActionSealed",
         [](const std::vector<Body>& bodies) {
             // A local event starts empty, so the three bodies are its whole list.
             ActionSealed<> event;
             for (const Body& body : bodies) event.Register(engine::Action::Closure(body));
             event.Invoke();
         }},
        {"MulticastDelegate",
         [](const std::vector<Body>& bodies) {
             MulticastDelegate<> event;
             for (const Body& body : bodies) event += engine::Action::Closure(body);
             event();
         }},
        {"UIEvent",
         [](const std::vector<Body>& bodies) {
             engine::UIEvent<> event;
             for (const Body& body : bodies) event.AddListener(engine::Action::Closure(body));
             event.Invoke();
         }},
        {"ListenerList",
         [](const std::vector<Body>& bodies) {
             ListenerList<> event;
             // This type takes the std::function as it is, without an engine action around it.
             for (const Body& body : bodies) event.Add(body);
             event.Raise();
         }},
        {"RunCountCallbacks",
         [](const std::vector<Body>& bodies) {
             // Callbacks of this type receive three ints; the wrapper drops them and copies the
             // body, so it does not depend on the loop variable.
             RunCountCallbacks event;
             for (const Body& body : bodies)
                 event.Add(RunCountCallbacks::Callback::Closure([body](int, int, int) { body(); }));
             event.Invoke(1, 1, 1);
         }},
        {"TimeEvent",
         [](const std::vector<Body>& bodies) {
             TimeEvent event;
             for (const Body& body : bodies) event.Add(engine::Action::Closure(body));
             event.Invoke();
         }},
        {"EventManager",
         [](const std::vector<Body>& bodies) {
             // The manager is shared by the process, so the row uses an event name of its own.
             constexpr const char* kEvent = "FailingHandlerTestEvent";
             for (const Body& body : bodies) EventManager::Register(kEvent, engine::Action::Closure(body));
             EventManager::Emit(kEvent);
             // The manager would otherwise keep closures that refer to the finished test's log.
             EventManager::Clear(kEvent);
         }},
    };
}

class FailingHandlerTest : public ::testing::TestWithParam<EventType> {};

TEST_P(FailingHandlerTest, IsLoggedAndTheOthersAreStillCalledOnce) {
    // Must exist before the raise, or the error line would go unrecorded.
    engine::LogCapture capture;
    std::vector<std::string> log;
    // The failing body sits in the middle to show that handlers on both sides of it run. It logs
    // before it throws, so a repeated call would show up as well.
    const std::vector<Body> bodies = {
        [&] { log.push_back("before"); },
        [&] {
            log.push_back("failing");
            throw std::runtime_error("handler broke");
        },
        [&] { log.push_back("after"); },
    };
    EXPECT_NO_THROW(GetParam().addAllAndRaise(bodies));
    EXPECT_EQ(log, (std::vector<std::string>{"before", "failing", "after"}));
    // The logged text has to carry the exception's own message, not just the fact that a handler
    // failed.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "failed: handler broke"));
}

INSTANTIATE_TEST_SUITE_P(EveryEventType, FailingHandlerTest, ::testing::ValuesIn(EventTypes()),
                         [](const ::testing::TestParamInfo<EventType>& row) { return row.param.name; });

}  // namespace
}  // namespace game
