/*
 * Gates the derived subscriptions behind one started flag and publishes progress on the event bus,
 * either as an amount to add or as a measured value for a level.
 */
#include "events/carnival/service/quests/carnival_quest_logic_base.h"

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/event_payloads.h"

namespace game {

void CarnivalQuestLogicBase::Start() {
    if (started_) return;
    started_ = true;
    Subscribe();
}

void CarnivalQuestLogicBase::Stop() {
    if (!started_) return;
    // Unsubscribe is virtual, so Stop has to run while the derived object still exists: the
    // derived destructors call it, since a base destructor could no longer reach the override.
    Unsubscribe();
    started_ = false;
}

void CarnivalQuestLogicBase::Report(int amount) const {
    if (amount < 1) return;
    EventManager::EmitData(
        EventName::CarnivalQuestProgress,
        CarnivalQuestProgressEvent{.Type = type, .Amount = amount, .IsAbsolute = false, .Level = 0});
}

void CarnivalQuestLogicBase::ReportAbsolute(int value, int level) const {
    if (value < 1) return;
    EventManager::EmitData(
        EventName::CarnivalQuestProgress,
        CarnivalQuestProgressEvent{.Type = type, .Amount = value, .IsAbsolute = true, .Level = level});
}

}  // namespace game
