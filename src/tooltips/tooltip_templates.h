#pragma once

namespace engine {
class GameObject;
}

namespace game {

class ConfigHolder;

// Puts the skill and growth tooltip templates (box, title, stat rows with their icons, item picture,
// owned and description labels) under holder, which must be inactive and outlive every use, and names
// them in the configuration holder.
void BuildTooltipTemplates(engine::GameObject& holder, ConfigHolder& config);

}  // namespace game
