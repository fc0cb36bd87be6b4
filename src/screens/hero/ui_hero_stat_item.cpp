#include "screens/hero/ui_hero_stat_item.h"

#include "ui/widgets/compact_number_formatter.h"

namespace game {

std::string UIHeroStatItem::FormatValue(float value, const std::string& suffix, float displayMultiplier) {
    return CompactNumberFormatter::Format(value * displayMultiplier, 2) + suffix;
}

void UIHeroStatItem::Setup(float value, const Sprite& icon, const std::string& suffix,
                           float displayMultiplier) {
    if (valueText) valueText->SetText(FormatValue(value, suffix, displayMultiplier));
    if (iconImage) {
        iconImage->SetSprite(icon);
        iconImage->SetEnabled(!icon.empty());
    }
}

void UIHeroStatItem::OnCloned(const engine::CloneMap& clones) {
    valueText.Remap(clones);
    iconImage.Remap(clones);
}

}  // namespace game
