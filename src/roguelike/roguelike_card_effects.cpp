/*
 * Carries out a picked card: the change goes to the hero's stats, his skill list or a running
 * skill, and is reported to the tracker afterwards. Upgrade levels are read back after the change,
 * so the report carries the new level. The three paths end in one tracking function, which adds
 * the play id of the current run.
 */
#include "roguelike/roguelike_card_effects.h"

#include <algorithm>
#include <optional>

#include "core/game_event_bus.h"
#include "equipment/stats_type.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "roguelike/skill_upgrade_card_data.h"
#include "roguelike/stat_upgrade_infor.h"
#include "run/gameplay_manager.h"
#include "services/user_behavior_tracker.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/ui_ability_hud_controller.h"

namespace game {

void ApplyHeroStatUpgrade(CombatStats& stats, const StatUpgradeInfor& upgrade) {
    stats.ApplyStatUpgrade(&upgrade);
    TrackRoguelikeItemUpgrade(std::string(StatsTypeName(upgrade.StatsType)),
                              stats.GetStatUpgradeLevel(upgrade.StatsType));
}

void AttachRoguelikeSkill(PlayerControl& player, CombatStats& stats,
                          const std::shared_ptr<BaseAbilities>& skill, const std::string& skillName) {
    CombatStats::SkillList& skills = stats.SkillAttached();
    // Pointers are compared, so the same skill object isn't listed twice; the registration, event
    // and tracking below run in either case.
    if (std::ranges::find(skills, skill) == skills.end()) skills.push_back(skill);
    skill->Register(player.gameObject());
    player.MarkSkillSelectedThroughRoguelike(skill.get());
    GameEventManager::OnCombatStats_SkillAttachedChanged.Invoke();
    if (UIAbilityHUDController* bar = UIAbilityHUDController::FirstActive()) bar->OnReceiveSkill(skill);
    TrackRoguelikeItemUpgrade(skillName, 1);
}

void ApplySkillUpgradeCard(const SkillUpgradeCardData& card) {
    AbilityRuntimeInstance* runtime = card.RuntimeInstance();
    if (runtime == nullptr) return;
    // The returned key both names the tracked item and looks up its level, so the two match.
    const std::string key = runtime->ApplyUpgrade(card.UpgradeConfig().UpgradeInfo());
    std::string itemName = card.SkillName();
    itemName += '_';
    itemName += key;
    TrackRoguelikeItemUpgrade(itemName, runtime->GetUpgradeLevel(key));
}

void TrackRoguelikeItemUpgrade(const std::string& itemName, int itemLevel) {
    // Stays empty without a manager; the event is sent all the same.
    std::optional<std::string> playId;
    if (const engine::Ref<GameplayManager>& manager = GameplayManager::Instance())
        playId = manager->ActivePlayId();
    UserBehaviorTracker::SendItemUpgradeTracking(itemName, itemLevel, std::nullopt, playId);
}

}  // namespace game
