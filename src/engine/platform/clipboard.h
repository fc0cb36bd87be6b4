#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The system clipboard's text. A MemoryClipboard serves until a platform back-end is installed (headless
// runs and tests keep it in memory); every boot starts with a fresh, empty one. Main thread.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    static Clipboard& Current();
    // nullptr puts a fresh MemoryClipboard back.
    static void Install(std::shared_ptr<Clipboard> clipboard);

    virtual void SetText(std::string_view text) = 0;
    virtual std::string GetText() const = 0;
};

class MemoryClipboard final : public Clipboard {
public:
    void SetText(std::string_view text) override { text_.assign(text); }
    std::string GetText() const override { return text_; }

private:
    std::string text_;
};

}  // namespace engine
