#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

// The challenge screens' component types: the list screen and its cards and reward icons, the detail
// popup, the in-run screen and the challenge pass cards, each with its described fields as links and
// values ("UIItemChallengeDetail" also finds its reward parts by name, as every reward cell).
void RegisterChallengeComponentTypes(engine::ComponentTypes& types);

}  // namespace game
