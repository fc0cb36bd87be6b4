#pragma once

#include "core/rarity_type.h"
#include "events/carnival/service/quests/carnival_quest_logic_base.h"

namespace game {

struct PlayerData;

// A logic that measures the player's equipment as it stands and reports it as absolute progress: at each
// Sync, and after every chest opening, equip, merge and upgrade.
class EquipmentStateQuestLogicBase : public CarnivalQuestLogicBase {
public:
    // A logic dropped while started leaves no listener behind on the bus.
    ~EquipmentStateQuestLogicBase() override { Stop(); }

    // Owned items of at least that rarity (a missing list counts 0).
    static int CountOwnedAtLeast(const PlayerData& playerData, RarityType minRarity);

    // Reports the loaded record's state; nothing without one.
    void Sync() override;

protected:
    using CarnivalQuestLogicBase::CarnivalQuestLogicBase;

    void Subscribe() override;
    void Unsubscribe() override;

    // By default the measure at level 0.
    virtual void ReportState(const PlayerData& playerData);
    virtual int Measure(const PlayerData& playerData) const = 0;

private:
    void OnEquipmentChanged();
};

// Owned items of Rare or better.
class CollectRareEquipmentQuestLogic final : public EquipmentStateQuestLogicBase {
public:
    CollectRareEquipmentQuestLogic() : EquipmentStateQuestLogicBase(CarnivalTaskType::CollectRareEquipment) {}

protected:
    int Measure(const PlayerData& playerData) const override;
};

// Owned items of Epic or better.
class CollectEpicEquipmentQuestLogic final : public EquipmentStateQuestLogicBase {
public:
    CollectEpicEquipmentQuestLogic() : EquipmentStateQuestLogicBase(CarnivalTaskType::CollectEpicEquipment) {}

protected:
    int Measure(const PlayerData& playerData) const override;
};

// The sum of the equipped slots' levels.
class SlotTotalLevelQuestLogic final : public EquipmentStateQuestLogicBase {
public:
    SlotTotalLevelQuestLogic() : EquipmentStateQuestLogicBase(CarnivalTaskType::SlotTotalLevel) {}

protected:
    int Measure(const PlayerData& playerData) const override;
};

// The active set effects of what the player wears.
class ActivateSetQuestLogic final : public EquipmentStateQuestLogicBase {
public:
    ActivateSetQuestLogic() : EquipmentStateQuestLogicBase(CarnivalTaskType::ActivateSet) {}

protected:
    int Measure(const PlayerData& playerData) const override;
};

// For each distinct level of the configuration's SlotsAtLevel tasks, the equipped slots at that level or
// above, reported to the tasks of that level only.
class SlotsAtLevelQuestLogic final : public EquipmentStateQuestLogicBase {
public:
    SlotsAtLevelQuestLogic() : EquipmentStateQuestLogicBase(CarnivalTaskType::SlotsAtLevel) {}

protected:
    void ReportState(const PlayerData& playerData) override;
    int Measure(const PlayerData& /*playerData*/) const override { return 0; }
};

}  // namespace game
