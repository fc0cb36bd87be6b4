#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/text/culture.h"
#include "engine/text/format_arg.h"

namespace engine {

// Composite formatting: "{index[,alignment][:pattern]}" placeholders, "{{" and "}}" for braces.
// A positive alignment pads on the left, a negative one on the right. A malformed brace or an index
// beyond the arguments throws FormatError.
std::string FormatComposite(const Culture& culture, std::string_view pattern,
                            std::span<const FormatArg> args);

template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... args) {
    const FormatArg list[] = {FormatArg(), FormatArg(args)...};
    return FormatComposite(culture, pattern, std::span<const FormatArg>(list).subspan(1));
}

// Formats with the current culture.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return Format(Culture::Current(), pattern, args...);
}

}  // namespace engine
