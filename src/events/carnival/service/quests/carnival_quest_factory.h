#pragma once

#include "core/factory_generic.h"
#include "events/carnival/service/quests/equipment_state_quest_logics.h"
#include "events/carnival/service/quests/event_count_quest_logics.h"

namespace game {

// Every carnival task type with a logic. LoginDays is counted by the service; SpendGems, UpgradeHeroStat and
// UpgradePet are reported directly through CarnivalRuntime::Report.
template <>
struct ProductList<CarnivalQuestLogicBase>
    : Products<CarnivalQuestLogicBase, KillEnemiesQuestLogic, KillEnemiesMainQuestLogic,
               KillEnemiesChallengeQuestLogic, ClearStageQuestLogic, OpenChestQuestLogic,
               SpendEnergyQuestLogic, UpgradeEquipmentQuestLogic, MergeEquipmentQuestLogic, WearSetQuestLogic,
               QuickPatrolQuestLogic, CompleteRunQuestLogic, SummonPetQuestLogic,
               CollectRareEquipmentQuestLogic, CollectEpicEquipmentQuestLogic, SlotTotalLevelQuestLogic,
               ActivateSetQuestLogic, SlotsAtLevelQuestLogic> {};

// A new logic of the type's class (null for a type without one).
using CarnivalQuestFactory = FactoryGeneric<CarnivalTaskType, CarnivalQuestLogicBase>;

}  // namespace game
