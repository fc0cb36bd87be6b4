#pragma once

#include <memory>
#include <string>

namespace game {

class BaseAbilities;
class CombatStats;
class PlayerControl;
class SkillUpgradeCardData;
struct StatUpgradeInfor;

// What an applied level-up card does to the hero, shared by the offer popup and the card views that apply
// their own card. Each tracks the upgrade as "item_upgrades" with the run's play id. Main thread only.

// The upgrade goes to the run's statistics; tracked under the stat's name at its new upgrade level.
void ApplyHeroStatUpgrade(CombatStats& stats, const StatUpgradeInfor& upgrade);
// The skill joins the hero's skills (once), registers on the hero, is marked as picked from the cards, is
// announced and goes to the first ability bar; tracked under skillName at level 1.
void AttachRoguelikeSkill(PlayerControl& player, CombatStats& stats,
                          const std::shared_ptr<BaseAbilities>& skill, const std::string& skillName);
// The upgrade goes to the running skill; tracked as the skill's name, "_" and the upgrade's level key at that
// key's new level. Nothing once the skill has stopped running.
void ApplySkillUpgradeCard(const SkillUpgradeCardData& card);
// One "item_upgrades" event, with the play id of the run when one exists.
void TrackRoguelikeItemUpgrade(const std::string& itemName, int itemLevel);

}  // namespace game
