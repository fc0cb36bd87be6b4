#pragma once

#include <functional>

#include "core/data_with_option.h"
#include "events/fortune/fortune_quest_type.h"

namespace game {

// Listens, while started, to what one kind of fortune quest counts and reports the amounts to the callback
// it was started with. One logic serves every quest of its kind; it holds no progress. Each concrete logic
// passes its kind from a parameterless constructor (FortuneQuestFactory makes them). Main thread only.
class FortuneQuestLogicBase : public DataWithOption<FortuneQuestType> {
public:
    using ProgressCallback = std::function<void(FortuneQuestType kind, int amount)>;

    FortuneQuestLogicBase(const FortuneQuestLogicBase&) = delete;
    FortuneQuestLogicBase& operator=(const FortuneQuestLogicBase&) = delete;

    // Keeps the callback and subscribes; a second Start does nothing (the first callback stays).
    void Start(ProgressCallback onProgress);
    // Unsubscribes and forgets the callback when started; nothing otherwise.
    void Stop();
    bool IsStarted() const { return static_cast<bool>(onProgress_); }

protected:
    explicit FortuneQuestLogicBase(FortuneQuestType kind) : DataWithOption<FortuneQuestType>(kind) {}

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    // Tells the callback; nothing below 1 or while stopped.
    void Report(int amount) const;

private:
    ProgressCallback onProgress_;
};

}  // namespace game
