/*
 * Checks that Clipboard::Current goes to the installed back end, or to an in-memory clipboard when
 * null is installed. The installed back end is shared by the whole process, so each test sets it
 * first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/clipboard.h"
#include "engine/platform/static_resets.h"

namespace engine::testing {
namespace {

class RecordingClipboard final : public Clipboard {
public:
    void SetText(std::string_view text) override { last.assign(text); }
    std::string GetText() const override { return last; }
    std::string last;
};

TEST(ClipboardTest, MemoryClipboardHoldsTheLastCopyUntilTheNextBoot) {
    Clipboard::Install(nullptr);
    Clipboard::Current().SetText("device-1");
    Clipboard::Current().SetText("device-2");
    EXPECT_EQ(Clipboard::Current().GetText(), "device-2");
    // Stands in for a new boot: the remembered text is dropped.
    StaticResets::RunAll();
    EXPECT_EQ(Clipboard::Current().GetText(), "");
}

TEST(ClipboardTest, AnInstalledBackEndReceivesTheCopies) {
    // Shared ownership lets the test read what the installed back end received.
    auto backEnd = std::make_shared<RecordingClipboard>();
    Clipboard::Install(backEnd);
    Clipboard::Current().SetText("id");
    EXPECT_EQ(backEnd->last, "id");
    Clipboard::Install(nullptr);
    EXPECT_EQ(Clipboard::Current().GetText(), "");
}

}  // namespace
}  // namespace engine::testing
