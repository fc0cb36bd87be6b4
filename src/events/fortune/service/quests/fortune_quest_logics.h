#pragma once

#include <memory>
#include <string_view>

#include "engine/delegate.h"
#include "events/fortune/service/quests/fortune_quest_logic_base.h"

namespace game {

// A fortune quest logic that reports, at each emission of one bus event, the amount that emission tells.
class FortuneEventQuestLogic : public FortuneQuestLogicBase {
public:
    // The amount one emission of the named event counts; below 1 nothing is reported.
    using AmountReader = int (*)(std::string_view eventName);

    // A logic dropped while started leaves no listener behind on the bus.
    ~FortuneEventQuestLogic() override { Stop(); }

    std::string_view EventName() const { return eventName_; }

protected:
    FortuneEventQuestLogic(FortuneQuestType kind, std::string_view eventName, AmountReader read)
        : FortuneQuestLogicBase(kind), eventName_(eventName), read_(read) {}

    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnEvent();

    std::string_view eventName_;
    AmountReader read_;
    // The bus keeps calling the listeners an emission began with, and a change of the running wheel met
    // during one may drop this logic: its listener checks that the logic still lives before it reads.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    engine::Action listener_;
};

// The carnival's quest logics carry the same class names; these live in a namespace of their own.
namespace fortune_quest {

// Kills of a finished run of any mode ("RunEnemiesKilled").
class KillEnemiesQuestLogic final : public FortuneEventQuestLogic {
public:
    KillEnemiesQuestLogic();
};

// Kills of a finished main-mode run ("RunEnemiesKilledMain").
class KillEnemiesMainQuestLogic final : public FortuneEventQuestLogic {
public:
    KillEnemiesMainQuestLogic();
};

// Kills of a finished challenge run ("RunEnemiesKilledChallenge").
class KillEnemiesChallengeQuestLogic final : public FortuneEventQuestLogic {
public:
    KillEnemiesChallengeQuestLogic();
};

// One per stage advance ("StageCompleted").
class CompleteStageQuestLogic final : public FortuneEventQuestLogic {
public:
    CompleteStageQuestLogic();
};

// Chests opened by one opening ("ChestOpened").
class OpenEquipmentChestQuestLogic final : public FortuneEventQuestLogic {
public:
    OpenEquipmentChestQuestLogic();
};

// One per equipment upgrade, normal or quick ("EquipmentUpgraded").
class UpgradeEquipmentQuestLogic final : public FortuneEventQuestLogic {
public:
    UpgradeEquipmentQuestLogic();
};

// One per equipment merge ("EquipmentMerged").
class MergeEquipmentQuestLogic final : public FortuneEventQuestLogic {
public:
    MergeEquipmentQuestLogic();
};

// Energy removed from the balance ("DeductEnergy").
class SpendEnergyQuestLogic final : public FortuneEventQuestLogic {
public:
    SpendEnergyQuestLogic();
};

// One per run finished without quitting ("RunCompleted").
class CompleteRunQuestLogic final : public FortuneEventQuestLogic {
public:
    CompleteRunQuestLogic();
};

// Rolls of one pet summon ("EggOpened").
class OpenEggQuestLogic final : public FortuneEventQuestLogic {
public:
    OpenEggQuestLogic();
};

}  // namespace fortune_quest
}  // namespace game
