#pragma once

namespace game {

// The flags of the balance and energy changes, as types of their own so that a call passing them in
// the wrong order does not compile.

// Whether the change raises its change event at once.
enum class ActiveEvent : bool { No = false, Yes = true };

// Whether the change begins a save of the record.
enum class IsSave : bool { No = false, Yes = true };

}  // namespace game
