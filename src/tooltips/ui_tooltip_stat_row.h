#pragma once

#include <string>

#include "config/sprite.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One row of the skill tooltip: an optional icon and a text.
class UITooltipStatRow : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text;

    // A given sprite replaces the icon's; an empty one keeps what the row shows. The icon shows only
    // while it has a sprite.
    void Set(const Sprite& sprite, const std::string& line);

    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
