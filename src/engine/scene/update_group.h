#pragma once

namespace engine {

// Where a behaviour class runs among the others in the update and late-update phases. Groups run in
// ascending order, each in the order its behaviours were enabled. A class picks its groups with
//   static constexpr int kUpdateGroup = N;
//   static constexpr int kLateUpdateGroup = M;
// (each optional, inherited by derived classes); without one it runs in kDefaultUpdateGroup.
inline constexpr int kDefaultUpdateGroup = 0;

template <class T>
constexpr int UpdateGroupOf() {
    if constexpr (requires { T::kUpdateGroup; }) {
        return T::kUpdateGroup;
    } else {
        return kDefaultUpdateGroup;
    }
}

template <class T>
constexpr int LateUpdateGroupOf() {
    if constexpr (requires { T::kLateUpdateGroup; }) {
        return T::kLateUpdateGroup;
    } else {
        return kDefaultUpdateGroup;
    }
}

}  // namespace engine
