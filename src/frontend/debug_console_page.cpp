/*
 * Draws the debug console as a full-screen page and turns releases on it into option changes.
 * Drawing and pressing both call LayOut with the screen size, so they agree on every rectangle
 * without keeping state between frames. Drawing adds the shade and the boxes first, then the text
 * under a higher sort key. Pressing walks the same rows and calls Invoke or Write for the one that
 * was hit.
 */
#include "frontend/debug_console_page.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/debug_console/debug_console.h"
#include "engine/text/font.h"
#include "frontend/glyph_run.h"
#include "frontend/overlay_shapes.h"

namespace frontend {
namespace {

// Over every UI layer and the sandbox overlays, under the display's notches.
constexpr SortKey kPageKey{DrawLayer::Ui, (1 << 30) + 1};
// One order above the boxes, so the text lands on top of them although it needs another texture
// and so another command.
constexpr SortKey kPageTextKey{DrawLayer::Ui, (1 << 30) + 2};
constexpr engine::Color32 kShade{12, 16, 24, 235};
constexpr engine::Color32 kHeader{58, 74, 100, 255};
constexpr engine::Color32 kButton{46, 92, 148, 255};
constexpr engine::Color32 kInk{255, 255, 255, 255};
constexpr engine::Color32 kDim{170, 182, 200, 255};

// What a line of the page holds, where.
struct PageLine {
    enum class Kind { Title, Category, Value, Number, Button } kind = Kind::Value;
    std::string text{};
    // The option's key for Read, Write and Invoke; empty on title and category rows.
    std::string member{};
    engine::Vector2 min{}, max{};
    // Number rows: the − and + buttons.
    engine::Vector2 minusMin{}, minusMax{}, plusMin{}, plusMax{};
};

// Follows the shorter side, so rows are the same size in portrait and landscape: 1080 x 1920 gives
// 54 pixels.
float UnitOf(engine::Vector2 size) {
    return std::min(size.x, size.y) / 20;
}

// The page's lines from the top down, for drawing and pressing alike.
std::vector<PageLine> LayOut(engine::Vector2 size) {
    const float unit = UnitOf(size);
    const float height = unit * 1.1f;
    const float gap = unit * 0.15f;
    // With y up, the first row starts one unit below the top edge and top decreases from there. At
    // a unit of 54 a row is 59.4 high with a gap of 8.1, so rows are 67.5 apart.
    float top = size.y - unit;
    std::vector<PageLine> lines;
    auto next = [&](PageLine line) {
        line.min = {unit * 0.5f, top - height};
        line.max = {size.x - unit * 0.5f, top};
        top -= height + gap;
        lines.push_back(std::move(line));
    };
    next({.kind = PageLine::Kind::Title, .text = "Debug console (` closes)"});
    std::string category;
    for (const engine::DebugOption& option : engine::DebugConsole::Options()) {
        // With only the title laid out, the first option gets a header even if its category is
        // empty and so equals the initial string. After that a header appears on each change of
        // category, so options share one only when they are neighbours in Options().
        if (lines.size() == 1 || option.category != category) {
            category = option.category;
            next({.kind = PageLine::Kind::Category, .text = category});
        }
        switch (option.kind) {
            case engine::DebugOptionKind::Value:
                next({.kind = PageLine::Kind::Value,
                      .text = option.displayName + ": " + engine::DebugConsole::Read(option.member),
                      .member = option.member});
                break;
            case engine::DebugOptionKind::EditableInt: {
                next({.kind = PageLine::Kind::Number,
                      .text = option.displayName + ": " + engine::DebugConsole::Read(option.member),
                      .member = option.member});
                // The buttons are squares cut from the rectangle that next has just stored: plus
                // at the right end, minus one gap to its left. The reference holds only until the
                // next row is pushed.
                PageLine& line = lines.back();
                line.plusMax = line.max;
                line.plusMin = {line.max.x - height, line.min.y};
                line.minusMax = {line.plusMin.x - gap, line.max.y};
                line.minusMin = {line.minusMax.x - height, line.min.y};
                break;
            }
            case engine::DebugOptionKind::Button:
                next({.kind = PageLine::Kind::Button, .text = option.displayName, .member = option.member});
                break;
        }
    }
    return lines;
}

// The number a row shows, or 0 when it shows none.
int64_t NumberOf(const std::string& member) {
    const std::string shown = engine::DebugConsole::Read(member);
    int64_t value = 0;
    // from_chars leaves value alone when the text does not start with a number or the number does
    // not fit, which is where the 0 comes from. Text after the digits is ignored.
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return value;
}

}  // namespace

void AddDebugConsolePage(DrawList& list, TextureStore& textures, float outputScale) {
    if (!engine::DebugConsole::IsPageOpen()) return;
    const engine::Vector2 size = list.screenSize();
    const std::vector<PageLine> lines = LayOut(size);
    list.SetState(kPageKey, kNoTexture, std::nullopt);
    AddBox(list, {0, 0}, size, kShade);
    for (const PageLine& line : lines) {
        if (line.kind == PageLine::Kind::Category) AddBox(list, line.min, line.max, kHeader);
        if (line.kind == PageLine::Kind::Button) AddBox(list, line.min, line.max, kButton);
        if (line.kind == PageLine::Kind::Number) {
            AddBox(list, line.minusMin, line.minusMax, kButton);
            AddBox(list, line.plusMin, line.plusMax, kButton);
        }
    }

    const std::shared_ptr<engine::Font>& font = engine::Font::Default();
    // Without a font the shade and boxes are still drawn, only the text is missing.
    if (!font) return;
    const float textSize = UnitOf(size) * 0.5f;
    const GlyphRunSource source = GlyphRunSourceFor(*font, textSize, outputScale);
    // Every printable character first: a glyph drawn later would move the quads already added.
    for (char32_t c = 32; c < 127; ++c) font->Glyph(c);
    list.SetState(kPageTextKey, textures.AtlasTexture(*source.atlas), std::nullopt);
    const engine::FontLineMetrics metrics = font->LineMetrics(textSize);
    auto write = [&](const std::string& text, engine::Vector2 min, engine::Vector2 max, engine::Color32 ink) {
        // Centres the line between min and max, taking descent as negative. With ascent 15 and
        // descent -5 in a row from 100 to 140, the baseline is 120 - 5 = 115 and the glyphs span
        // 110 to 130.
        const float baseline = (min.y + max.y) / 2 - (metrics.ascent + metrics.descent) / 2;
        AddGlyphRun(*font, source, text, {min.x + textSize * 0.5f, baseline}, textSize, outputScale, ink,
                    list);
    };
    for (const PageLine& line : lines) {
        write(line.text, line.min, line.max, line.kind == PageLine::Kind::Title ? kDim : kInk);
        if (line.kind != PageLine::Kind::Number) continue;
        write("-", line.minusMin, line.minusMax, kInk);
        write("+", line.plusMin, line.plusMax, kInk);
    }
}

bool DebugConsolePageTakesPress(engine::Vector2 screenPoint, engine::Vector2 screenSize, bool released) {
    if (!engine::DebugConsole::IsPageOpen()) return false;
    // The press itself is claimed without acting; options change on the release.
    if (!released) return true;
    for (const PageLine& line : LayOut(screenSize)) {
        if (line.kind == PageLine::Kind::Button && BoxHolds(line.min, line.max, screenPoint)) {
            engine::DebugConsole::Invoke(line.member);
            break;
        }
        if (line.kind != PageLine::Kind::Number) continue;
        // The step starts from the value read again through member, since the row's text has the
        // display name in front. A row that shows no number counts as 0, so minus writes -1.
        if (BoxHolds(line.minusMin, line.minusMax, screenPoint))
            engine::DebugConsole::Write(line.member, NumberOf(line.member) - 1);
        if (BoxHolds(line.plusMin, line.plusMax, screenPoint))
            engine::DebugConsole::Write(line.member, NumberOf(line.member) + 1);
    }
    return true;
}

}  // namespace frontend
