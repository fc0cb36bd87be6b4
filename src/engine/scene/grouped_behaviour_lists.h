#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/behaviour_list.h"

namespace engine {

// The behaviours of one frame phase, split by update group: a pass visits the groups in ascending order
// and each group in enable order. Like SlotList it is safe against adds and removes during a pass; a
// group made during a pass joins after it, so its behaviours wait for the next pass as well.
class GroupedBehaviourLists {
public:
    // `slot` is the behaviour's place in its group's list, `group` its group number for this phase.
    GroupedBehaviourLists(int Behaviour::*slot, int Behaviour::*group) : slot_(slot), group_(group) {}

    void Add(Behaviour* behaviour, bool idle) { ListOf(behaviour->*group_).Add(behaviour, idle); }
    void Remove(Behaviour* behaviour);
    // Passes keep the behaviour's place but skip it while idle; nothing when it is not listed.
    void SetIdle(const Behaviour* behaviour, bool idle);
    size_t size() const;

    template <class F>
    void ForEach(F&& visit) {
        ++passes_;
        for (const Group& group : groups_) group.list->ForEach(visit);
        --passes_;
        if (passes_ == 0 && !joining_.empty()) JoinNewGroups();
    }

private:
    struct Group {
        int number;
        std::unique_ptr<BehaviourList> list;
    };

    BehaviourList& ListOf(int number);
    BehaviourList* FindList(int number) const;
    void JoinNewGroups();

    int Behaviour::*slot_;
    int Behaviour::*group_;
    std::vector<Group> groups_;   // ascending by number
    std::vector<Group> joining_;  // made during a pass
    int passes_ = 0;
};

}  // namespace engine
