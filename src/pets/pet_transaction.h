#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/economy_types.h"
#include "data/records/player_data.h"
#include "events/carnival/carnival_task_type.h"
#include "pets/pet_system.h"

namespace game {

struct PetDatabaseSO;

// One pet command in flight: what it may change, the copy it restores on rollback and the reports it
// sends once the change is written. Mutations read the state and balances through it.
class PetTransaction {
public:
    struct CarnivalReport {
        CarnivalTaskType type;
        int amount;
    };

    PetTransaction(PlayerData& owner, RecordIdentity ownerIdentity, std::shared_ptr<PetDatabaseSO> database,
                   int version, std::string operationId)
        : owner_(&owner),
          ownerIdentity_(std::move(ownerIdentity)),
          database_(std::move(database)),
          version_(version),
          operationId_(std::move(operationId)) {}

    PlayerData& Owner() { return *owner_; }
    PetSaveData& State() { return *owner_->PetData; }
    const PetDatabaseSO& Database() const { return *database_; }
    const std::string& OperationId() const { return operationId_; }

    int32_t Balance(ResourceTypes type) const { return owner_->GameResources->GetResource(type); }
    // Changes a balance through the wallet only: no balance event and no report goes out from here.
    void ChangeBalance(ResourceTypes type, int64_t amount) {
        owner_->GameResources->ChangeResource(type, amount);
    }
    // Carnival progress to report once the change is written.
    void ReportAfterSave(CarnivalTaskType type, int amount) { reports_.push_back({type, amount}); }

private:
    friend class PetTransactionRunner;

    PlayerData* owner_;
    RecordIdentity ownerIdentity_;
    std::shared_ptr<PetDatabaseSO> database_;
    int version_;
    std::string operationId_;
    std::optional<std::vector<uint8_t>> previousState_;
    std::array<int64_t, PetSystem::kTransactionResourceTypes.size()> resourceDeltas_{};
    std::optional<PetCommandResult> result_;
    std::vector<CarnivalReport> reports_;
};

}  // namespace game
