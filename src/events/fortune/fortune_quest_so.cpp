/*
 * Finds a quest by scanning in authored order, so among duplicate ids the first one wins.
 */
#include "events/fortune/fortune_quest_so.h"

namespace game {

const FortuneQuestConfig* FortuneQuestSO::GetQuest(const std::string& questId) const {
    for (const std::optional<FortuneQuestConfig>& quest : Records)
        if (quest && quest->QuestId == questId) return &*quest;
    return nullptr;
}

}  // namespace game
