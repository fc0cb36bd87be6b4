#pragma once

namespace game {

// The energy piggy bank: fills as the player spends energy.
class PiggyBankEnergyService {
public:
    PiggyBankEnergyService() = delete;

    // Dispose, then listen to "DeductEnergy".
    static void Init();
    static void Dispose();

private:
    static void OnEnergyDeducted();
};

}  // namespace game
