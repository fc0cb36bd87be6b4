/*
 * Fills two static hooks, one for claims and one for the quest screen's jumps to another layer,
 * and writes a flushed line for each call. Construction takes both hooks over and destruction
 * empties them, so one object at a time can listen.
 */
#include "app/fortune_quest_screen_report.h"

#include <string>
#include <string_view>

#include "events/fortune/fortune_quest_type_name.h"
#include "screens/fortune/fortune_claim_report.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_type_name.h"

namespace app {

FortuneQuestScreenReport::FortuneQuestScreenReport(std::ostream& out) : out_(out) {
    game::FortuneClaimReport::Claimed = [this](std::string_view kind, const std::string& id) {
        out_ << "fortune: claimed " << kind << " " << id << "\n";
        out_.flush();
    };
    game::LayerManager::OnFortuneQuestTargetOpened = [this](game::FortuneQuestType kind,
                                                            game::LayerType destination) {
        out_ << "fortune: go " << game::FortuneQuestTypeName(kind) << " to "
             << game::LayerTypeName(destination) << "\n";
        out_.flush();
    };
}

FortuneQuestScreenReport::~FortuneQuestScreenReport() {
    // The lambdas capture this object, so they must be gone before it is; the stream must outlive
    // it too.
    game::FortuneClaimReport::Claimed = {};
    game::LayerManager::OnFortuneQuestTargetOpened = {};
}

}  // namespace app
