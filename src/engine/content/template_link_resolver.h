#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/json/field_reader.h"
#include "engine/scene/game_object.h"

namespace engine {

class TemplateLibrary;

namespace detail {
template <class U>
struct IsList : std::false_type {};
template <class U>
struct IsList<std::vector<U>> : std::true_type {};
}  // namespace detail

// What a link naming a template the library lacks (or whose template lacks the linked component) does.
enum class MissingTemplate {
    // The value is refused: a json::FieldError naming the member.
    Refused,
    // The link stays empty and the problem is kept in Problems() for the caller to log.
    LeftEmpty,
};

// Walks a described value read from content (its members, described members within and lists of them) and
// points each ObjectLink whose path content set at the library's template of that name, or at that
// template's component of the linked type. Links content left unset are untouched. The library must
// outlive the links. Main thread, at load.
class TemplateLinkResolver {
public:
    TemplateLinkResolver(const TemplateLibrary& library, json::FieldContext& context, MissingTemplate missing)
        : library_(library), context_(context), missing_(missing) {}

    template <class T>
    void Resolve(T& value) {
        T::Describe(*this, value);
    }

    // One line per link left empty, starting with its member's path.
    const std::vector<std::string>& Problems() const { return problems_; }

    // The visitor side of Describe.
    template <class U>
    void Member(const char* name, U& value) {
        json::FieldContext::Step step(context_, name);
        Visit(value);
    }
    template <class U>
    void Required(const char* name, U& value) {
        Member(name, value);
    }
    void Gap() {}

private:
    template <class U>
    void Visit(U& value) {
        if constexpr (IsObjectLink<U>::value) {
            if (value.path()) Link(value);
        } else if constexpr (json::detail::Described<U>) {
            U::Describe(*this, value);
        } else if constexpr (detail::IsList<U>::value) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                json::FieldContext::Step step(context_, i);
                Visit(value[i]);
            }
        }
    }

    template <class U>
    void Link(ObjectLink<U>& link) {
        GameObject* found = FindTemplate(*link.path());
        if constexpr (std::is_same_v<U, GameObject>) {
            link.SetTarget(found);
        } else {
            U* component = found != nullptr ? found->GetComponent<U>() : nullptr;
            if (found != nullptr && component == nullptr)
                Problem("template '" + *link.path() + "' lacks the linked type");
            link.SetTarget(component);
        }
    }

    // The template of that name; nullptr (reported) when the library lacks it.
    GameObject* FindTemplate(const std::string& name);
    // Throws under Refused; kept with the member's path under LeftEmpty.
    void Problem(const std::string& problem);

    const TemplateLibrary& library_;
    json::FieldContext& context_;
    MissingTemplate missing_;
    std::vector<std::string> problems_;
};

}  // namespace engine
