/*
 * Keeps the behaviours of one phase in a list per group number, reached through the behaviour's
 * own group member. Passes walk one sorted vector of groups; groups first needed while a pass runs
 * wait in a second one and are merged once the outermost pass ends.
 */
#include "engine/scene/grouped_behaviour_lists.h"

#include <algorithm>

namespace engine {

namespace {

bool NumberBelow(const auto& group, int number) {
    return group.number < number;
}

}  // namespace

void GroupedBehaviourLists::Remove(Behaviour* behaviour) {
    if (BehaviourList* list = FindList(behaviour->*group_)) list->Remove(behaviour);
}

void GroupedBehaviourLists::SetIdle(const Behaviour* behaviour, bool idle) {
    if (BehaviourList* list = FindList(behaviour->*group_)) list->SetIdle(behaviour, idle);
}

size_t GroupedBehaviourLists::size() const {
    size_t count = 0;
    for (const Group& group : groups_) count += group.list->size();
    for (const Group& group : joining_) count += group.list->size();
    return count;
}

// Searches both vectors, so a behaviour added during a pass can be removed or set idle before its
// group has joined.
BehaviourList* GroupedBehaviourLists::FindList(int number) const {
    for (const std::vector<Group>* groups : {&groups_, &joining_}) {
        const auto it = std::lower_bound(groups->begin(), groups->end(), number, NumberBelow<Group>);
        if (it != groups->end() && it->number == number) return it->list.get();
    }
    return nullptr;
}

BehaviourList& GroupedBehaviourLists::ListOf(int number) {
    if (BehaviourList* list = FindList(number)) return *list;
    // Inserting into groups_ during a pass would invalidate the iterators ForEach is using.
    std::vector<Group>& target = passes_ > 0 ? joining_ : groups_;
    const auto it = std::lower_bound(target.begin(), target.end(), number, NumberBelow<Group>);
    return *target.insert(it, Group{number, std::make_unique<BehaviourList>(slot_)})->list;
}

// ListOf checks both vectors before making a group, so no number repeats: 5 joining 0 and 10 gives
// 0, 5, 10.
void GroupedBehaviourLists::JoinNewGroups() {
    for (Group& group : joining_) {
        const auto it = std::lower_bound(groups_.begin(), groups_.end(), group.number, NumberBelow<Group>);
        groups_.insert(it, std::move(group));
    }
    joining_.clear();
}

}  // namespace engine
