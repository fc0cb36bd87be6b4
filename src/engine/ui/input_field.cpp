#include "engine/ui/input_field.h"

#include <optional>

#include "engine/json/utf8_text.h"
#include "engine/platform/log.h"
#include "engine/ui/text.h"

namespace engine {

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
    Text* label = textComponent.Get();
    if (label == nullptr) return;
    label->SetRichText(false);
    label->SetParseCtrlCharacters(false);
    label->SetText(text_);
}

}  // namespace engine
