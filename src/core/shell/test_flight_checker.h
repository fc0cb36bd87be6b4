#pragma once

namespace game {

// The kind of store build this is: always the store release.
class TestFlightChecker {
public:
    TestFlightChecker() = delete;

    static constexpr bool IsTestFlight() { return false; }
    static constexpr bool IsAppStore() { return true; }
};

}  // namespace game
