#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {

// Behaviours called every frame. Safe against adds and removes during a pass: a removed entry leaves a
// hole that is swept after the pass, an added one waits for the next pass.
class BehaviourList {
public:
    explicit BehaviourList(int Behaviour::*slot) : slot_(slot) {}

    void Add(Behaviour* behaviour);
    void Remove(Behaviour* behaviour);
    size_t size() const { return items_.size() - holes_; }

    template <class F>
    void ForEach(F&& visit) {
        ++passes_;
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i) {
            if (Behaviour* behaviour = items_[i]) visit(behaviour);
        }
        --passes_;
        if (passes_ == 0 && holes_ > 0) Sweep();
    }

private:
    void Sweep();

    std::vector<Behaviour*> items_;
    int Behaviour::*slot_;
    size_t holes_ = 0;
    int passes_ = 0;
};

}  // namespace engine
