#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "frontend/icon_art.h"
#include "frontend/icon_set.h"

namespace frontend::testing {

// Two icons on a 64-unit canvas: "block" fills it, "dot" is its middle half.
inline IconSet TestIconSet() {
    return IconSet::Parse(nlohmann::json::parse(R"({
        "width": 64, "height": 64,
        "icons": {
            "block": {"body": "<path fill=\"currentColor\" d=\"M0 0h64v64H0z\"/>"},
            "dot": {"body": "<path fill=\"currentColor\" d=\"M16 16h32v32H16z\"/>"}
        },
        "aliases": {"square": {"parent": "block"}}
    })"),
                          "test icons");
}

// The test size classes ("hero" 2 units tall, "enemy" 1.5, "boss" 4, "projectile" 0.5, "drop" 1, "ui")
// and a black outline, with the sprites given (the inside of "sprites": {...}).
inline IconArt TestIconArt(const std::string& sprites) {
    return IconArt::Parse(nlohmann::json::parse(R"({
        "sizeClasses": {
            "hero": {"pixels": 32, "worldHeight": 2.0}, "enemy": {"pixels": 32, "worldHeight": 1.5},
            "boss": {"pixels": 48, "worldHeight": 4.0}, "projectile": {"pixels": 16, "worldHeight": 0.5},
            "drop": {"pixels": 16, "worldHeight": 1.0}, "ui": {"pixels": 32, "worldHeight": 1.0}
        },
        "outline": "#000000", "placeholder": "#808080",
        "sprites": {)" + sprites + "}}"),
                          "test art");
}

}  // namespace frontend::testing
