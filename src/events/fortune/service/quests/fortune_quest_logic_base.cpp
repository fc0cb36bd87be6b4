/*
 * Uses the stored callback itself as the started flag.
 */
#include "events/fortune/service/quests/fortune_quest_logic_base.h"

#include <utility>

namespace game {

void FortuneQuestLogicBase::Start(ProgressCallback onProgress) {
    // An empty callback is refused: it would subscribe yet read as stopped, so Stop would skip
    // Unsubscribe.
    if (IsStarted() || !onProgress) return;
    onProgress_ = std::move(onProgress);
    Subscribe();
}

void FortuneQuestLogicBase::Stop() {
    if (!IsStarted()) return;
    Unsubscribe();
    onProgress_ = {};
}

void FortuneQuestLogicBase::Report(int amount) const {
    if (amount >= 1 && onProgress_) onProgress_(type, amount);
}

}  // namespace game
