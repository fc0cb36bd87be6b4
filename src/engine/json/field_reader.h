#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Reads JSON objects into C++ members, one policy for every format:
// - a member missing from the object keeps the value it had (the type's default); `Required` refuses it;
// - `null` makes an optional (or shared) member absent; any other member keeps its value, unless the
//   format reads with NullMember::Rejected, where null is a wrong type;
// - a wrong type, a fraction or an out-of-range number where an integer belongs, is a FieldError whose
//   text starts with the member's path from the document root ("Waves[2].Enemies[0].EnemyCount: ...").
// Members of a type with a static Describe(visitor, value) that calls `v.Member("Name", value.Name)` are
// read under those names; types nlohmann converts by themselves (from_json) are read through it.
// Unknown members are ignored.
namespace engine::json {

class FieldError : public std::runtime_error {
public:
    FieldError(const std::string& path, const std::string& problem)
        : std::runtime_error(path.empty() ? problem : path + ": " + problem), path_(path) {}
    // Where the document went wrong; empty for the document itself.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

enum class NullMember { KeepsDefault, Rejected };

// The member being read and the format's choice for null; one per document, on the reading thread.
class FieldContext {
public:
    explicit FieldContext(NullMember null = NullMember::KeepsDefault, std::string root = {})
        : null_(null), path_(std::move(root)) {}
    NullMember Null() const { return null_; }
    // The member being read, from the document root; empty for the document itself.
    const std::string& Path() const { return path_; }
    [[noreturn]] void Fail(const std::string& problem) const { throw FieldError(path_, problem); }

    // Appends ".name" or "[index]" to the path while the step lives.
    class Step {
    public:
        Step(FieldContext& context, const char* name) : context_(context), size_(context.path_.size()) {
            if (!context.path_.empty()) context.path_ += '.';
            context.path_ += name;
        }
        Step(FieldContext& context, std::size_t index) : context_(context), size_(context.path_.size()) {
            context.path_ += '[' + std::to_string(index) + ']';
        }
        ~Step() { context_.path_.resize(size_); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        FieldContext& context_;
        std::size_t size_;
    };

private:
    NullMember null_;
    std::string path_;
};

// How one C++ type is read from a JSON value that is not null; specialise it for a type of your own.
template <class T>
struct ValueReader;

template <class J, class T>
void ReadValue(const J& json, T& value, FieldContext& context);

namespace detail {

struct DescribeProbe {
    template <class T>
    void Member(const char*, T&) {}
    void Gap() {}
};

template <class T>
concept Described = requires(DescribeProbe& probe, T& value) {
    T::Describe(probe, value);
};

template <class T>
struct Nullable : std::false_type {};
template <class T>
struct Nullable<std::optional<T>> : std::true_type {};
template <class T>
struct Nullable<std::shared_ptr<T>> : std::true_type {};

template <class I, class J>
I WholeNumber(const J& json, const FieldContext& context) {
    if (json.is_number_unsigned()) {
        const auto number = json.template get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
            context.Fail("integer out of range");
        return static_cast<I>(number);
    }
    if (!json.is_number_integer()) context.Fail("expected an integer");
    const auto number = json.template get<std::int64_t>();
    if (number < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
        (std::is_signed_v<I> && number > static_cast<std::int64_t>(std::numeric_limits<I>::max())))
        context.Fail("integer out of range");
    return static_cast<I>(number);
}

}  // namespace detail

// Visits a described type's members; Describe hands it each member with its JSON name.
template <class J>
class FieldReader {
public:
    FieldReader(const J& object, FieldContext& context) : object_(object), context_(context) {
        if (!object.is_object()) context.Fail("expected an object");
    }

    template <class T>
    void Member(const char* name, T& value) {
        const auto found = object_.find(name);
        if (found == object_.end()) return;
        FieldContext::Step step(context_, name);
        ReadValue(*found, value, context_);
    }

    template <class T>
    void Required(const char* name, T& value) {
        if (object_.find(name) == object_.end()) {
            FieldContext::Step step(context_, name);
            context_.Fail("missing");
        }
        Member(name, value);
    }

    void Gap() {}

private:
    const J& object_;
    FieldContext& context_;
};

template <class T>
struct ValueReader {
    template <class J>
    static void Read(const J& json, T& value, FieldContext& context) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) context.Fail("expected true or false");
            value = json.template get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(detail::WholeNumber<std::underlying_type_t<T>>(json, context));
        } else if constexpr (std::is_integral_v<T>) {
            value = detail::WholeNumber<T>(json, context);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number()) context.Fail("expected a number");
            value = json.template get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) context.Fail("expected a text");
            value = json.template get_ref<const std::string&>();
        } else if constexpr (detail::Described<T>) {
            FieldReader<J> reader(json, context);
            T::Describe(reader, value);
        } else {
            try {
                json.get_to(value);
            } catch (const nlohmann::json::exception& error) {
                context.Fail(error.what());
            }
        }
    }
};

template <class T>
struct ValueReader<std::optional<T>> {
    template <class J>
    static void Read(const J& json, std::optional<T>& value, FieldContext& context) {
        ReadValue(json, value.emplace(), context);
    }
};

template <class T>
struct ValueReader<std::shared_ptr<T>> {
    template <class J>
    static void Read(const J& json, std::shared_ptr<T>& value, FieldContext& context) {
        auto read = std::make_shared<T>();
        ReadValue(json, *read, context);
        value = std::move(read);
    }
};

template <class T>
struct ValueReader<std::vector<T>> {
    template <class J>
    static void Read(const J& json, std::vector<T>& list, FieldContext& context) {
        if (!json.is_array()) context.Fail("expected a list");
        std::vector<T> elements;
        elements.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            FieldContext::Step step(context, i);
            ReadValue(json[i], elements.emplace_back(), context);
        }
        list = std::move(elements);
    }
};

// Reads `json` into `value` under the policy above.
template <class J, class T>
void ReadValue(const J& json, T& value, FieldContext& context) {
    if (json.is_null()) {
        if constexpr (detail::Nullable<T>::value) {
            value = T{};
            return;
        } else {
            if (context.Null() == NullMember::Rejected) context.Fail("expected a value, not null");
            return;
        }
    }
    ValueReader<T>::Read(json, value, context);
}

// A whole document under the policy above, read over `value`: members it lacks keep their values there.
// A null document is a wrong type, never a default.
template <class J, class T>
void ReadDocument(const J& json, T& value, NullMember null = NullMember::KeepsDefault) {
    FieldContext context(null);
    ValueReader<T>::Read(json, value, context);
}

template <class T, class J>
T ReadDocument(const J& json, NullMember null = NullMember::KeepsDefault) {
    T value{};
    ReadDocument(json, value, null);
    return value;
}

// One member of an object, for readers that set members one by one.
template <class J, class T>
void ReadMember(const J& object, const char* name, T& value, NullMember null = NullMember::KeepsDefault) {
    FieldContext context(null);
    FieldReader<J>(object, context).Member(name, value);
}

}  // namespace engine::json
