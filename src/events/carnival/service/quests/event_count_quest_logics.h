#pragma once

#include <string_view>

#include "events/carnival/service/quests/carnival_quest_logic_base.h"

namespace game {

// A logic that reports, at each emission of one bus event, the amount that emission tells.
class EventCountQuestLogic : public CarnivalQuestLogicBase {
public:
    // The amount one emission of the named event counts; below 1 nothing is reported.
    using AmountReader = int (*)(std::string_view eventName);

    // 1 for each emission.
    static int CountEach(std::string_view eventName);
    // The emission's payload when it is an int, else 0.
    static int EventInteger(std::string_view eventName);
    // The energy an energy deduction removed.
    static int EnergyRemoved(std::string_view eventName);

    // A logic dropped while started leaves no listener behind on the bus.
    ~EventCountQuestLogic() override { Stop(); }

    std::string_view EventName() const { return eventName_; }

protected:
    EventCountQuestLogic(CarnivalTaskType taskType, std::string_view eventName, AmountReader read)
        : CarnivalQuestLogicBase(taskType), eventName_(eventName), read_(read) {}

    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnEvent();

    std::string_view eventName_;
    AmountReader read_;
};

// Kills of a finished run ("RunEnemiesKilled").
class KillEnemiesQuestLogic final : public EventCountQuestLogic {
public:
    KillEnemiesQuestLogic();
};

// Kills of a finished campaign run ("RunEnemiesKilledMain").
class KillEnemiesMainQuestLogic final : public EventCountQuestLogic {
public:
    KillEnemiesMainQuestLogic();
};

// Kills of a finished challenge run ("RunEnemiesKilledChallenge").
class KillEnemiesChallengeQuestLogic final : public EventCountQuestLogic {
public:
    KillEnemiesChallengeQuestLogic();
};

// One per stage advance ("StageCompleted").
class ClearStageQuestLogic final : public EventCountQuestLogic {
public:
    ClearStageQuestLogic();
};

// Chests opened in one go ("ChestOpened").
class OpenChestQuestLogic final : public EventCountQuestLogic {
public:
    OpenChestQuestLogic();
};

// Energy removed ("DeductEnergy").
class SpendEnergyQuestLogic final : public EventCountQuestLogic {
public:
    SpendEnergyQuestLogic();
};

// One per equipment upgrade, normal or quick ("EquipmentUpgraded").
class UpgradeEquipmentQuestLogic final : public EventCountQuestLogic {
public:
    UpgradeEquipmentQuestLogic();
};

// One per merge ("EquipmentMerged").
class MergeEquipmentQuestLogic final : public EventCountQuestLogic {
public:
    MergeEquipmentQuestLogic();
};

// One per equip ("EquipmentEquipped").
class WearSetQuestLogic final : public EventCountQuestLogic {
public:
    WearSetQuestLogic();
};

// One per quick patrol ("QuickPatrolCompleted").
class QuickPatrolQuestLogic final : public EventCountQuestLogic {
public:
    QuickPatrolQuestLogic();
};

// One per finished run that was not quit ("RunCompleted").
class CompleteRunQuestLogic final : public EventCountQuestLogic {
public:
    CompleteRunQuestLogic();
};

// Eggs opened in one summon ("EggOpened").
class SummonPetQuestLogic final : public EventCountQuestLogic {
public:
    SummonPetQuestLogic();
};

}  // namespace game
