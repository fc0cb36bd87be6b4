/*
 * Types into an InputField and sets its text, then compares the stored text, the label that shows
 * it and the notices sent to a listener. The fixture puts label and field on one object and
 * records each notice in changes, so a test can check the whole sequence. Results are read right
 * after each call, with no step of the host.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/test_host.h"
#include "engine/text/font.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui_test_scene.h"

namespace engine::testing {
namespace {

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test touches the null label
        // or field.
        ASSERT_NE(Font::Default(), nullptr);
        GameObject* object = GameObject::Create("field");
        object->SetParent(UIBuilder::MakeCanvas("canvas", 0), false);
        object->AddComponent<RectTransform>()->SetSizeDelta({800, 200});
        label = object->AddComponent<Text>();
        field = object->AddComponent<InputField>();
        field->textComponent = label;
        field->onValueChanged().AddListener(
            Delegate<const std::string&>::Closure([this](const std::string& t) { changes.push_back(t); }));
    }

    TestHost host;
    UIBuilder ui;
    Text* label = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> changes;
};

TEST_F(InputFieldTest, LengthCountsUtf16Units) {
    struct Case {
        const char* text;
        std::size_t units;
    };
    // Bytes, characters and units differ: the third text has five bytes but three units, and the
    // fourth is a single character above U+FFFF, which takes a surrogate pair.
    const Case cases[] = {
        {"", 0}, {"abc", 3}, {"\xC3\xA9t\xC3\xA9", 3}, {"\xF0\x9F\x98\x80", 2}, {"\xE4\xB8\xAD", 1}};
    for (const Case& c : cases) {
        field->SetText(c.text);
        EXPECT_EQ(field->Utf16Length(), c.units) << c.text;
        EXPECT_EQ(field->text(), c.text);
    }
}

TEST_F(InputFieldTest, MarkupIsShownAsTypedNeverParsed) {
    // Switched on first so that the test shows the field turning it off again.
    label->SetRichText(true);
    field->Type("<color=red>x</color>");
    EXPECT_EQ(label->text(), "<color=red>x</color>");
    EXPECT_FALSE(label->richText());
    // 11 characters for the opening tag, 1 for the x and 8 for the closing tag.
    EXPECT_EQ(label->characterCount(), 20);  // every character of the tags is drawn
}

TEST_F(InputFieldTest, TypingNotifiesAndSilentSetDoesNot) {
    field->Type("ab");
    field->Type("c");
    field->SetTextWithoutNotify("quiet");
    field->SetText("quiet");  // unchanged: no notice
    // Type() appends, and each notice carries the whole text rather than the typed part.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc"}));
    EXPECT_EQ(label->text(), "quiet");
}

TEST_F(InputFieldTest, MalformedUtf8IsRefusedAndTheTextKept) {
    field->SetText("kept");
    // C3 opens a two-byte sequence that never ends, and FF occurs nowhere in UTF-8.
    field->SetText("bad\xC3");
    field->Type("\xFF");
    EXPECT_EQ(field->text(), "kept");
    EXPECT_EQ(field->Utf16Length(), 4u);
    EXPECT_EQ(changes, (std::vector<std::string>{"kept"}));
}

TEST_F(InputFieldTest, APasswordShowsAStarPerCharacterAndThePlaceholderOnlyWhileEmpty) {
    GameObject* hintObject = GameObject::Create("hint");
    hintObject->SetParent(field->gameObject(), false);
    hintObject->AddComponent<RectTransform>();
    Text* hint = hintObject->AddComponent<Text>();
    field->placeholder = hint;
    field->SetContentType(InputField::ContentType::Password);
    EXPECT_TRUE(hint->enabled());
    // The literal is split because a hex escape takes every hex digit that follows: joined, the 2
    // would become part of \xA9.
    field->Type(
        "4\xC3\xA9"
        "2");
    EXPECT_EQ(field->text(),
              "4\xC3\xA9"
              "2");
    // Four bytes but three characters, hence three stars.
    EXPECT_EQ(label->text(), "***");
    EXPECT_FALSE(hint->enabled());
    std::vector<std::string> ended;
    field->onEndEdit().AddListener(
        Delegate<const std::string&>::Closure([&ended](const std::string& t) { ended.push_back(t); }));
    // Listeners get the real text, not the stars.
    field->EndEdit();
    EXPECT_EQ(ended, std::vector<std::string>{"4\xC3\xA9"
                                              "2"});
    field->SetText("");
    EXPECT_TRUE(hint->enabled());
}

}  // namespace
}  // namespace engine::testing
