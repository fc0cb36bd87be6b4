/*
 * Builds the parts of a token strip: its rectangle, its label, the sprite sheet and the text
 * entries. LayOut pins the strip to the top of its parent, below the band that NotchInset
 * measures. Entry writes tags that refer to sprites by name, and SpriteSheet is where those names
 * get their cells. The sheets stay in a static map for the rest of the run.
 */
#include "ui/widgets/bars/token_strip.h"

#include <map>
#include <utility>

#include "core/text/text_utility.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/text/font.h"
#include "engine/text/text_sprite_asset.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"

namespace game::TokenStrip {
namespace {

// Pixels of one token picture in a sprite sheet.
constexpr float kSpriteCell = 64.0f;

}  // namespace

float NotchInset(const engine::GameObject& object) {
    const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>(true);
    const engine::Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
    // Written as a negated comparison so that a NaN scale is refused along with zero and negative
    // ones before the division.
    if (root == nullptr || !(root->scaleFactor() > 0.0f)) return 0.0f;
    const engine::Rect safe = engine::Screen::safeArea();
    // The safe area's y counts from the bottom. With a screen 2400 high, y 60, height 2220 and
    // scale 2, the band is (2400 - 2280) / 2 = 60 units.
    return (static_cast<float>(engine::Screen::height()) - (safe.height + safe.y)) / root->scaleFactor();
}

void LayOut(engine::GameObject& strip) {
    auto* rect = strip.GetComponent<engine::RectTransform>();
    if (rect == nullptr) rect = strip.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    // The anchors span the parent's width, so the x part is added to that width: a parent 1080
    // wide gives a strip of 1040.
    rect->SetSizeDelta({-2.0f * kSideInset, kHeight});
    rect->SetAnchoredPosition({0.0f, -(NotchInset(strip) + kTopGap)});
}

engine::Text* AddLabel(engine::GameObject& strip) {
    const engine::Transform* parent = strip.transform()->parent();
    // Looked up before the label is added, so a new strip cannot pick its own text, which has no
    // font from here yet.
    const engine::Text* model =
        parent != nullptr ? parent->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
    std::shared_ptr<engine::Font> font = model != nullptr ? model->font() : nullptr;
    if (!font) font = engine::Font::Default();
    engine::Text* text = strip.GetComponent<engine::Text>();
    if (text == nullptr) text = strip.AddComponent<engine::Text>();
    text->SetFont(std::move(font));
    text->SetAlignment(engine::TextAlignment::MiddleRight);
    text->SetFontSize(kFontSize);
    text->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    text->SetWrap(false);
    text->SetRaycastTarget(false);
    text->SetRichText(true);
    return text;
}

std::shared_ptr<const engine::TextSpriteAsset> SpriteSheet(const std::string& texture,
                                                           std::span<const std::string_view> spriteNames) {
    static std::map<std::string, std::shared_ptr<const engine::TextSpriteAsset>> sheets;
    // Indexing inserts an empty slot for a new texture, and the reference lets the code below fill
    // it in place. Later calls for that texture do not read spriteNames.
    std::shared_ptr<const engine::TextSpriteAsset>& sheet = sheets[texture];
    if (!sheet) {
        auto made = std::make_shared<engine::TextSpriteAsset>();
        made->name = texture;
        made->texture = texture;
        float left = 0.0f;
        for (std::string_view name : spriteNames) {
            made->sprites.push_back({std::string(name), {left, 0.0f}, {left + kSpriteCell, kSpriteCell}});
            left += kSpriteCell;
        }
        sheet = std::move(made);
    }
    return sheet;
}

std::string Entry(std::string_view spriteName, int64_t amount) {
    std::string entry = "<sprite name=";
    entry += spriteName;
    entry += "> ";
    entry += TextUtility::ToShortNumberString(amount);
    return entry;
}

}  // namespace game::TokenStrip
