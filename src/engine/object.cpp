/*
 * Numbers engine objects from one process-wide atomic counter starting at 1, and marks an object's
 * life token as destroyed when its destructor runs.
 */
#include "engine/object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int64_t> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId.fetch_add(1)) {}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    life_->destroyed = true;
}

}  // namespace engine
