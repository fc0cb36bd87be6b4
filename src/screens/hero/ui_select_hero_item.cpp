/*
 * Fills a roster card from a hero's config and passes taps on as the hero's id. Setup stores the
 * id and callback that OnPressed later uses, and the button is listened to only between OnEnable
 * and OnDisable. Of the three backgrounds, Setup turns on exactly one: selected, owned but not
 * selected, or locked.
 */
#include "screens/hero/ui_select_hero_item.h"

#include <utility>

#include "config/hero_config.h"
#include "core/text/text_utility.h"

namespace game {

void UISelectHeroItem::Setup(const HeroConfig& hero, bool owned, bool selected,
                             std::function<void(int)> onTap) {
    heroId_ = hero.HeroID();
    owned_ = owned;
    // A hero that is not owned is never kept as selected, so selected = true with owned = false
    // shows just the locked background.
    selected_ = selected && owned;
    onTap_ = std::move(onTap);
    if (nameText) nameText->SetText(TextUtility::GetI2(hero.HeroName()));
    if (iconImage) iconImage->SetSprite(owned ? hero.UnlockedHeroIcon() : hero.LockedHeroIcon());
    if (selectedMark) selectedMark->SetActive(selected_);
    if (selectedBackground) selectedBackground->SetActive(selected_);
    if (ownedBackground) ownedBackground->SetActive(owned && !selected_);
    if (lockedBackground) lockedBackground->SetActive(!owned);
}

void UISelectHeroItem::OnPressed() {
    if (heroId_ && onTap_) onTap_(*heroId_);
}

void UISelectHeroItem::OnEnable() {
    if (button) button->onClick().AddListener(engine::Action::Bind<&UISelectHeroItem::OnPressed>(this));
}

void UISelectHeroItem::OnDisable() {
    if (button) button->onClick().RemoveListener(engine::Action::Bind<&UISelectHeroItem::OnPressed>(this));
}

void UISelectHeroItem::OnCloned(const engine::CloneMap& clones) {
    nameText.Remap(clones);
    iconImage.Remap(clones);
    selectedMark.Remap(clones);
    selectedBackground.Remap(clones);
    ownedBackground.Remap(clones);
    lockedBackground.Remap(clones);
    button.Remap(clones);
}

}  // namespace game
