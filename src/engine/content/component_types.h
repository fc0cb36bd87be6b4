#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/content/vector_fields.h"
#include "engine/json/field_reader.h"
#include "engine/scene/game_object.h"

namespace engine {

// Component types that content may name, each with how it is added to an object and how its fields are
// read. A type's fields are the members its static Describe(visitor, value) names (see
// engine/json/field_reader.h; a Vector3 is [x, y, z]); a type without Describe has none, and a field the
// type does not name is an error. Filled once at start-up, then read.
class ComponentTypes {
public:
    // Adds the component to object and reads fields (a JSON object) into it; throws json::FieldError.
    using AddFunction = std::function<Component*(GameObject& object, const nlohmann::json& fields,
                                                 json::FieldContext& context)>;
    // Resolves the component's ObjectLink fields against its template's root; throws json::FieldError.
    using ResolveFunction = void (*)(Component& component, GameObject& root, json::FieldContext& context);
    // Whether the object holds a component of the type; null for a type with a reader of its own.
    using CarriedFunction = bool (*)(const GameObject& object);
    struct Type {
        AddFunction add;
        ResolveFunction resolveLinks = nullptr;
        CarriedFunction carriedBy = nullptr;
    };

    template <class T>
    void Register(std::string name) {
        Register(std::move(name),
                 Type{[](GameObject& object, const nlohmann::json& fields, json::FieldContext& context) {
                          if (!fields.is_object()) context.Fail("expected an object");
                          T* component = object.AddComponent<T>();
                          if (component == nullptr) context.Fail("the component could not be added");
                          RefuseUnknownFields(*component, fields, context);
                          if constexpr (json::detail::Described<T>) {
                              json::FieldReader<nlohmann::json> reader(fields, context);
                              T::Describe(reader, *component);
                          }
                          return component;
                      },
                      &ResolveDescribedLinks<T>,
                      [](const GameObject& object) { return object.GetComponent<T>() != nullptr; }});
    }
    // A type with a reader of its own (fields that need more than the members).
    void Register(std::string name, AddFunction add, ResolveFunction resolveLinks = nullptr);
    void Register(std::string name, Type type);

    // Resolves the ObjectLink members T's Describe names, as Register<T> does; for a reader of its own.
    template <class T>
    static void ResolveDescribedLinks(Component& component, GameObject& root, json::FieldContext& context) {
        if constexpr (json::detail::Described<T>) {
            LinkResolver resolver{root, context};
            T::Describe(resolver, static_cast<T&>(component));
        }
    }

    // nullptr for a name not registered.
    const Type* Find(std::string_view name) const;
    // The object holds a component registered under the name by Register<T>.
    bool IsCarriedBy(std::string_view name, const GameObject& object) const;

    // A member the type does not name is a typing error in the content, not something to ignore; custom
    // readers check their objects with it too.
    template <class T>
    static void RefuseUnknownFields(T& value, const nlohmann::json& fields, json::FieldContext& context) {
        FieldNames known;
        if constexpr (json::detail::Described<T>) T::Describe(known, value);
        for (const auto& [key, member] : fields.items()) {
            bool found = false;
            for (const char* name : known.names) found = found || key == name;
            if (!found) {
                json::FieldContext::Step step(context, key.c_str());
                context.Fail("no such field");
            }
        }
    }

private:
    // Collects the member names a Describe visits.
    struct FieldNames {
        std::vector<const char*> names;
        template <class U>
        void Member(const char* name, U&) {
            names.push_back(name);
        }
        template <class U>
        void Required(const char* name, U&) {
            names.push_back(name);
        }
        void Gap() {}
    };

    template <class U>
    struct IsDescribedList : std::false_type {};
    template <class U>
    struct IsDescribedList<std::vector<U>> : std::bool_constant<json::detail::Described<U>> {};

    // Points each ObjectLink member that content set at its object, in lists of links and in described
    // members and lists of them too.
    struct LinkResolver {
        GameObject& root;
        json::FieldContext& context;
        template <class U>
        void Member(const char* name, U& value) {
            if constexpr (IsObjectLink<U>::value) {
                if (!value.path()) return;
                json::FieldContext::Step step(context, name);
                Resolve(value);
            } else if constexpr (IsObjectLinkList<U>::value) {
                json::FieldContext::Step step(context, name);
                for (std::size_t i = 0; i < value.size(); ++i) {
                    if (!value[i].path()) continue;
                    json::FieldContext::Step item(context, i);
                    Resolve(value[i]);
                }
            } else if constexpr (json::detail::Described<U>) {
                json::FieldContext::Step step(context, name);
                U::Describe(*this, value);
            } else if constexpr (IsDescribedList<U>::value) {
                json::FieldContext::Step step(context, name);
                for (std::size_t i = 0; i < value.size(); ++i) {
                    json::FieldContext::Step item(context, i);
                    U::value_type::Describe(*this, value[i]);
                }
            }
        }
        template <class U>
        void Required(const char* name, U& value) {
            Member(name, value);
        }
        void Gap() {}

        template <class U>
        void Resolve(ObjectLink<U>& link) {
            const std::string& path = *link.path();
            Transform* found = path.empty() ? root.transform() : root.transform()->Find(path);
            if (found == nullptr) context.Fail("no object at '" + path + "'");
            if constexpr (std::is_same_v<U, Transform>) {
                link.SetTarget(found);
            } else if constexpr (std::is_same_v<U, GameObject>) {
                link.SetTarget(found->gameObject());
            } else {
                U* component = found->gameObject()->template GetComponent<U>();
                if (component == nullptr) context.Fail("no component of the linked type at '" + path + "'");
                link.SetTarget(component);
            }
        }
    };

    std::map<std::string, Type, std::less<>> types_;
};

}  // namespace engine
