/*
 * Fills patterns such as "{0,-8:N2}" from a list of arguments. FormatComposite copies plain text
 * and doubled braces itself and, at a single "{", lets an ItemReader step through index, alignment
 * and pattern in that order. The argument then writes itself with ToText, and AppendAligned pads
 * the result. Malformed patterns throw FormatError.
 */
#include "engine/text/string_format.h"

#include <cstdlib>

#include "engine/text/format_error.h"

namespace engine {
namespace {

constexpr int kMaxIndex = 1'000'000;
constexpr int kMaxAlignment = 1'000'000;

class ItemReader {
public:
    ItemReader(std::string_view text, size_t start) : text_(text), at_(start) {}

    size_t Position() const { return at_; }

    void SkipSpaces() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }

    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    int Number(int limit) {
        if (at_ >= text_.size() || text_[at_] < '0' || text_[at_] > '9')
            throw FormatError("expected a number");
        int value = 0;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            value = value * 10 + (text_[at_++] - '0');
            // Checked after each digit, so value is at most a million before it is multiplied by
            // ten and cannot overflow an int.
            if (value > limit) throw FormatError("number too large in format item");
        }
        return value;
    }

    // The item's pattern runs to the closing brace; an opening brace inside is malformed.
    std::string_view Pattern() {
        // Stops at the first closing brace and leaves it for the caller to take. In "{0:0}}}" the
        // pattern is "0", and the last two braces become a literal one.
        const size_t start = at_;
        while (at_ < text_.size() && text_[at_] != '}') {
            if (text_[at_] == '{') throw FormatError("brace inside a format item");
            ++at_;
        }
        return text_.substr(start, at_ - start);
    }

private:
    std::string_view text_;
    size_t at_;
};

// A positive alignment pads in front and a negative one behind: "ab" with 5 gets three leading
// spaces. Longer text is never cut.
void AppendAligned(std::string& out, const std::string& text, int alignment) {
    const size_t width = static_cast<size_t>(std::abs(alignment));
    const size_t padding = text.size() < width ? width - text.size() : 0;
    if (alignment > 0) out.append(padding, ' ');
    out += text;
    if (alignment < 0) out.append(padding, ' ');
}

}  // namespace

std::string FormatComposite(const Culture& culture, std::string_view pattern,
                            std::span<const FormatArg> args) {
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 >= pattern.size() || pattern[i + 1] != '}')
                throw FormatError("unmatched closing brace");
            out += '}';
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ItemReader reader(pattern, i + 1);
        const auto index = static_cast<size_t>(reader.Number(kMaxIndex));
        reader.SkipSpaces();
        int alignment = 0;
        if (reader.Take(',')) {
            reader.SkipSpaces();
            // The minus must touch its digits, though spaces may surround the comma: "{0 , -8}"
            // gives -8.
            const bool left = reader.Take('-');
            alignment = reader.Number(kMaxAlignment) * (left ? -1 : 1);
            reader.SkipSpaces();
        }
        std::string_view itemPattern;
        if (reader.Take(':')) itemPattern = reader.Pattern();
        if (!reader.Take('}')) throw FormatError("unterminated format item");
        // Has to come before args[index], since a span does not check its bounds.
        if (index >= args.size()) throw FormatError("format index beyond the arguments");
        AppendAligned(out, args[index].ToText(itemPattern, culture), alignment);
        // Continues after the item's closing brace. Inserted text is not scanned again, so braces
        // in an argument stay as they are.
        i = reader.Position();
    }
    return out;
}

}  // namespace engine
