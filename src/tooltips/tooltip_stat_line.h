#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "config/sprite.h"

namespace game {

// What a skill tooltip row shows; chooses the row's icon.
enum class TooltipStatType : int32_t { None = 0, Damage = 1, Cooldown = 2, Count = 3 };

// One row of a skill tooltip.
struct TooltipStatLine {
    TooltipStatLine(TooltipStatType type, std::string text) : Type(type), Text(std::move(text)) {}

    TooltipStatType Type = TooltipStatType::None;
    std::string Text;
};

// The icon of a row type; configuration.
struct TooltipStatIcon {
    TooltipStatType Type = TooltipStatType::None;
    Sprite Icon;
};

}  // namespace game
