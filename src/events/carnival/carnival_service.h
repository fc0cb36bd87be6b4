#pragma once

namespace game {

// The carnival's progress as its screens read it (the save's own record is CarnivalSaveData).
struct CarnivalScreenState {
    bool IsRunning = false;
    bool Settled = false;
    bool SummaryShown = false;
};

// The carnival event's state.
class CarnivalService {
public:
    CarnivalService() = delete;

    static CarnivalScreenState& SaveData() { return saveData_; }

private:
    static inline CarnivalScreenState saveData_;
};

}  // namespace game
