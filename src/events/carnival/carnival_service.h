#pragma once

namespace game {

// The carnival's saved progress as its screens read it.
struct CarnivalSaveData {
    bool IsRunning = false;
    bool Settled = false;
    bool SummaryShown = false;
};

// The carnival event's state.
class CarnivalService {
public:
    CarnivalService() = delete;

    static CarnivalSaveData& SaveData() { return saveData_; }

private:
    static inline CarnivalSaveData saveData_;
};

}  // namespace game
