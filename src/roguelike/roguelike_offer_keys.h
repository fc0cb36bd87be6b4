#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "equipment/stats_type.h"
#include "roguelike/roguelike_card.h"
#include "skills/framework/skill_stat_type.h"

namespace game {

class BaseAbilities;
class SkillUpgradeEntry;

// The content keys of one offer's cards: two cards with one key would upgrade the same thing.
using OfferKeySet = std::set<std::string, std::less<>>;

// "stat_DamagePunch".
std::string StatOfferKey(StatsType stat);
// "skill_7_new" for the skill of ID 7.
std::string NewSkillOfferKey(const BaseAbilities& skill);
// "skill_7_Cooldown"; with a special value "skill_7_Special_Radius".
std::string SkillUpgradeOfferKey(const SkillUpgradeEntry& entry);

// The card's key; empty for a new-skill card without its skill.
std::string OfferKey(const RoguelikeCard& card);
// Adds the card's key (none for a new-skill card without its skill).
void RegisterOfferKey(OfferKeySet& keys, const RoguelikeCard& card);
// The stats named by the set's "stat_" keys.
std::set<StatsType> OfferedStats(const OfferKeySet& keys);

}  // namespace game
