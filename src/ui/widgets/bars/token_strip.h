#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Text;
struct TextSpriteAsset;
}  // namespace engine

namespace game::TokenStrip {

// The one-line strip of token balances the live events hang from the top of their screens: the full top
// edge 20 units in from each side, 70 high, 20 under the notch; a right-aligned white label of size 44 in
// the screen's font, with inline token sprites. Main thread only.

constexpr float kHeight = 70.0f;
constexpr float kSideInset = 20.0f;
constexpr float kTopGap = 20.0f;
constexpr float kFontSize = 44.0f;

// The unsafe band above the safe area, in the layout units of the canvas over the object; 0 without a
// scaled root canvas.
float NotchInset(const engine::GameObject& object);
// Gives the strip object (already under its screen) its rectangle and placement.
void LayOut(engine::GameObject& strip);
// The strip's label on its own object, in the font of the first text under its parent (inactive ones
// included) or the default font.
engine::Text* AddLabel(engine::GameObject& strip);
// The sheet of a configured sprite texture, one 64-pixel cell per name side by side in the given order;
// made once per texture, so every label shares it.
std::shared_ptr<const engine::TextSpriteAsset> SpriteSheet(const std::string& texture,
                                                           std::span<const std::string_view> spriteNames);
// "<sprite name=NAME> " and the amount in short-number form.
std::string Entry(std::string_view spriteName, int64_t amount);
// Entries are joined by three spaces.
constexpr std::string_view kSeparator = "   ";

}  // namespace game::TokenStrip
