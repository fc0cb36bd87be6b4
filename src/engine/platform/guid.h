#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/random.h"

namespace engine {

// A 128-bit identifier; new ones are random (version 4).
class Guid {
public:
    Guid() = default;
    explicit Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

    static Guid NewGuid(RandomSource& random);
    // From a private entropy-seeded source, so the game's shared random sequence is left alone.
    static Guid NewGuid();
    // Accepts the hyphenated form, 32 plain hex digits, or the hyphenated form in braces; any letter case.
    static std::optional<Guid> Parse(std::string_view text);

    // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", lower case.
    std::string ToString() const;
    // 32 lower-case hex digits.
    std::string ToStringN() const;

    bool IsEmpty() const { return *this == Guid(); }
    const std::array<uint8_t, 16>& Bytes() const { return bytes_; }
    friend bool operator==(const Guid&, const Guid&) = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

}  // namespace engine
