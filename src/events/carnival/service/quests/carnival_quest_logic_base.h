#pragma once

#include "core/data_with_option.h"
#include "events/carnival/carnival_task_type.h"

namespace game {

// Listens to what one kind of carnival task counts and publishes it as "CarnivalQuestProgress"
// (CarnivalQuestProgressEvent), which the event bridge feeds to the service. One logic serves every task of
// its type; it holds no progress. Each concrete logic passes its type from a parameterless constructor
// (CarnivalQuestFactory makes them). Main thread only.
class CarnivalQuestLogicBase : public DataWithOption<CarnivalTaskType> {
public:
    CarnivalQuestLogicBase(const CarnivalQuestLogicBase&) = delete;
    CarnivalQuestLogicBase& operator=(const CarnivalQuestLogicBase&) = delete;

    // Subscribes once; a second Start does nothing.
    void Start();
    // Unsubscribes when started; nothing otherwise.
    void Stop();
    bool IsStarted() const { return started_; }

    // Re-measures what the logic measures; nothing for the counting logics.
    virtual void Sync() {}

protected:
    explicit CarnivalQuestLogicBase(CarnivalTaskType taskType) : DataWithOption<CarnivalTaskType>(taskType) {}

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    // Adds the amount to the tasks of this type; nothing below 1.
    void Report(int amount) const;
    // Raises the tasks of this type and level to the value; nothing below 1 (a measure of 0 is never told).
    void ReportAbsolute(int value, int level) const;

private:
    bool started_ = false;
};

}  // namespace game
