/*
 * Gives upgrade cards their pictures and texts and drives their star effect. A card's two
 * background images are saved as defaults, and later calls pick a database or new-skill sprite and
 * go back to those defaults when it is empty. RememberDefaults therefore has to run before the
 * first Apply call on the same images. The free functions hold no state, and those that take
 * pointers to images, texts or objects do nothing on null.
 */
#include "screens/roguelike/upgrade_card_look.h"

#include <utility>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle.h"
#include "roguelike/stat_upgrade_database_so.h"

namespace game {
namespace {

void SetCardSprite(engine::Image* image, const Sprite& sprite, const Sprite& fallback) {
    // The fallback is set even when it is empty too, so an image that began without a sprite loses
    // the one of an earlier rarity.
    if (image != nullptr) image->SetSprite(!sprite.empty() ? sprite : fallback);
}

}  // namespace

void UpgradeCardBackgrounds::RememberDefaults(const engine::Image* background,
                                              const engine::Image* rarityBackground) {
    // Called after a rarity was applied, this would record that rarity's sprite as the default.
    defaultBackgroundSprite = background != nullptr ? background->sprite() : Sprite();
    defaultRarityBackgroundSprite = rarityBackground != nullptr ? rarityBackground->sprite() : Sprite();
}

void UpgradeCardBackgrounds::ApplyRarity(engine::Image* background, engine::Image* rarityBackground,
                                         const StatUpgradeDatabaseSO* database, RarityType rarity) const {
    SetCardSprite(background, database != nullptr ? database->GetBackground(rarity) : Sprite(),
                  defaultBackgroundSprite);
    SetCardSprite(rarityBackground,
                  database != nullptr ? database->GetRarityLabelBackground(rarity) : Sprite(),
                  defaultRarityBackgroundSprite);
}

void UpgradeCardBackgrounds::ApplyUnlockSkill(engine::Image* background, engine::Image* rarityBackground,
                                              const StatUpgradeDatabaseSO* database,
                                              const Sprite& unlockSkillBackground) const {
    SetCardSprite(background, unlockSkillBackground, defaultBackgroundSprite);
    SetCardSprite(rarityBackground,
                  database != nullptr ? database->GetRarityLabelBackground(RarityType::Legendary) : Sprite(),
                  defaultRarityBackgroundSprite);
}

bool IsCardStarVfxInsideCard(const engine::UIParticle& effect, const engine::Component& card) {
    return effect.transform()->IsChildOf(card.transform());
}

void StopAndHideCardStarVfx(engine::UIParticle& effect) {
    // Collecting the emitters before the stop lets the stop reach ones added since the last
    // collection.
    effect.RefreshParticles();
    effect.StopAndClearParticles(engine::ParticleChildren::Include);
    effect.gameObject()->SetActive(false);
}

void RestartCardStarVfx(engine::UIParticle& effect) {
    effect.RefreshParticles();
    effect.StopAndClearParticles(engine::ParticleChildren::Include);
    // The object is not activated here, so a caller that hid the effect has to show it first.
    effect.PlayParticles();
}

void ShowCardImage(engine::Image* image, const Sprite& sprite) {
    if (image == nullptr) return;
    // An empty sprite leaves the old one on the hidden image; a new one is set before the image
    // shows, so the old picture does not flash up.
    if (!sprite.empty()) image->SetSprite(sprite);
    image->gameObject()->SetActive(!sprite.empty());
}

void SetCardText(engine::Text* text, std::string value) {
    if (text != nullptr) text->SetText(std::move(value));
}

void ShowCardObject(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void ShowCardObject(engine::Component* component, bool shown) {
    if (component != nullptr) component->gameObject()->SetActive(shown);
}

}  // namespace game
