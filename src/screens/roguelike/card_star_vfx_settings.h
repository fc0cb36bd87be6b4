#pragma once

#include <optional>

#include "core/rarity_type.h"

namespace engine {
class Transform;
}

namespace game {

// How a card's star effect looks for one rarity.
struct CardStarVfxRaritySettings {
    // Opacity of the blurred circle glow, 0..255.
    int circleBlurAlpha = 50;
    // Whether the star sparkles show.
    bool enableFxStar = false;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("circleBlurAlpha", self.circleBlurAlpha);
        v.Member("enableFxStar", self.enableFxStar);
    }
};

// The star effect's look per card rarity; a rarity not listed (Mythic included) looks common.
struct CardStarVfxSettings {
    std::optional<CardStarVfxRaritySettings> common = CardStarVfxRaritySettings{50, false};
    std::optional<CardStarVfxRaritySettings> unCommon = CardStarVfxRaritySettings{100, false};
    std::optional<CardStarVfxRaritySettings> rare = CardStarVfxRaritySettings{150, false};
    std::optional<CardStarVfxRaritySettings> epic = CardStarVfxRaritySettings{200, false};
    std::optional<CardStarVfxRaritySettings> legendary = CardStarVfxRaritySettings{255, true};

    // Sets the effect under root (root included, hidden objects too) to the rarity's look: the sparkles
    // ("Fx_Star") stopped and shown only when enabled, the glow's emitter ("Fx_Circle_Blur") at the
    // rarity's opacity. Nothing without a root or without the rarity's entry.
    void Apply(engine::Transform* root, RarityType rarity) const;
    // The entry of the rarity; common for a rarity not listed.
    const std::optional<CardStarVfxRaritySettings>& ForRarity(RarityType rarity) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("common", self.common);
        v.Member("unCommon", self.unCommon);
        v.Member("rare", self.rare);
        v.Member("epic", self.epic);
        v.Member("legendary", self.legendary);
    }
};

}  // namespace game
