#pragma once

#include <unordered_map>

#include "engine/object.h"

namespace engine {

// Original object -> its copy, for one cloned hierarchy. Components remap their references with it.
class CloneMap {
public:
    void Add(const Object* original, Object* clone) { clones_[original] = clone; }

    // The copy of original, or nullptr when original lies outside the cloned hierarchy.
    Object* Find(const Object* original) const {
        auto it = clones_.find(original);
        return it == clones_.end() ? nullptr : it->second;
    }

    // A reference into the cloned hierarchy now points at the copy; any other stays as it is.
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        if (T* copy = Remap(ref.Raw()); copy != ref.Raw()) return Ref<T>(copy);
        return ref;
    }

    template <class T>
    T* Remap(T* original) const {
        if (original == nullptr) return nullptr;
        if (T* copy = dynamic_cast<T*>(Find(original))) return copy;
        return original;
    }

private:
    std::unordered_map<const Object*, Object*> clones_;
};

}  // namespace engine
