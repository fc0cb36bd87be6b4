/*
 * Prints a line for each lucky spin quest that becomes claimed, by comparing the saved quest list
 * with the set remembered from before. Update takes the starting set when the session changes, and
 * the data-changed event reports what was added since. Both read the save through ReadClaimed.
 */
#include "app/lucky_spin_quest_claim_report.h"

#include <memory>
#include <utility>

#include "core/game_event_bus.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_service.h"

namespace app {

LuckySpinQuestClaimReport::LuckySpinQuestClaimReport(std::ostream& out) : out_(out) {
    game::GameEventBus::OnLuckySpinDataChanged +=
        engine::Action::Bind<&LuckySpinQuestClaimReport::OnDataChanged>(this);
}

LuckySpinQuestClaimReport::~LuckySpinQuestClaimReport() {
    game::GameEventBus::OnLuckySpinDataChanged -=
        engine::Action::Bind<&LuckySpinQuestClaimReport::OnDataChanged>(this);
}

// Returns false, leaving both outputs untouched, while there is no service or save data.
bool LuckySpinQuestClaimReport::ReadClaimed(std::string& sessionId, std::set<std::string>& claimed) {
    const std::shared_ptr<game::LuckySpinService>& service = game::LuckySpinRuntime::Service();
    const game::LuckySpinSaveData* data = service ? service->SaveData() : nullptr;
    if (data == nullptr) return false;
    sessionId = data->CurrentSessionId.value_or("");
    claimed.clear();
    for (const auto& entry : *data->CurrentSessionData->QuestProgressList)
        if (entry && entry->IsClaimed) claimed.insert(entry->QuestId.value_or(""));
    return true;
}

void LuckySpinQuestClaimReport::Update() {
    std::string sessionId;
    std::set<std::string> claimed;
    // Within a known session the set is left alone, so a new claim is still there for
    // OnDataChanged to tell.
    if (!ReadClaimed(sessionId, claimed) || sessionId == sessionId_) return;
    sessionId_ = std::move(sessionId);
    claimed_ = std::move(claimed);
}

void LuckySpinQuestClaimReport::OnDataChanged() {
    std::string sessionId;
    std::set<std::string> claimed;
    if (!ReadClaimed(sessionId, claimed)) return;
    // With {a} remembered and {a, b} read, only b is told. Under another session id the claims are
    // taken over silently.
    if (sessionId == sessionId_) {
        for (const std::string& questId : claimed)
            if (!claimed_.contains(questId)) out_ << "lucky spin: claimed quest " << questId << "\n";
        out_.flush();
    }
    sessionId_ = std::move(sessionId);
    claimed_ = std::move(claimed);
}

}  // namespace app
