#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/fortune/fortune_quest_so.h"
#include "events/fortune/service/fortune_service_fixture.h"

namespace game::testing {

inline FortuneQuestConfig FortuneTestQuest(const std::string& id, FortuneQuestType kind, int32_t target,
                                           RewardList rewards = {}) {
    return FortuneQuestConfig{.QuestId = id, .QuestType = kind, .TargetAmount = target, .Rewards = rewards};
}

// The service fixture with quest lists on both wheels (the equipment one set by each test) and both wheels
// open, the equipment session begun at day D.
class FortuneQuestTest : public FortuneServiceTest {
protected:
    FortuneQuestTest() {
        config->EquipmentFortuneQuest = equipmentQuests;
        config->PetFortuneQuest = std::make_shared<PetFortuneQuestSO>();
        config->PetFortuneQuest->Records = {FortuneTestQuest("pet_kills", FortuneQuestType::KillEnemies, 5)};
    }
    ~FortuneQuestTest() override {
        FortuneService::OnQuestProgressed = {};
        FortuneService::OnPendingRewardsGranted = {};
    }

    void SetQuests(std::vector<FortuneQuestConfig> quests) {
        equipmentQuests->Records.assign(quests.begin(), quests.end());
    }
    // Both wheels open, the equipment session begun at `now` and the service started.
    void StartEquipment() {
        BeginBoth(now);
        Service().Start();
        events.clear();
        saves = 0;
    }
    int32_t Progress(const std::string& questId) {
        return Service().GetQuestProgress(FortuneType::Equipment, equipmentQuests->GetQuest(questId));
    }

    std::shared_ptr<EquipmentFortuneQuestSO> equipmentQuests = std::make_shared<EquipmentFortuneQuestSO>();
};

}  // namespace game::testing
