/*
 * Tests the UI checks on three levels. The parameterised suite builds small reports with the
 * helpers, pairs each with a picture of one flat colour and compares the rules that CheckUi names.
 * Two plain tests then cover the contrast formula and the trip of a report through its JSON file.
 * The last test runs the game and the command-line tool as separate processes: the game writes a
 * picture and a report into a temporary folder, and the tool reads both back, so the order of
 * those runs matters.
 */
#include "frontend/ui_check.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/pixel_image.h"
#include "frontend/ui_report.h"
#include "support/ostiv_job.h"

namespace frontend {
namespace {

// Side of the square test picture in pixels. The rule test also gives it to the report as width
// and height, so report boxes and picture pixels share one coordinate system.
constexpr int kCheckSide = 200;

// Writes four bytes per pixel in the order r, g, b, a, 160000 bytes in all. With one flat colour
// everywhere, the contrast of a label depends on the colours of the case and not on where its box
// lies.
PixelImage Filled(engine::Color32 color) {
    PixelImage picture;
    picture.width = kCheckSide;
    picture.height = kCheckSide;
    // The cast comes first so that the whole product is computed in size_t rather than int.
    picture.rgba.resize(static_cast<size_t>(kCheckSide) * kCheckSide * 4);
    for (size_t at = 0; at < picture.rgba.size(); at += 4) {
        picture.rgba[at] = color.r;
        picture.rgba[at + 1] = color.g;
        picture.rgba[at + 2] = color.b;
        picture.rgba[at + 3] = color.a;
    }
    return picture;
}

// The default box spans x 20 to 140 and y 20 to 60, inside the rule test's safe area (y 10 to
// 190), so a case about colour or size does not break the safe-area rule as well.
UiReportElement Label(const std::string& path, const std::string& text, float pixels, engine::Color32 color,
                      PixelRect box = {20, 20, 120, 40}) {
    UiReportElement label;
    label.path = path;
    label.box = box;
    label.isText = true;
    label.text = text;
    label.textPixels = pixels;
    label.textColor = color;
    return label;
}

// The label with an outline that many pixels wide in that colour.
UiReportElement Outlined(UiReportElement label, int pixels, engine::Color32 color) {
    label.outlinePixels = pixels;
    label.outlineColor = color;
    return label;
}

// Sets both touch flags, where Blocker sets only blocksTouches. The cases rely on the difference:
// a Blocker can cover earlier elements without itself being held to the rules for controls.
UiReportElement Control(const std::string& path, PixelRect box) {
    UiReportElement control;
    control.path = path;
    control.box = box;
    control.interactive = true;
    control.blocksTouches = true;
    return control;
}

// A picture that takes the touches on its box, such as a popup's dimmer.
UiReportElement Blocker(const std::string& path, PixelRect box) {
    UiReportElement blocker;
    blocker.path = path;
    blocker.box = box;
    blocker.blocksTouches = true;
    return blocker;
}

struct UiCheckCase {
    const char* name;
    // The order matters: a later element counts as lying in front of the earlier ones.
    std::vector<UiReportElement> elements;
    engine::Color32 background;
    // The expected rule names in the order CheckUi reports them; empty means that the case must
    // pass without a violation.
    std::vector<std::string> rules;
};

constexpr engine::Color32 kCheckBlack{0, 0, 0, 255};
constexpr engine::Color32 kCheckWhite{255, 255, 255, 255};
// 118 is 0x76. This grey on white lies just above the 4.5 : 1 that small text needs, so a small
// error in the formula would turn the passing case into a failure.
constexpr engine::Color32 kCheckGrey{118, 118, 118, 255};

// GoogleTest picks this operator up by the argument's type and prints the case's name for the
// parameter instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const UiCheckCase& check) {
    return out << check.name;
}

class UiCheckRulesTest : public ::testing::TestWithParam<UiCheckCase> {};

TEST_P(UiCheckRulesTest, ReportsExactlyTheBrokenRules) {
    const UiCheckCase& check = GetParam();
    // The safe area leaves out the top and bottom 10 rows. The object names hold "PlayText" but
    // not "Play", so the many labels reading "Play" also show that a mere part of a node's name is
    // accepted.
    UiReport report{.width = kCheckSide,
                    .height = kCheckSide,
                    .safeArea = {0, 10, kCheckSide, kCheckSide - 20},
                    .elements = check.elements,
                    .objectNames = {"StartGameButton", "PlayText"}};
    std::vector<std::string> rules;
    for (const UiViolation& violation : CheckUi(report, Filled(check.background)))
        rules.push_back(violation.rule);
    // Comparing the whole vectors also fails on an extra rule, a repeated one or another order, so
    // each case has to break nothing beyond what it lists.
    EXPECT_EQ(rules, check.rules);
}

// Boxes are x, y, width, height with an exclusive far edge: Menu/A at 10 with width 60 ends at 70,
// where its neighbour starts, so they do not overlap. Text of alpha 40 on black blends to grey 40,
// about 1.4 : 1. An outline of alpha 40 over grey 148 gives about grey 125, where white reaches
// only about 4.1 : 1. The dimmer ending at y 140 hides the tiny note and Menu/A; Menu/Wide starts
// there and shares rows 140 to 159 with Popup/Close, hence one overlap.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiCheckRulesTest,
    ::testing::Values(
        UiCheckCase{"white body text on black passes",
                    {Label("Menu/Title", "Play", 16, kCheckWhite)},
                    kCheckBlack,
                    {}},
        // #767676 on white is 4.54 : 1, on #808080 about 1.2 : 1.
        UiCheckCase{
            "grey on white just passes", {Label("Menu/Title", "Play", 16, kCheckGrey)}, kCheckWhite, {}},
        UiCheckCase{"grey on a near grey fails",
                    {Label("Menu/Title", "Play", 16, kCheckGrey)},
                    {128, 128, 128, 255},
                    {"contrast"}},
        // White on #949494 is about 3.0 : 1: enough from 24 pixels, not below.
        UiCheckCase{"large text needs 3 : 1",
                    {Label("Menu/Title", "Play", 24, kCheckWhite)},
                    {148, 148, 148, 255},
                    {}},
        UiCheckCase{"small text needs 4.5 : 1",
                    {Label("Menu/Title", "Play", 16, kCheckWhite)},
                    {148, 148, 148, 255},
                    {"contrast"}},
        UiCheckCase{"half-transparent text is blended before the ratio",
                    {Label("Menu/Title", "Play", 16, {255, 255, 255, 40})},
                    kCheckBlack,
                    {"contrast"}},
        UiCheckCase{"an outline of a pixel or more stands between the text and what is behind it",
                    {Outlined(Label("Hud/Count", "12", 16, kCheckWhite), 1, kCheckBlack)},
                    {148, 148, 148, 255},
                    {}},
        UiCheckCase{"a half-transparent outline is blended over what is behind it",
                    {Outlined(Label("Hud/Count", "12", 16, kCheckWhite), 1, {0, 0, 0, 40})},
                    {148, 148, 148, 255},
                    {"contrast"}},
        UiCheckCase{"an outline in the text's own colour does not help",
                    {Outlined(Label("Hud/Count", "12", 16, kCheckGrey), 2, kCheckGrey)},
                    kCheckBlack,
                    {"contrast"}},
        UiCheckCase{"text under 12 pixels",
                    {Label("Menu/Note", "Tiny", 11.5f, kCheckWhite)},
                    kCheckBlack,
                    {"text-size"}},
        UiCheckCase{"a node's name as a label",
                    {Label("Menu/PlayText", "PlayText", 16, kCheckWhite)},
                    kCheckBlack,
                    {"name-label"}},
        UiCheckCase{"a control under 44 x 44",
                    {Control("Menu/Close", {10, 20, 40, 60})},
                    kCheckBlack,
                    {"touch-size"}},
        UiCheckCase{"two controls sharing pixels",
                    {Control("Menu/A", {10, 20, 60, 60}), Control("Menu/B", {50, 40, 60, 60})},
                    kCheckBlack,
                    {"overlap"}},
        UiCheckCase{"a control nested in another may share its pixels",
                    {Control("Menu/Card", {10, 20, 120, 120}), Control("Menu/Card/Buy", {20, 80, 60, 50})},
                    kCheckBlack,
                    {}},
        UiCheckCase{"a control over a backdrop control behind it",
                    {Control("Popup/Dim", {0, 10, 200, 180}), Control("Menu/Tab", {10, 120, 60, 60})},
                    kCheckBlack,
                    {}},
        UiCheckCase{"controls side by side",
                    {Control("Menu/A", {10, 20, 60, 60}), Control("Menu/B", {70, 20, 60, 60})},
                    kCheckBlack,
                    {}},
        UiCheckCase{"what a later dimmer covers is not checked, what it leaves out is",
                    {Label("Menu/Note", "Tiny", 11.5f, kCheckWhite), Control("Menu/A", {10, 20, 60, 60}),
                     Control("Menu/Wide", {10, 140, 180, 46}), Blocker("Popup/Dim", {0, 0, 200, 140}),
                     Control("Popup/Close", {40, 100, 60, 60})},
                    kCheckBlack,
                    {"overlap"}},
        UiCheckCase{"a control's own picture does not cover it",
                    {Control("Menu/Close", {10, 20, 40, 60}), Blocker("Menu/Close/Icon", {0, 0, 200, 200})},
                    kCheckBlack,
                    {"touch-size"}},
        UiCheckCase{"a label reaching under the notch",
                    {Label("Menu/Title", "Play", 16, kCheckWhite, {20, 0, 120, 40})},
                    kCheckBlack,
                    {"safe-area"}},
        UiCheckCase{"a dimmer over the whole screen may cover the insets, a wide control may not",
                    {Control("Popup/Dim", {0, 0, 200, 200}), Control("Menu/Bar", {0, 0, 200, 60})},
                    kCheckBlack,
                    {"safe-area"}}));

// Black and white give (1 + 0.05) / (0 + 0.05) = 21, the largest ratio, and equal colours give 1.
// The darker colour is passed first, so the function has to put the lighter one on top of the
// fraction itself.
TEST(UiCheckTest, ContrastRatioFollowsTheWcagFormula) {
    EXPECT_DOUBLE_EQ(ContrastRatio(kCheckBlack, kCheckWhite), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(kCheckWhite, kCheckWhite), 1.0);
    EXPECT_NEAR(ContrastRatio(kCheckGrey, kCheckWhite), 4.54, 0.01);
}

TEST(UiCheckTest, AReportSurvivesItsFileAndABrokenFileIsRefused) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ostiv-ui-report-test";
    std::filesystem::create_directories(folder);
    // The two small colours share no channel value, so swapped channels or swapped colours show
    // up, and the é checks that text beyond ASCII survives the file.
    const UiReport written{.width = 540,
                           .height = 960,
                           .safeArea = {0, 40, 540, 880},
                           .elements = {Outlined(Label("A/B", "Héllo", 20.5f, {1, 2, 3, 4}), 2, {5, 6, 7, 8}),
                                        Control("A/C", {1, 2, 3, 4}), Label("A/D", "Plain", 20, kCheckWhite)},
                           .objectNames = {"A", "B", "C"}};
    ASSERT_TRUE(WriteUiReport(written, folder / "report.json"));
    std::string error;
    const std::optional<UiReport> read = ReadUiReport(folder / "report.json", error);
    // The checks below dereference the optional, so the test has to stop here when reading failed.
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->safeArea, written.safeArea);
    ASSERT_EQ(read->elements.size(), 3u);
    EXPECT_EQ(read->elements[0].text, "Héllo");
    EXPECT_EQ(read->elements[0].textColor, (engine::Color32{1, 2, 3, 4}));
    EXPECT_EQ(read->elements[0].outlinePixels, 2);
    EXPECT_EQ(read->elements[0].outlineColor, (engine::Color32{5, 6, 7, 8}));
    EXPECT_EQ(read->elements[2].outlinePixels, 0) << "a label without an outline reads as one";
    EXPECT_TRUE(read->elements[1].interactive);
    EXPECT_TRUE(read->elements[1].blocksTouches);
    EXPECT_FALSE(read->elements[0].blocksTouches);
    EXPECT_FALSE(read->elements[1].isText);
    EXPECT_EQ(read->objectNames, written.objectNames);

    {
        // The inner scope closes the stream, which flushes its buffer to disk before ReadUiReport
        // opens the file.
        std::ofstream broken(folder / "broken.json");
        // Well-formed JSON with most fields left out, so the refusal comes from the content and
        // not from a syntax error.
        broken << "{\"width\": 540}";
    }
    EXPECT_FALSE(ReadUiReport(folder / "broken.json", error));
    EXPECT_NE(error.find("not a UI report"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

// The game's main menu, reported and checked by the tool: the start button is a control with its label,
// and the tool's verdict is its printed lines.
TEST(UiCheckTest, TheMenuFrameIsReportedAndCheckedByTheTool) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-ui-check-XXXXXX").string();
    // mkdtemp creates the folder and replaces the six X in place, so it needs pattern's writable
    // buffer, and folder may be built from pattern only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const game::testing::JobEnvironment offline = {{"OSTIV_NETWORK", "offline"},
                                                   {"DISPLAY", ""},
                                                   {"OSTIV_REMOTE_DATA_ROOT", (folder / "none").string()}};
    const std::string data = (folder / "data").string();
    // The second run gets the same data folder, so it finds whatever this first one left there.
    ASSERT_EQ(game::testing::RunOstivJob(offline, data, "--seed 7", std::nullopt).exitCode, 0);
    const std::filesystem::path picture = folder / "menu.png";
    const std::filesystem::path report = folder / "menu.json";
    const game::testing::JobRun menu = game::testing::RunOstivJob(
        offline, data, "--seed 7 --screenshot " + picture.string() + " --ui-report " + report.string(), 120);
    ASSERT_EQ(menu.exitCode, 0) << menu.output;

    std::string error;
    const std::optional<UiReport> read = ReadUiReport(report, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->width, 540);
    bool startButton = false;
    bool startLabel = false;
    bool outlinedCaption = false;
    for (const UiReportElement& element : read->elements) {
        // The flags gather with |= because the matching elements may stand anywhere in the report.
        // The slash in the suffix makes the last path part match as a whole: a node named
        // "OldStartGameButton" would not count.
        startButton |= element.interactive && element.path.ends_with("/StartGameButton");
        startLabel |=
            element.isText && element.path.ends_with("/StartGameButton/PlayText") && !element.text.empty();
        // The menu's captions over the arena take their style's outline, a pixel wide in the picture.
        outlinedCaption |=
            element.isText && element.path.ends_with("/DailyGiftButton/Label") && element.outlinePixels == 1;
    }
    EXPECT_TRUE(startButton && startLabel);
    EXPECT_TRUE(outlinedCaption);

    // The single quotes keep each path one shell word even when it contains spaces.
    const game::testing::JobRun check =
        game::testing::RunShell("'" OSTIV_UI_CHECK "' '" + report.string() + "' '" + picture.string() + "'");
    std::istringstream lines(check.output);
    std::string line;
    int violations = 0;
    while (std::getline(lines, line)) {
        // Lines with this prefix are not violations; each remaining line counts as one.
        if (line.starts_with("ui_check: ")) continue;
        ++violations;
        EXPECT_EQ(std::count(line.begin(), line.end(), ':') >= 2, true) << line;
    }
    // The menu may have violations. The test only demands that the exit code agrees with the
    // printed lines: 0 for none, 1 for one or more.
    EXPECT_EQ(check.exitCode, violations == 0 ? 0 : 1) << check.output;
    EXPECT_NE(check.output.find("violations in"), std::string::npos) << check.output;
    // A picture that cannot be read has its own exit code, 2, which a caller can tell from found
    // violations.
    EXPECT_EQ(game::testing::RunShell("'" OSTIV_UI_CHECK "' '" + report.string() + "' missing.png").exitCode,
              2);
    const game::testing::JobRun help = game::testing::RunShell("'" OSTIV_UI_CHECK "' --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("outline is drawn 1 pixel wide or more"), std::string::npos) << help.output;
    // Reached only when no ASSERT above has failed, since a failed one returns from the test and
    // leaves the folder on disk.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace frontend
