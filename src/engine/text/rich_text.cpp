/*
 * Splits label text into a flat list of elements, each holding a full copy of the style in force
 * where it stands. Reader walks the text once and hands the inside of each "<...>" to Apply, which
 * either changes a style stack, adds a sprite or space element, or refuses the tag so that its
 * characters are shown. Each style attribute has its own stack: opening tags push, closing tags
 * pop, and Styled reads the tops. ParseEscapes is a separate step that ParseRichText does not
 * call, and ParseHexColor serves the colour tags as well as outside callers.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <cstdint>

#include "engine/text/color_gradient.h"

namespace engine {

namespace {

// A longer "<...>" is text, never a tag, so a stray "<" costs no more than this to read past.
constexpr size_t kLongestTag = 256;

char32_t Lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

// Only text is lowered, so prefix has to be given in lower case.
bool StartsWithIgnoringCase(std::u32string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(text[i]) != static_cast<char32_t>(prefix[i])) return false;
    }
    return true;
}

bool EqualsIgnoringCase(std::u32string_view text, std::string_view word) {
    return text.size() == word.size() && StartsWithIgnoringCase(text, word);
}

// Characters outside ASCII become '?', one for one, so a name containing them is looked up or
// stored with question marks.
std::string Narrow(std::u32string_view text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (const char32_t c : text) narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return narrow;
}

std::u32string_view Unquoted(std::u32string_view value) {
    if (value.size() >= 2 && value.front() == U'"' && value.back() == U'"')
        return value.substr(1, value.size() - 2);
    return value;
}

// A number with an optional unit suffix ("em", "%", "px"); nullopt when it is no number.
struct Measure {
    float value = 0;
    std::string unit;
};

// The number is read as far as it goes and the remainder has to be a known unit or nothing:
// "1.5EM" gives 1.5 and "em", "12" gives 12 with no unit, and "12pt" is refused.
std::optional<Measure> ParseMeasure(std::u32string_view text) {
    const std::string narrow = Narrow(Unquoted(text));
    Measure measure;
    const char* begin = narrow.data();
    const char* end = begin + narrow.size();
    const auto [stop, error] = std::from_chars(begin, end, measure.value);
    if (error != std::errc{} || stop == begin) return std::nullopt;
    for (const char* at = stop; at != end; ++at)
        measure.unit.push_back(static_cast<char>(Lower(static_cast<char32_t>(*at))));
    if (!measure.unit.empty() && measure.unit != "em" && measure.unit != "%" && measure.unit != "px")
        return std::nullopt;
    return measure;
}

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// The value after "key=" among space-separated attributes (the first word holds the tag's own value).
std::optional<std::u32string_view> Attribute(std::u32string_view attributes, std::string_view key) {
    size_t at = 0;
    while (at < attributes.size()) {
        while (at < attributes.size() && attributes[at] == U' ') ++at;
        size_t end = at;
        bool quoted = false;
        // A space inside quotes does not end the word, so name="a b" stays whole. The value is
        // returned with its quotes, which the callers strip.
        while (end < attributes.size() && (quoted || attributes[end] != U' ')) {
            if (attributes[end] == U'"') quoted = !quoted;
            ++end;
        }
        const std::u32string_view word = attributes.substr(at, end - at);
        // The '=' must follow the key directly, so "tinted=1" is not taken for "tint".
        if (StartsWithIgnoringCase(word, key) && word.size() > key.size() && word[key.size()] == U'=')
            return word.substr(key.size() + 1);
        at = end;
    }
    return std::nullopt;
}

// A style attribute with the value each open tag pushed; closing pops back to the one before.
template <class T>
class Stack {
public:
    explicit Stack(T initial) : values_{initial} {}
    void Push(T value) { values_.push_back(value); }
    void Pop() {
        // The initial value is never popped, so Top always has something to return and a closing
        // tag without an opening one changes nothing.
        if (values_.size() > 1) values_.pop_back();
    }
    const T& Top() const { return values_.back(); }

private:
    std::vector<T> values_;
};

// The preset is null when no gradient applies. Elements receive this plain pointer, so the preset
// must outlive them.
struct Gradient {
    const ColorGradient* preset = nullptr;
    bool tint = false;
};

// Each size tag pushes a complete pair that replaces the one before it: 50% inside 50% gives a
// scale of 0.5, not 0.25.
struct Size {
    float scale = 1.0f;
    float pixels = 0;
};

struct Spacing {
    float em = 0;
    float pixels = 0;
};

// The stacks live as long as the Reader, and tags left open stay on them, so each text needs a
// fresh Reader.
class Reader {
public:
    std::vector<RichElement> Read(std::u32string_view text, bool markup) {
        std::vector<RichElement> elements;
        // Enough for any text: a plain character gives one element, and a tag, which takes several
        // characters, gives at most one.
        elements.reserve(text.size());
        // The first ">" after the current position, found again only once passed: one pass however many
        // "<" the text holds.
        size_t close = 0;
        for (size_t at = 0; at < text.size(); ++at) {
            if (markup && text[at] == U'<') {
                if (close != std::u32string_view::npos && close <= at) close = text.find(U'>', at + 1);
                const bool tagLike = close != std::u32string_view::npos && close - at <= kLongestTag;
                // When a tag is refused, only its "<" is added as text and reading goes on at the
                // next character. In "a<b<size=2em>" the first "<" is therefore shown while the
                // size tag inside still works.
                if (tagLike && Apply(text.substr(at + 1, close - at - 1), elements)) {
                    at = close;
                    continue;
                }
            }
            RichElement element = Styled();
            element.codepoint = text[at];
            elements.push_back(std::move(element));
        }
        return elements;
    }

private:
    RichElement Styled() const {
        RichElement element;
        element.sizeScale = size_.Top().scale;
        element.sizePixels = size_.Top().pixels;
        element.cspaceEm = cspace_.Top().em;
        element.cspacePixels = cspace_.Top().pixels;
        element.voffsetEm = voffset_.Top();
        element.indent = indent_.Top();
        element.lineHeightPercent = lineHeight_.Top();
        element.color = color_.Top();
        element.gradient = gradient_.Top().preset;
        element.gradientTint = gradient_.Top().tint;
        return element;
    }

    // Reads one tag's inside; false when it is no tag this reader knows (then it is shown as text).
    bool Apply(std::u32string_view tag, std::vector<RichElement>& elements) {
        if (!tag.empty() && tag.front() == U'/') return Close(tag.substr(1));
        // The name ends at "=" or a space, whichever comes first, which covers both
        // "color=#FF0000" and "sprite name=x".
        const size_t equals = tag.find_first_of(U"= ");
        const std::u32string_view name = tag.substr(0, equals);
        // Sprite is tested before the check for "=", because its name is an attribute and the tag
        // need not have a value of its own.
        if (EqualsIgnoringCase(name, "sprite")) return AddSprite(tag.substr(name.size()), elements);
        if (equals == std::u32string_view::npos || tag[equals] != U'=') return false;
        const std::u32string_view rest = tag.substr(equals + 1);
        const std::u32string_view value = rest.substr(0, rest.find(U' '));

        if (EqualsIgnoringCase(name, "color")) {
            const auto color = ParseHexColor(Unquoted(value));
            if (!color) return false;
            color_.Push(color);
            return true;
        }
        // Gets the rest of the tag instead of value, which stops at the first space and would cut
        // a quoted name or lose the tint.
        if (EqualsIgnoringCase(name, "gradient")) return OpenGradient(rest);
        const auto measure = ParseMeasure(value);
        if (!measure) return false;
        const bool em = measure->unit == "em";
        if (EqualsIgnoringCase(name, "size")) {
            if (em || measure->unit == "%") {
                // So 2em gives a scale of 2 and 150% a scale of 1.5, while a bare number or px is
                // stored as pixels.
                size_.Push({em ? measure->value : measure->value / 100.0f, 0});
            } else {
                size_.Push({1.0f, measure->value});
            }
        } else if (EqualsIgnoringCase(name, "cspace")) {
            cspace_.Push(em ? Spacing{measure->value, 0} : Spacing{0, measure->value});
        } else if (EqualsIgnoringCase(name, "voffset")) {
            voffset_.Push(measure->value);
        } else if (EqualsIgnoringCase(name, "indent")) {
            indent_.Push(measure->value);
        } else if (EqualsIgnoringCase(name, "line-height")) {
            lineHeight_.Push(measure->value);
        } else if (EqualsIgnoringCase(name, "space")) {
            // Adds an element at once and pushes nothing, so this tag has no closing form;
            // "</space>" is shown as text.
            RichElement element = Styled();
            element.kind = RichElement::Kind::Space;
            element.spaceEm = measure->value;
            elements.push_back(std::move(element));
        } else {
            return false;
        }
        return true;
    }

    bool OpenGradient(std::u32string_view rest) {
        // The name runs to the closing quote when quoted, else to the first space.
        std::u32string_view name;
        std::u32string_view attributes;
        if (!rest.empty() && rest.front() == U'"') {
            const size_t quote = rest.find(U'"', 1);
            if (quote == std::u32string_view::npos) return false;
            name = rest.substr(1, quote - 1);
            attributes = rest.substr(quote + 1);
        } else {
            const size_t space = rest.find(U' ');
            name = rest.substr(0, space);
            attributes = space == std::u32string_view::npos ? U"" : rest.substr(space);
        }
        const auto tint = Attribute(attributes, "tint");
        // Pushed even when the name is unknown, so that the closing tag removes this entry and not
        // that of an enclosing gradient.
        gradient_.Push({ColorGradientPresets::Find(Narrow(name)), tint && Unquoted(*tint) == U"1"});
        return true;
    }

    bool AddSprite(std::u32string_view attributes, std::vector<RichElement>& elements) {
        const auto name = Attribute(attributes, "name");
        if (!name) return false;
        RichElement element = Styled();
        element.kind = RichElement::Kind::Sprite;
        element.sprite = Narrow(Unquoted(*name));
        // A malformed colour leaves spriteColor unset but still shows the sprite, whereas a
        // malformed colour in a color tag makes the whole tag plain text.
        if (const auto color = Attribute(attributes, "color"))
            element.spriteColor = ParseHexColor(Unquoted(*color));
        elements.push_back(std::move(element));
        return true;
    }

    // Each name pops its own stack, so tags may overlap: closing color before a size opened inside
    // it leaves the size in force.
    bool Close(std::u32string_view name) {
        if (EqualsIgnoringCase(name, "color")) {
            color_.Pop();
        } else if (EqualsIgnoringCase(name, "gradient")) {
            gradient_.Pop();
        } else if (EqualsIgnoringCase(name, "size")) {
            size_.Pop();
        } else if (EqualsIgnoringCase(name, "cspace")) {
            cspace_.Pop();
        } else if (EqualsIgnoringCase(name, "voffset")) {
            voffset_.Pop();
        } else if (EqualsIgnoringCase(name, "indent")) {
            indent_.Pop();
        } else if (EqualsIgnoringCase(name, "line-height")) {
            lineHeight_.Pop();
        } else {
            return false;
        }
        return true;
    }

    // The bottom entries are the style of text outside all tags and match the defaults of
    // RichElement.
    Stack<std::optional<Vector4>> color_{std::nullopt};
    Stack<Gradient> gradient_{Gradient{}};
    Stack<Size> size_{Size{}};
    Stack<Spacing> cspace_{Spacing{}};
    Stack<float> voffset_{0.0f};
    Stack<float> indent_{0.0f};
    Stack<float> lineHeight_{0.0f};
};

}  // namespace

std::vector<RichElement> ParseRichText(std::u32string_view text, bool markup) {
    return Reader().Read(text, markup);
}

std::u32string ParseEscapes(std::u32string_view text) {
    std::u32string parsed;
    parsed.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == U'\\' && at + 1 < text.size()) {
            const char32_t next = text[at + 1];
            // Any other character after the backslash gives 0, and the backslash is then kept as
            // text. A backslash does not escape another one: two of them before an "n" give one
            // backslash and a line feed.
            const char32_t control = next == U'n' ? U'\n' : next == U'r' ? U'\r' : next == U't' ? U'\t' : 0;
            if (control != 0) {
                parsed.push_back(control);
                ++at;
                continue;
            }
        }
        parsed.push_back(text[at]);
    }
    return parsed;
}

std::optional<Vector4> ParseHexColor(std::u32string_view text) {
    if (text.empty() || text.front() != U'#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    Vector4 color{1.0f};
    // Seven characters give channels 0 to 2 and nine give 0 to 3, so the short form leaves the
    // fourth at its starting value. "#FF8000" begins with 255/255 = 1 and 128/255, about 0.5.
    for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        const int high = HexDigit(text[1 + channel * 2]);
        const int low = HexDigit(text[2 + channel * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        color[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return color;
}

}  // namespace engine
