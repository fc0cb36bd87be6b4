/*
 * Puts a small page of options on the debug console and checks their order, which uses each kind
 * of option accepts, and what change notices carry. The console is reached through static
 * functions and its state is shared by the whole process. The tests therefore depend on a reset
 * before each one, which comes with the TestHost in the fixture, and the last test runs that reset
 * by hand to see what it clears.
 */
#include "engine/debug_console/debug_console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/delegate.h"
#include "engine/platform/static_resets.h"
#include "engine/test_host.h"

namespace engine {
namespace {

// Leaves read, write and invoke unset; the caller fills in those that suit the kind.
DebugOption Member(const char* member, const char* category, int sort, DebugOptionKind kind) {
    DebugOption option;
    option.member = member;
    option.category = category;
    option.displayName = std::string("Shown ") + member;
    option.sortOrder = sort;
    option.kind = kind;
    return option;
}

// A fresh boot (the host clears the console) with a counter, a number and a button on the page.
class DebugConsoleTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the host has already cleared the console
    // when the options are added. The callbacks capture the fixture and work on value and presses,
    // where a test can see the effect of Write and Invoke.
    DebugConsoleTest() {
        DebugOption number = Member("Number", "B", 1, DebugOptionKind::EditableInt);
        number.read = [this] { return std::to_string(value); };
        number.write = [this](int64_t written) { value = written; };
        DebugOption press = Member("Press", "B", 0, DebugOptionKind::Button);
        press.invoke = [this] { ++presses; };
        DebugOption shown = Member("Shown", "A", 5, DebugOptionKind::Value);
        shown.read = [] { return std::string("on"); };
        id = DebugConsole::AddOptionContainer({number, press, shown});
    }

    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const DebugOption& option : DebugConsole::Options()) names.push_back(option.member);
        return names;
    }

    TestHost host;
    DebugConsole::ContainerId id = 0;
    int64_t value = 3;
    int presses = 0;
};

TEST_F(DebugConsoleTest, MembersAreListedByCategoryThenSortOrderThenRegistration) {
    DebugOption late = Member("Late", "B", 1, DebugOptionKind::Value);
    const DebugConsole::ContainerId other = DebugConsole::AddOptionContainer({late});
    // "Shown" comes first despite its sort order of 5, because category A precedes B. "Late" ties
    // with "Number" on category and order, so the later registration puts it last.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Shown", "Press", "Number", "Late"}));
    DebugConsole::RemoveOptionContainer(other);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Shown", "Press", "Number"}));
    DebugOption found;
    ASSERT_TRUE(DebugConsole::TryGetOption("Number", found));
    EXPECT_EQ(found.displayName, "Shown Number");
    EXPECT_FALSE(DebugConsole::TryGetOption("Missing", found));
    // A failed lookup leaves the output as it was, here still holding the earlier result.
    EXPECT_EQ(found.member, "Number");
}

TEST_F(DebugConsoleTest, EachKindAnswersOnlyItsOwnUse) {
    EXPECT_EQ(DebugConsole::Read("Number"), "3");
    EXPECT_EQ(DebugConsole::Read("Shown"), "on");
    // Reading a button, which has nothing to read, gives empty text and no error.
    EXPECT_EQ(DebugConsole::Read("Press"), "");
    EXPECT_TRUE(DebugConsole::Write("Number", -7));
    EXPECT_EQ(DebugConsole::Read("Number"), "-7");
    EXPECT_FALSE(DebugConsole::Write("Shown", 1));
    EXPECT_FALSE(DebugConsole::Write("Press", 1));
    EXPECT_FALSE(DebugConsole::Invoke("Number"));
    EXPECT_TRUE(DebugConsole::Invoke("Press"));
    EXPECT_FALSE(DebugConsole::Invoke("Missing"));
    // Only the one accepted Invoke ran the callback.
    EXPECT_EQ(presses, 1);
}

TEST_F(DebugConsoleTest, ChangeNoticesCarryTheMemberNameAndABootForgetsEverything) {
    std::vector<std::string> heard;
    const Connection connection = DebugConsole::OptionChanged().Connect(
        Delegate<const std::string&>::Closure([&heard](const std::string& name) { heard.push_back(name); }));
    DebugConsole::NotifyOptionChanged("Number");
    DebugConsole::NotifyOptionChanged("Shown");
    EXPECT_EQ(heard, (std::vector<std::string>{"Number", "Shown"}));
    DebugConsole::SetPageOpen(true);
    EXPECT_TRUE(DebugConsole::IsPageOpen());

    StaticResets::RunAll();  // what every boot runs first
    DebugConsole::NotifyOptionChanged("Number");
    // Still the two notices from before: the reset dropped the listener along with the options.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(DebugConsole::IsPageOpen());
}

}  // namespace
}  // namespace engine
