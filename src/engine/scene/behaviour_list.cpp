/*
 * Keeps behaviours in a list where each stores its own index, so removal needs no search and
 * leaves a null hole until Sweep closes the gaps.
 */
#include "engine/scene/behaviour_list.h"

namespace engine {

void BehaviourList::Add(Behaviour* behaviour) {
    if (behaviour->*slot_ >= 0) return;
    behaviour->*slot_ = static_cast<int>(items_.size());
    items_.push_back(behaviour);
}

void BehaviourList::Remove(Behaviour* behaviour) {
    int& slot = behaviour->*slot_;
    if (slot < 0) return;
    items_[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++holes_;
}

void BehaviourList::Sweep() {
    size_t kept = 0;
    for (Behaviour* behaviour : items_) {
        if (behaviour == nullptr) continue;
        behaviour->*slot_ = static_cast<int>(kept);
        // kept never passes the read position, so no unread entry is overwritten.
        items_[kept++] = behaviour;
    }
    items_.resize(kept);
    holes_ = 0;
}

}  // namespace engine
