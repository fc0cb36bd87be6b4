#pragma once

#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace game {

// The answer of a location lookup: the internal ids of a key's locations, first one first.
struct ContentLookup {
    bool succeeded = false;
    std::vector<std::string> internalIds;
};

// The content-delivery system's lookup of where a content key can be fetched.
class ContentLocations {
public:
    virtual ~ContentLocations() = default;
    virtual engine::Task<ContentLookup> LoadResourceLocations(std::string key) = 0;
};

}  // namespace game
