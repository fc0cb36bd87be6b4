#pragma once

#include "core/factory_generic.h"
#include "events/fortune/service/quests/fortune_quest_logics.h"

namespace game {

// Every fortune quest kind but None has a logic.
template <>
struct ProductList<FortuneQuestLogicBase>
    : Products<FortuneQuestLogicBase, fortune_quest::KillEnemiesQuestLogic,
               fortune_quest::CompleteStageQuestLogic, fortune_quest::OpenEquipmentChestQuestLogic,
               fortune_quest::UpgradeEquipmentQuestLogic, fortune_quest::MergeEquipmentQuestLogic,
               fortune_quest::SpendEnergyQuestLogic, fortune_quest::CompleteRunQuestLogic,
               fortune_quest::OpenEggQuestLogic, fortune_quest::KillEnemiesMainQuestLogic,
               fortune_quest::KillEnemiesChallengeQuestLogic> {};

// A new logic of the kind's class (null for None).
using FortuneQuestFactory = FactoryGeneric<FortuneQuestType, FortuneQuestLogicBase>;

}  // namespace game
