#pragma once

#include <cstddef>
#include <vector>

#include "config/lazy_map.h"

namespace game {

// A list of profile items (avatars or frames) whose ids are their positions, with a map by id built on first
// read; the first entry of an id wins.
template <class Entry>
class ProfileItemConfig {
public:
    const PositionMap<int>& Configs(const std::vector<Entry>& list) {
        return BuildOnFirstRead(
            map_, list, false, [](const Entry& e) { return e.ID; }, kEveryEntry);
    }
    const Entry* Find(const std::vector<Entry>& list, int id) { return EntryAt(Configs(list), list, id); }
    void Rebuild(const std::vector<Entry>& list) {
        map_.clear();
        Configs(list);
    }
    // What an edit in the editor does: each entry's id becomes its position, then the map is rebuilt.
    void Renumber(std::vector<Entry>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) list[i].ID = static_cast<int>(i);
        Rebuild(list);
    }

private:
    PositionMap<int> map_;
};

}  // namespace game
