/*
 * Turns what the Lucky Spin screens grant into text lines by filling the three callback slots of
 * LuckySpinGrantReport for the object's lifetime.
 */
#include "app/lucky_spin_screen_report.h"

#include <string>

#include "app/fortune_quest_report.h"
#include "screens/lucky_spin/lucky_spin_grant_report.h"

namespace app {

using game::LuckySpinGrantReport;

// The slots are static and assigned, not added to, so a second instance would replace this one's
// callbacks.
LuckySpinScreenReport::LuckySpinScreenReport(std::ostream& out) : out_(out) {
    LuckySpinGrantReport::Spun = [this](const game::LuckySpinBatchResult& batch) {
        out_ << "lucky spin: " << batch.Results.size() << " spins ";
        for (size_t i = 0; i < batch.Results.size(); ++i)
            out_ << (i > 0 ? "," : "") << batch.Results[i].Slot.SlotId;
        out_ << "\n";
        out_.flush();
    };
    LuckySpinGrantReport::Claimed = [this](std::string_view kind, const std::string& id) {
        out_ << "lucky spin: claimed " << kind << " " << id << "\n";
        out_.flush();
    };
    LuckySpinGrantReport::SessionRewards = [this](const game::RewardList& rewards) {
        out_ << "lucky spin: session rewards " << FortuneQuestReport::ItemsText(rewards) << "\n";
        out_.flush();
    };
}

// The callbacks capture this, so they are emptied here; otherwise a later grant would write
// through a dead object.
LuckySpinScreenReport::~LuckySpinScreenReport() {
    LuckySpinGrantReport::Spun = {};
    LuckySpinGrantReport::Claimed = {};
    LuckySpinGrantReport::SessionRewards = {};
}

}  // namespace app
