#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/fortune_type.h"
#include "core/reward_item.h"
#include "events/fortune/fortune_quest_type.h"

namespace game {

struct FortuneQuestConfig {
    // A quest without an id is never counted nor shown.
    std::string QuestId = {};
    FortuneQuestType QuestType = FortuneQuestType::None;
    int32_t TargetAmount = 1;
    // The row's text, or a localisation key beginning "ls_quest_".
    std::string Description = {};
    RewardList Rewards = {};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("QuestId", self.QuestId);
        v.Member("QuestType", self.QuestType);
        v.Member("TargetAmount", self.TargetAmount);
        v.Member("Description", self.Description);
        v.Member("Rewards", self.Rewards);
    }
};

// The quests of one wheel in their authored order. Read-only at run time.
class FortuneQuestSO {
public:
    virtual ~FortuneQuestSO() = default;

    virtual FortuneType Type() const = 0;

    std::vector<std::optional<FortuneQuestConfig>> Records = {};

    // The first quest of that id (ordinal); null when none matches.
    const FortuneQuestConfig* GetQuest(const std::string& questId) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Records", self.Records);
    }
};

class EquipmentFortuneQuestSO : public FortuneQuestSO {
public:
    FortuneType Type() const override { return FortuneType::Equipment; }
};

class PetFortuneQuestSO : public FortuneQuestSO {
public:
    FortuneType Type() const override { return FortuneType::Pet; }
};

}  // namespace game
