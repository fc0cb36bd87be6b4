#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"

namespace game {

// A visual state handle: puts one property of a UI element into one of several numbered states, at once
// or (where the handle animates it) with a tween of `duration` and `ease`.
class AnimationStateBase : public engine::Behaviour {
public:
    float duration = 0.7f;  // seconds
    engine::Ease ease = engine::Ease::OutBack;
    // The state PlayState and PlayStateSmooth apply.
    int defaultIndex = 0;

    virtual void PlayState() { SetupState(defaultIndex); }
    virtual void PlayStateSmooth() { SetupStateSmooth(defaultIndex); }
    virtual void SetupState(int stateIndex) = 0;
    virtual void SetupStateSmooth(int stateIndex) { SetupState(stateIndex); }

protected:
    AnimationStateBase() = default;
    AnimationStateBase(const AnimationStateBase&) = default;
};

// The position of the first record whose Index is stateIndex, in list order.
template <class Record>
std::optional<size_t> FindStatePosition(const std::vector<Record>& records, int stateIndex) {
    for (size_t position = 0; position < records.size(); ++position) {
        if (records[position].Index == stateIndex) return position;
    }
    return std::nullopt;
}

// The Index a newly saved record takes: one past the last record's, 0 for an empty list.
template <class Record>
int NextStateIndex(const std::vector<Record>& records) {
    return records.empty() ? 0 : records.back().Index + 1;
}

}  // namespace game
