/*
 * Binds a skill logic to its configuration, player and runtime instance, and supplies a prewarm
 * that does nothing.
 */
#include "skills/skill_base_logic.h"

#include "skills/base_abilities.h"

namespace game {

SkillBaseLogic::SkillBaseLogic(SkillType skillType) : DataWithOption<SkillType>(skillType) {}
SkillBaseLogic::~SkillBaseLogic() = default;

void SkillBaseLogic::Bind(std::shared_ptr<BaseAbilities> config, PlayerControl* player,
                          AbilityRuntimeInstance* runtime) {
    Config = std::move(config);
    Player = player;
    Runtime = runtime;
    // Runs last, so an override can already read Config, Player and Runtime.
    OnBind();
}

engine::Task<void> SkillBaseLogic::PrewarmAsync(engine::CancellationToken /*cancellation*/) {
    co_return;
}

}  // namespace game
