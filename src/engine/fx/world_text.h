#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

// How a world label's lines sit about its pivot.
enum class WorldTextAlignment { Left = 0, Center = 1, Right = 2 };

// A short text drawn in the world at its object's transform (floating numbers, words over enemies): laid out
// in the object's local XY plane about its pivot, fontSize world units per line at scale 1, tinted by its
// colour (the alpha fades it), optionally led by an inline icon sprite. State only: a renderer reads it.
// Drawn only while enabled on an active object. Setting a text no longer than one set before allocates
// nothing. Main thread only.
class WorldText final : public Behaviour {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string_view text) { text_.assign(text); }
    // RGBA, each in [0, 1]; default opaque white.
    Vector4 color() const { return color_; }
    void SetColor(Vector4 color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    // Height of a line in local units; values that are not positive are refused.
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size > 0 ? size : fontSize_; }
    WorldTextAlignment alignment() const { return alignment_; }
    void SetAlignment(WorldTextAlignment alignment) { alignment_ = alignment; }
    // The point of the text's box at the object's position, as fractions of the box ((0.5, 0.5): centred).
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    // The inline icon drawn before the text, and whether it shows.
    const std::string& iconSprite() const { return iconSprite_; }
    void SetIconSprite(std::string_view sprite) { iconSprite_.assign(sprite); }
    bool iconVisible() const { return iconVisible_; }
    void SetIconVisible(bool visible) { iconVisible_ = visible; }
    // Enabled on an active object, with text or a visible icon, not fully transparent.
    bool IsDrawn() const;

    // The world texts enabled on active objects, in the order they were enabled (a renderer's list).
    static const std::vector<const WorldText*>& live();
    void OnEnable() override;
    void OnDisable() override;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("text", self.text_);
        v.Member("color", self.color_);
        v.Member("fontSize", self.fontSize_);
        v.Member("alignment", self.alignment_);
        v.Member("pivot", self.pivot_);
        v.Member("iconSprite", self.iconSprite_);
        v.Member("iconVisible", self.iconVisible_);
    }

private:
    std::string text_;
    Vector4 color_{1.0f};
    float fontSize_ = 1.0f;
    WorldTextAlignment alignment_ = WorldTextAlignment::Center;
    Vector2 pivot_{0.5f, 0.5f};
    std::string iconSprite_;
    bool iconVisible_ = false;
};

}  // namespace engine
