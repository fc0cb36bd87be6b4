/*
 * Turns localisation terms into display text and large counts into short strings. Lookups go
 * through GetI2, which falls back to the term itself; the formatting functions build on it and
 * fall back to the unformatted text.
 */
#include "core/text/text_utility.h"

#include "engine/scene/guarded_call.h"
#include "engine/text/culture.h"
#include "engine/text/format_error.h"
#include "engine/text/localization.h"
#include "engine/text/string_format.h"

namespace game {
namespace {

std::string WithLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Matches a literal backslash followed by n, two characters in the text. A backslash at
        // the very end is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

struct ShortSuffix {
    int64_t threshold;
    const char* suffix;
};

// Largest first; each threshold is also its divisor.
constexpr ShortSuffix kSuffixes[] = {
    {1'000'000'000'000'000, "a"},
    {1'000'000'000'000, "T"},
    {1'000'000'000, "B"},
    {1'000'000, "M"},
    {1'000, "K"},
};

}  // namespace

std::string TextUtility::GetI2(std::string_view term) {
    // A failing lookup shows the key, like a missing term.
    std::string shown(term);
    engine::GuardedCall("TextUtility::GetI2: a localisation lookup", [&] {
        if (auto text = engine::Localization::Main().TryGet(term); text && !text->empty()) {
            shown = WithLineBreaks(*text);
        }
    });
    return shown;
}

std::string TextUtility::GetI2FormatList(std::string_view term, std::span<const engine::FormatArg> formats) {
    std::optional<std::string> formatted = TryGetI2FormatList(term, formats);
    return formatted ? std::move(*formatted) : GetI2(term);
}

std::optional<std::string> TextUtility::TryGetI2FormatList(std::string_view term,
                                                           std::span<const engine::FormatArg> formats) {
    std::string text = GetI2(term);
    // Without arguments the text skips the formatter, so braces in it are shown as written and
    // cannot cause a format error.
    if (formats.empty()) return text;
    try {
        // GetI2 has already converted the looked-up text; this second pass also converts pairs
        // brought in by the arguments.
        return WithLineBreaks(engine::FormatComposite(engine::Culture::Current(), text, formats));
    } catch (const engine::FormatError&) {
        std::string what("TextUtility: formatting the text of the term ");
        what.append(term).append(" (the caller falls back, to the unformatted text by default)");
        engine::LogCaughtFailure(what);
        return std::nullopt;
    }
}

// The first threshold reached wins, which relies on the table running from largest to smallest.
// Zero, negatives and anything below 1000 match no row and are printed in full.
std::string TextUtility::ToShortNumberString(int64_t num) {
    for (const ShortSuffix& row : kSuffixes) {
        if (num >= row.threshold) return FormatShortNumber(num, row.threshold, row.suffix);
    }
    return engine::Format(engine::Culture::Current(), "{0}", num);
}

std::string TextUtility::FormatShortNumber(int64_t value, int64_t divisor, const char* suffix) {
    const int64_t whole = value / divisor;
    // Taking the remainder first keeps the product within 64 bits: even for the largest divisor it
    // stays below 10^17. The division truncates, so 1999 gives 99 and prints as "1K99", not "2K".
    const int64_t hundredths = value % divisor * 100 / divisor;
    const engine::Culture& culture = engine::Culture::Current();
    if (hundredths == 0) return engine::Format(culture, "{0}{1}", whole, suffix);
    return engine::Format(culture, "{0}{1}{2}", whole, suffix, hundredths);
}

}  // namespace game
