#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/format_arg.h"

namespace game {

// Localised text lookup and the short form of large counts.
class TextUtility {
public:
    // The term's text in the current language with each "\n" pair turned into a line break; the term
    // itself when there is no text for it.
    static std::string GetI2(std::string_view term);

    // GetI2, then the arguments put into its numbered placeholders (current culture). When the text does
    // not format (a placeholder beyond the arguments, a stray brace) that is logged and it comes back
    // unformatted.
    template <class... Args>
    static std::string GetI2Format(std::string_view term, const Args&... formats) {
        const engine::FormatArg list[] = {engine::FormatArg(), engine::FormatArg(formats)...};
        return GetI2FormatList(term, std::span<const engine::FormatArg>(list).subspan(1));
    }
    static std::string GetI2FormatList(std::string_view term, std::span<const engine::FormatArg> formats);
    // As GetI2Format, but none (logged) when the text does not format, for callers with a better fallback.
    template <class... Args>
    static std::optional<std::string> TryGetI2Format(std::string_view term, const Args&... formats) {
        const engine::FormatArg list[] = {engine::FormatArg(), engine::FormatArg(formats)...};
        return TryGetI2FormatList(term, std::span<const engine::FormatArg>(list).subspan(1));
    }
    static std::optional<std::string> TryGetI2FormatList(std::string_view term,
                                                         std::span<const engine::FormatArg> formats);

    // 999 -> "999", 1500 -> "1K50", 1050 -> "1K5", 2345678 -> "2M34"; negative values in full.
    static std::string ToShortNumberString(int64_t num);

private:
    static std::string FormatShortNumber(int64_t value, int64_t divisor, const char* suffix);
};

}  // namespace game
