#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A remote-configuration default as the service registers it: a boxed integer, a 32-bit or 64-bit real,
// a flag or a text.
using RemoteConfigDefault = std::variant<int64_t, float, double, bool, std::string>;
// Key and default, in the order of registration.
using RemoteConfigDefaults = std::vector<std::pair<std::string, RemoteConfigDefault>>;

// How the service's last fetch ended (Success = 0).
enum class RemoteFetchStatus { Success = 0, Failure = 1, Throttled = 2 };

// Thrown when a remote value cannot be given in the asked form ("abc" as a whole number).
class RemoteValueConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One remote value: the activated one, else the registered default, else empty. Its forms are read with
// invariant number rules whatever the locale.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    explicit RemoteConfigValue(std::string text) : text_(std::move(text)) {}

    // The text of a default: integers in decimal digits, reals in their shortest exact form, flags as
    // "true" or "false".
    static std::string TextOf(const RemoteConfigDefault& value);

    const std::string& StringValue() const { return text_; }
    // Empty text is 0; otherwise a whole number, else RemoteValueConversionError.
    int64_t LongValue() const;
    // Empty text is 0; otherwise a real number, else RemoteValueConversionError.
    double DoubleValue() const;
    // "1", "true", "t", "yes", "y", "on" (any case) are true; "0", "false", "f", "no", "n", "off" and empty
    // text false; anything else RemoteValueConversionError.
    bool BooleanValue() const;

private:
    std::string text_;
};

}  // namespace engine
