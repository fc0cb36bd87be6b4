/*
 * Writes one stat line into a row's icon and label, either of which may be missing.
 */
#include "tooltips/ui_tooltip_stat_row.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

void UITooltipStatRow::Set(const Sprite& sprite, const std::string& line) {
    if (engine::Image* image = icon.Get()) {
        if (!sprite.empty()) image->SetSprite(sprite);
        image->gameObject()->SetActive(!image->sprite().empty());
    }
    if (engine::Text* label = text.Get()) label->SetText(line);
}

void UITooltipStatRow::OnCloned(const engine::CloneMap& clones) {
    // Without this, a copied row would write into the template's icon and text.
    icon = clones.Remap(icon);
    text = clones.Remap(text);
}

}  // namespace game
