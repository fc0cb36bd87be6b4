#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/signal.h"

namespace engine {

// What a row of the options page is: a value shown (read only), a whole number the page edits, or a
// button that runs a parameterless member.
enum class DebugOptionKind { Value, EditableInt, Button };

// One member of an options object as the page lists it.
struct DebugOption {
    // The member's own name: what change notices carry.
    std::string member{};
    std::string category{};
    std::string displayName{};
    int sortOrder = 0;
    DebugOptionKind kind = DebugOptionKind::Value;
    // The value shown, for Value and EditableInt rows.
    std::function<std::string()> read{};
    // EditableInt rows: the number the page wrote.
    std::function<void(int64_t)> write{};
    // Button rows.
    std::function<void()> invoke{};
};

// The in-game debug console's options page: objects register their members, grouped by category, labelled by
// display name and ordered by sort number; an object announces a changed value by its member's name, and
// the page reads the rows again. In the window the page is drawn over the game and opened with a key;
// headless only the registry stands, which tests drive. Cleared at every boot. Main thread only.
class DebugConsole {
public:
    using ContainerId = int;

    DebugConsole() = delete;

    // Adds an object's members; the id takes them off again.
    static ContainerId AddOptionContainer(std::vector<DebugOption> members);
    static void RemoveOptionContainer(ContainerId id);

    // Every member registered: by category (in name order), then sort number, then registration.
    static std::vector<DebugOption> Options();
    // The member of that name into `option`; false, leaving it as it was, when no object has it.
    static bool TryGetOption(std::string_view member, DebugOption& option);
    // The row's value as the page shows it; empty for a button or an unknown member.
    static std::string Read(std::string_view member);
    // Writes an EditableInt member; false for an unknown member or another kind.
    static bool Write(std::string_view member, int64_t value);
    // Runs a Button member; false for an unknown member or another kind.
    static bool Invoke(std::string_view member);

    // The change notice by member name, raised on the caller's thread.
    static Signal<const std::string&>& OptionChanged();
    static void NotifyOptionChanged(const std::string& member);

    // The window's page: shown or not.
    static bool IsPageOpen();
    static void SetPageOpen(bool open);

    // Forgets every member, listener and the page's state.
    static void ResetOnPlay();
};

}  // namespace engine
