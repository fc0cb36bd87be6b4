/*
 * Keeps the field's text, its UTF-16 length and its labels in step. SetText, SetTextWithoutNotify
 * and Type all end in Store, which checks the text, stores it and refreshes the labels. SetText
 * raises the event only after that, so listeners find the new state in place.
 */
#include "engine/ui/input_field.h"

#include <optional>

#include "engine/json/utf8_text.h"
#include "engine/platform/log.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// The text is well-formed UTF-8 (Store refuses anything else): every byte but a continuation starts one.
std::size_t CodePointCount(std::string_view utf8) {
    std::size_t count = 0;
    // Continuation bytes have 10 as their top bits. The two bytes C3 A9 count once, since A9
    // masked with C0 gives 80.
    for (const char byte : utf8)
        if ((static_cast<unsigned char>(byte) & 0xC0u) != 0x80u) ++count;
    return count;
}

}  // namespace

void InputField::Awake() {
    ShowInLabel();
}

void InputField::SetText(std::string_view text) {
    if (Store(text)) onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Store(text);
}

void InputField::Type(std::string_view characters) {
    if (characters.empty()) return;
    // The joined text is checked as a whole, so a character split over two calls is refused at its
    // first part.
    std::string typed = text_;
    typed.append(characters);
    SetText(typed);
}

bool InputField::Store(std::string_view text) {
    const std::optional<std::size_t> length = json::Utf16LengthOf(text);
    if (!length) {
        Log::Error("InputField: text of {} bytes is not well-formed UTF-8; the field keeps its text",
                   text.size());
        return false;
    }
    if (text == text_) return false;
    text_.assign(text);
    utf16Length_ = *length;
    ShowInLabel();
    return true;
}

void InputField::ShowInLabel() const {
    // Done before the label check, so the placeholder still follows the text in a field without a
    // label.
    if (Text* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
    Text* label = textComponent.Get();
    if (label == nullptr) return;
    label->SetRichText(false);
    label->SetParseCtrlCharacters(false);
    // A password shows a "*" per character (code point), never the characters.
    label->SetText(contentType_ == ContentType::Password ? std::string(CodePointCount(text_), '*') : text_);
}

}  // namespace engine
