/*
 * Keeps the registered option rows in one process-wide state and serves the options page from it.
 * Rows arrive in containers, and the id handed back removes the whole container again. Lookups by
 * member name go through FindMember; Read, Write and Invoke then check the row's kind before they
 * run its callback. Change notices use a separate signal and touch no stored row.
 */
#include "engine/debug_console/debug_console.h"

#include <algorithm>
#include <utility>

#include "engine/platform/static_resets.h"

namespace engine {
namespace {

struct Container {
    DebugConsole::ContainerId id = 0;
    std::vector<DebugOption> members;
};

struct ConsoleState {
    std::vector<Container> containers;
    DebugConsole::ContainerId nextId = 1;
    bool pageOpen = false;
};

// Built on first use, so a call made during another file's static initialisation still finds a
// constructed state.
ConsoleState& State() {
    static ConsoleState state;
    return state;
}

const StaticResetRegistration kDebugConsoleReset{"DebugConsole", &DebugConsole::ResetOnPlay};

// The first match in registration order wins when two objects share a member name. The pointer
// aims into the stored vectors, so it holds only until a container is added or removed.
const DebugOption* FindMember(std::string_view member) {
    for (const Container& container : State().containers)
        for (const DebugOption& option : container.members)
            if (option.member == member) return &option;
    return nullptr;
}

}  // namespace

DebugConsole::ContainerId DebugConsole::AddOptionContainer(std::vector<DebugOption> members) {
    ConsoleState& state = State();
    const ContainerId id = state.nextId++;
    state.containers.push_back({id, std::move(members)});
    return id;
}

void DebugConsole::RemoveOptionContainer(ContainerId id) {
    std::erase_if(State().containers, [id](const Container& container) { return container.id == id; });
}

std::vector<DebugOption> DebugConsole::Options() {
    std::vector<DebugOption> options;
    for (const Container& container : State().containers)
        options.insert(options.end(), container.members.begin(), container.members.end());
    // Stability keeps registration order for ties: category and number pairs B 1, A 2, A 1 come
    // out as A 1, A 2, B 1, and two A 1 rows stay as registered.
    std::ranges::stable_sort(options, [](const DebugOption& a, const DebugOption& b) {
        if (a.category != b.category) return a.category < b.category;
        return a.sortOrder < b.sortOrder;
    });
    return options;
}

bool DebugConsole::TryGetOption(std::string_view member, DebugOption& option) {
    const DebugOption* found = FindMember(member);
    if (found == nullptr) return false;
    option = *found;
    return true;
}

std::string DebugConsole::Read(std::string_view member) {
    const DebugOption* option = FindMember(member);
    if (option == nullptr || option->kind == DebugOptionKind::Button || !option->read) return {};
    return option->read();
}

bool DebugConsole::Write(std::string_view member, int64_t value) {
    const DebugOption* option = FindMember(member);
    if (option == nullptr || option->kind != DebugOptionKind::EditableInt || !option->write) return false;
    // A copy: the write may register or remove members.
    const std::function<void(int64_t)> write = option->write;
    write(value);
    return true;
}

bool DebugConsole::Invoke(std::string_view member) {
    const DebugOption* option = FindMember(member);
    if (option == nullptr || option->kind != DebugOptionKind::Button || !option->invoke) return false;
    // Copied because the button may remove its own container, which would destroy the function
    // while it runs.
    const std::function<void()> invoke = option->invoke;
    invoke();
    return true;
}

Signal<const std::string&>& DebugConsole::OptionChanged() {
    static Signal<const std::string&> changed("Debug console change notice");
    return changed;
}

void DebugConsole::NotifyOptionChanged(const std::string& member) {
    OptionChanged().Raise(member);
}

bool DebugConsole::IsPageOpen() {
    return State().pageOpen;
}

void DebugConsole::SetPageOpen(bool open) {
    State().pageOpen = open;
}

void DebugConsole::ResetOnPlay() {
    // Replacing the whole state also restarts ids at 1. The signal lives outside it, so its
    // listeners are dropped separately.
    State() = ConsoleState{};
    OptionChanged().DisconnectAll();
}

}  // namespace engine
