#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Text;

// A field the player types into. Its text is kept exactly as typed (UTF-8) and shown in its label with
// markup and escape sequences off, so typed "<color=red>" stays visible as it is. onValueChanged hears
// every change made by typing or SetText (not by SetTextWithoutNotify); onEndEdit hears the end of an edit.
// A password field shows one "*" per character; the placeholder label shows only while the text is empty.
// Main thread only.
class InputField final : public Behaviour {
public:
    enum class ContentType { Standard, Password };

    ObjectLink<Text> textComponent;
    ObjectLink<Text> placeholder;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("textComponent", self.textComponent);
        v.Member("placeholder", self.placeholder);
    }

    const std::string& text() const { return text_; }
    // Text that is not well-formed UTF-8 is refused with an error and the field keeps its text.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // The player typing: appends the characters (a paste or a key's character).
    void Type(std::string_view characters);
    // The text's length in UTF-16 code units (a character beyond the basic plane counts 2).
    std::size_t Utf16Length() const { return utf16Length_; }

    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type) {
        contentType_ = type;
        ShowInLabel();
    }
    // The player left the field (or pressed enter on a single line): onEndEdit with the text.
    void EndEdit() { onEndEdit_.Invoke(text_); }

    UIEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UIEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    void Awake() override;
    void OnCloned(const CloneMap& clones) override {
        textComponent.Remap(clones);
        placeholder.Remap(clones);
    }

private:
    // True when the text changed.
    bool Store(std::string_view text);
    void ShowInLabel() const;

    std::string text_;
    std::size_t utf16Length_ = 0;
    ContentType contentType_ = ContentType::Standard;
    UIEvent<const std::string&> onValueChanged_;
    UIEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
