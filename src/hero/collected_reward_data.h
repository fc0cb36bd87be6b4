#pragma once

#include <algorithm>

#include "data/records/key_type.h"
#include "data/records/resource_data.h"

namespace game {

// The amount of one currency picked up in a run; never below 0.
class CollectedResourceData {
public:
    explicit CollectedResourceData(ResourceTypes type) : resourceType_(type) {}

    ResourceTypes ResourceType() const { return resourceType_; }
    float Value() const { return value_; }
    void SetValue(float value) { value_ = std::max(0.0f, value); }

private:
    ResourceTypes resourceType_;
    float value_ = 0;
};

// The keys of one kind picked up in a run; never below 0.
class CollectedKeyData {
public:
    explicit CollectedKeyData(game::KeyType type) : keyType_(type) {}

    game::KeyType KeyType() const { return keyType_; }
    int Count() const { return count_; }
    void SetCount(int count) { count_ = std::max(0, count); }

private:
    game::KeyType keyType_;
    int count_ = 0;
};

}  // namespace game
