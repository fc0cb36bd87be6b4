#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/field_reader.h"
#include "engine/object.h"
#include "engine/scene/clone_map.h"

namespace engine {

// A template field that points at an object of the same template: a Transform, a GameObject or a
// component, written in content as the path of child names from the template's root ("Model/DropPoint";
// "" for the root itself). The library resolves it once the whole template is built, and refuses the
// template when nothing fits. A component holding links remaps them in OnCloned, so a copy points into
// the copy: `link.Remap(clones)`.
template <class T>
class ObjectLink {
public:
    T* Get() const { return target_.Get(); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return static_cast<bool>(target_); }

    // The path content gave; none when the field was absent.
    const std::optional<std::string>& path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    void SetTarget(T* target) { target_ = Ref<T>(target); }
    // Points the link at an object directly, as code that builds objects without content does.
    ObjectLink& operator=(T* target) {
        SetTarget(target);
        return *this;
    }
    void Remap(const CloneMap& clones) { target_ = clones.Remap(target_); }

private:
    std::optional<std::string> path_;
    Ref<T> target_;
};

template <class T>
struct IsObjectLink : std::false_type {};
template <class T>
struct IsObjectLink<ObjectLink<T>> : std::true_type {};
template <class T>
struct IsObjectLinkList : std::false_type {};
template <class T>
struct IsObjectLinkList<std::vector<ObjectLink<T>>> : std::true_type {};

namespace json {

template <class T>
struct ValueReader<ObjectLink<T>> {
    template <class J>
    static void Read(const J& json, ObjectLink<T>& link, FieldContext& context) {
        if (!json.is_string()) context.Fail("expected a path of child names");
        link.SetPath(json.template get<std::string>());
    }
};

}  // namespace json
}  // namespace engine
