/*
 * Fills one row of the mastery ladder, skipping parts whose link is unset; Setup passes the effect
 * text through UpperCaseOutsideTags before showing it.
 */
#include "screens/hero/ui_hero_mastery_item.h"

#include <string>

namespace game {

std::string UIHeroMasteryItem::UpperCaseOutsideTags(std::string_view text) {
    std::string upper;
    upper.reserve(text.size());
    bool inTag = false;
    for (const char c : text) {
        // The tag opens before the letter test and closes after it, so "<b>max</b>" becomes
        // "<b>MAX</b>". An unclosed '<' leaves the rest unchanged, and so do bytes outside a to z,
        // including multi-byte UTF-8.
        if (c == '<') inTag = true;
        upper.push_back(!inTag && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        if (c == '>') inTag = false;
    }
    return upper;
}

void UIHeroMasteryItem::Setup(int level, const std::string& effect, const Sprite& icon, bool upgraded) {
    upgraded_ = upgraded;
    if (levelText) levelText->SetText(std::to_string(level));
    if (effectText) effectText->SetText(UpperCaseOutsideTags(effect));
    if (iconImage) {
        iconImage->SetSprite(icon);
        iconImage->gameObject()->SetActive(!icon.empty());
    }
    if (unlockedGroup) unlockedGroup->SetActive(upgraded);
    if (upgradedOverlay) upgradedOverlay->SetActive(upgraded);
    if (lockedGroup) lockedGroup->SetActive(!upgraded);
}

void UIHeroMasteryItem::OnCloned(const engine::CloneMap& clones) {
    levelText.Remap(clones);
    effectText.Remap(clones);
    iconImage.Remap(clones);
    unlockedGroup.Remap(clones);
    upgradedOverlay.Remap(clones);
    lockedGroup.Remap(clones);
}

}  // namespace game
