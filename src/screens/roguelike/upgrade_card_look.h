#pragma once

#include <string>

#include "config/sprite.h"
#include "core/rarity_type.h"

namespace engine {
class Component;
class GameObject;
class Image;
class Text;
class UIParticle;
}  // namespace engine

namespace game {

class StatUpgradeDatabaseSO;

// What the level-up card views share of their look: the rarity backgrounds, the star effect's stop and
// restart, and the optional images, texts and containers. Main thread only.

// The sprites the two background images of a card had when the card was made: what they fall back to when
// the database has no sprite for a rarity.
struct UpgradeCardBackgrounds {
    Sprite defaultBackgroundSprite;
    Sprite defaultRarityBackgroundSprite;

    void RememberDefaults(const engine::Image* background, const engine::Image* rarityBackground);
    // The database's background and rarity label of the rarity.
    void ApplyRarity(engine::Image* background, engine::Image* rarityBackground,
                     const StatUpgradeDatabaseSO* database, RarityType rarity) const;
    // The new-skill background (when set) and the legendary rarity label.
    void ApplyUnlockSkill(engine::Image* background, engine::Image* rarityBackground,
                          const StatUpgradeDatabaseSO* database, const Sprite& unlockSkillBackground) const;
};

// Whether the effect is the card's own object or lies inside it.
bool IsCardStarVfxInsideCard(const engine::UIParticle& effect, const engine::Component& card);
// Every emitter of the effect stops and loses its particles, and the effect hides.
void StopAndHideCardStarVfx(engine::UIParticle& effect);
// The effect collects its emitters again; each stops and clears, and the visible ones play anew.
void RestartCardStarVfx(engine::UIParticle& effect);

// The sprite, shown only when set.
void ShowCardImage(engine::Image* image, const Sprite& sprite);
void SetCardText(engine::Text* text, std::string value);
void ShowCardObject(engine::GameObject* object, bool shown);
void ShowCardObject(engine::Component* component, bool shown);

}  // namespace game
