/*
 * Prints a line for each call of two static hooks of the fortune service, flushing each line at
 * once. The hooks hold this object's address, so the destructor empties them. Each assignment
 * replaces the hook's former target, so only one such object should live at a time.
 */
#include "app/fortune_quest_report.h"

#include <fmt/format.h>

#include "app/equipment_options.h"
#include "events/fortune/service/fortune_service.h"

namespace app {

using Service = game::FortuneService;

FortuneQuestReport::FortuneQuestReport(std::ostream& out) : out_(out) {
    Service::OnQuestProgressed = [this](const std::string& questId, int32_t progress, int32_t target) {
        out_ << fmt::format("fortune: quest {} {}/{}\n", questId, progress, target);
        out_.flush();
    };
    Service::OnPendingRewardsGranted = [this](const game::RewardList& rewards) {
        out_ << "fortune: pending " << ItemsText(rewards) << " granted\n";
        out_.flush();
    };
}

FortuneQuestReport::~FortuneQuestReport() {
    Service::OnQuestProgressed = {};
    Service::OnPendingRewardsGranted = {};
}

std::string FortuneQuestReport::ItemsText(const game::RewardList& rewards) {
    std::string text;
    for (const game::RewardItemPtr& reward : rewards) {
        if (!reward) continue;
        // Tests the text, not the index: a null first entry then leaves no leading comma. An empty
        // or all-null list gives an empty string.
        if (!text.empty()) text += ", ";
        text += GiveRewardTypeName(reward->RewardType);
        if (reward->ItemId != 0) text += fmt::format(" {}", reward->ItemId);
        text += fmt::format(" x{}", reward->Quantity);
    }
    return text;
}

}  // namespace app
