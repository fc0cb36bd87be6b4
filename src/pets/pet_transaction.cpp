/*
 * Runs one pet command as a transaction: change the live player record, write it, and undo the
 * change if it is refused or the write fails. MutateAsync screens the request, then hands Commit
 * and Rollback as callbacks to the player save and waits for it; Complete turns the outcome into
 * the caller's result and sends the notices. The steps share one PetTransaction, which holds the
 * encoded pet state, the balance changes and the pending reports. The record identity, the
 * database and commandGeneration_ taken at the start decide whether the command still applies when
 * Commit runs.
 */
#include "pets/pet_transaction.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>
#include <stdexcept>

#include "config/pet_database_so.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "data/records/record_codec.h"
#include "engine/platform/guid.h"
#include "engine/platform/log.h"
#include "engine/tasks/unhandled_task_errors.h"
#include "events/carnival/carnival_runtime.h"
#include "pets/pet_state_repair.h"

namespace game {

// The commit, rollback and completion steps of one transaction; the only code that touches its record.
class PetTransactionRunner {
public:
    explicit PetTransactionRunner(PetTransaction& transaction) : tx_(transaction) {}

    // Applies the mutation to the owner's record and copies it into the record to be written.
    bool Commit(PlayerData& toWrite, PetSystem::Mutation& mutation, bool requireUnlock, bool allowDuringRun) {
        // MutateAsync made most of these checks already. They are repeated because this runs as a
        // callback of the save, and the record, run state or rules may have changed since then.
        // Returning here leaves previousState_ empty, so a later Rollback does nothing.
        if (!IsStillCurrent()) {
            tx_.result_ = PetCommandResult::Fail(PetFailure::InvalidRequest,
                                                 "Pet profile or configuration changed before commit.");
            return false;
        }
        std::string error;
        if (PetSystem::RunActive && !allowDuringRun) {
            tx_.result_ = PetCommandResult::Fail(PetFailure::Busy);
            return false;
        }
        if (!tx_.database_->TryValidateRules(error)) {
            tx_.result_ = PetSystem::ConfigurationFailure(error);
            return false;
        }
        if (requireUnlock && !PetSystem::IsUnlocked()) {
            tx_.result_ = PetCommandResult::Fail(PetFailure::Locked);
            return false;
        }
        // Done before the copy is taken, so a rollback brings back a state whose expired slots are
        // already cleared.
        PetSystem::ClearExpiredVipSlots(&tx_.State());
        tx_.previousState_ = Encode(tx_.State());
        const auto before = Balances();
        try {
            tx_.result_ = mutation(tx_);
        } catch (...) {
            // The mutation may have changed balances before it threw, so the partial differences
            // are noted for Rollback before the exception goes on.
            RecordDeltas(before);
            throw;
        }
        RecordDeltas(before);
        // A missing result counts as a failure, so the branch below undoes whatever the mutation
        // did.
        if (!tx_.result_)
            tx_.result_ =
                PetCommandResult::Fail(PetFailure::InvalidRequest, "Pet mutation returned no result.");
        if (!tx_.result_->Success()) {
            Rollback();
            return false;
        }
        std::vector<Text>& completed = *tx_.State().CompletedOperations;
        // The id is added before the owner is copied to toWrite, so the written record carries
        // both the change and the proof that it was done. The oldest id drops out first once the
        // limit is passed, and a repeat of that id is then no longer recognised.
        completed.push_back(tx_.operationId_);
        if (completed.size() > PetStateRepair::kCompletedOperationLimit) completed.erase(completed.begin());
        toWrite = tx_.Owner();
        return true;
    }

    // Restores the pet state and the three balances; a state that cannot be read back is passed on.
    void Rollback() {
        // Empty when Commit stopped before the mutation or when a rollback has already run. This
        // makes a second call harmless, as when Commit rolls back a refused mutation and the save
        // then calls its rollback callback too.
        if (!tx_.previousState_) return;
        std::exception_ptr readError;
        DecodeResult<PetSaveData> decoded = Decode<PetSaveData>(*tx_.previousState_);
        if (decoded.Ok() && decoded.record) {
            tx_.Owner().PetData = std::move(decoded.record);
        } else {
            // Kept for the end instead of thrown here, so the balances are restored even when the
            // pet state cannot be.
            readError =
                std::make_exception_ptr(std::runtime_error("The pet state copy could not be read back"));
        }
        for (size_t i = 0; i < PetSystem::kTransactionResourceTypes.size(); ++i) {
            const ResourceTypes type = PetSystem::kTransactionResourceTypes[i];
            const int64_t now = tx_.Balance(type);
            // Only this command's own difference is taken back, so other wallet changes survive.
            // With 100 at the start and 30 spent, the delta is -30; if 5 came in meanwhile, now is
            // 75 and the target 105. The clamp keeps the target between 0 and the largest 32-bit
            // balance.
            const int64_t target =
                std::clamp<int64_t>(now - tx_.resourceDeltas_[i], 0, std::numeric_limits<int32_t>::max());
            tx_.ChangeBalance(type, target - now);
            tx_.resourceDeltas_[i] = 0;
        }
        // Cleared before the rethrow so that another call cannot apply the same restore twice, and
        // the reports of an undone change are never sent.
        tx_.previousState_.reset();
        tx_.reports_.clear();
        if (readError) std::rethrow_exception(readError);
    }

    // After the write: notices for the same record and generation, then the reports collected on the way.
    PetCommandResult Complete(bool written, bool failed) {
        // Tested before tx_.result_, which may still hold the mutation's success when the write
        // itself failed.
        if (failed) {
            return PetCommandResult::Fail(
                PetFailure::SaveFailed,
                "Pet transaction failed; resource and progress changes were rolled back.");
        }
        // Nothing was written: the reason stored by Commit is returned, or SaveFailed if Commit
        // left none.
        if (!written) return tx_.result_ ? *tx_.result_ : PetCommandResult::Fail(PetFailure::SaveFailed);
        PetCommandResult result = *tx_.result_;
        result.LocalSaved = true;
        // The write counts as saved either way, but if another record or generation has taken
        // over, the notices and reports are dropped because they would concern the wrong player
        // state.
        if (DataManager::CurrentRecordIdentity() == tx_.ownerIdentity_ &&
            tx_.version_ == PetSystem::commandGeneration_) {
            try {
                DataManager::NotifyPetDataChanged();
            } catch (...) {
                // The change is already written, so a throwing listener is only logged; the
                // carnival reports and NotifyChanged still follow.
                engine::Log::Error("Telling of the pet change failed: {}",
                                   engine::DescribeFailure(std::current_exception()));
            }
            for (const PetTransaction::CarnivalReport& report : tx_.reports_)
                CarnivalRuntime::Report(report.type, report.amount);
            PetSystem::NotifyChanged();
        }
        return result;
    }

private:
    bool IsStillCurrent() const {
        return DataManager::CurrentRecordIdentity() == tx_.ownerIdentity_ &&
               PetSystem::Database() == tx_.database_ && PetSystem::commandGeneration_ == tx_.version_;
    }

    std::array<int64_t, PetSystem::kTransactionResourceTypes.size()> Balances() const {
        std::array<int64_t, PetSystem::kTransactionResourceTypes.size()> balances{};
        for (size_t i = 0; i < balances.size(); ++i)
            balances[i] = tx_.Balance(PetSystem::kTransactionResourceTypes[i]);
        return balances;
    }

    // Stores after minus before for each transaction resource; Rollback subtracts the same
    // numbers. The 64-bit type keeps the difference of two 32-bit balances from overflowing.
    void RecordDeltas(const std::array<int64_t, PetSystem::kTransactionResourceTypes.size()>& before) {
        const auto after = Balances();
        for (size_t i = 0; i < after.size(); ++i) tx_.resourceDeltas_[i] = after[i] - before[i];
    }

    PetTransaction& tx_;
};

namespace {

constexpr const char* kNoPetCommandTarget =
    "Pet commands require a player, resource wallet and Pet database.";
constexpr const char* kBadOperationId = "Pet operation ID must contain 1 to 128 nonblank characters.";

// The length counts bytes: 128 pass, 129 do not, and an id of spaces alone is refused. The
// unsigned char parameter matters because std::isspace is undefined for negative values.
bool IsUsableOperationId(const std::string& id) {
    constexpr size_t kLongestOperationId = 128;
    return !id.empty() && id.size() <= kLongestOperationId &&
           !std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c); });
}

// A missing list means no operation is completed, and null entries are skipped.
bool IsCompletedOperation(const PetSaveData& state, const std::string& id) {
    return state.CompletedOperations &&
           std::any_of(state.CompletedOperations->begin(), state.CompletedOperations->end(),
                       [&id](const Text& done) { return done && *done == id; });
}

}  // namespace

PetCommandResult PetSystem::ConfigurationFailure(std::string message) {
    return PetCommandResult::Fail(PetFailure::Configuration, std::move(message));
}

engine::Task<PetCommandResult> PetSystem::MutateAsync(Mutation mutation,
                                                      std::optional<std::string> operationId,
                                                      bool requireUnlock, bool allowDuringRun) {
    InitializeIfNeeded();
    std::shared_ptr<PetDatabaseSO> database = Database();
    PetSaveData* state = State();
    if (state == nullptr || !database || !DataManager::PlayerData->GameResources)
        co_return ConfigurationFailure(kNoPetCommandTarget);
    // Commands are not queued: a second one started while the first is in flight gets Busy at
    // once.
    if (IsMutating || (RunActive && !allowDuringRun)) co_return PetCommandResult::Fail(PetFailure::Busy);
    std::string error;
    if (!database->TryValidateRules(error)) co_return ConfigurationFailure(error);
    if (requireUnlock && !IsUnlocked()) co_return PetCommandResult::Fail(PetFailure::Locked);
    // Passing an id makes a command repeatable without a double effect, because the check below
    // recognises it. Without one, a new GUID is made and each call counts as a new operation.
    const std::string id = operationId ? *operationId : engine::Guid::NewGuid().ToStringN();
    if (!IsUsableOperationId(id))
        co_return PetCommandResult::Fail(PetFailure::InvalidRequest, kBadOperationId);
    // The operation was applied earlier, so the mutation does not run again and the caller gets a
    // result marked as saved.
    if (IsCompletedOperation(*state, id)) {
        PetCommandResult done;
        done.LocalSaved = true;
        co_return done;
    }

    // There is no co_await between the Busy check and this line, so two commands on the same
    // thread cannot both get past it.
    IsMutating = true;
    const int version = commandGeneration_;
    PetTransaction transaction(*DataManager::PlayerData, DataManager::CurrentRecordIdentity(), database,
                               version, id);
    // The callbacks below hold references to runner and mutation. Both live in this coroutine's
    // frame, which outlasts the save because it is awaited here.
    PetTransactionRunner runner(transaction);
    bool written = false;
    bool failed = false;
    try {
        // Started as a statement of its own: the record's temporary stays out of the coroutine frame.
        engine::Task<bool> save = LocalDatabaseManager::SavePlayerTransactionAsync(
            PlayerData{},
            [&runner, &mutation, requireUnlock, allowDuringRun](PlayerData& toWrite) {
                return runner.Commit(toWrite, mutation, requireUnlock, allowDuringRun);
            },
            [&runner] { runner.Rollback(); });
        written = co_await std::move(save);
    } catch (...) {
        engine::Log::Error("A pet transaction failed and was rolled back: {}",
                           engine::DescribeFailure(std::current_exception()));
        failed = true;
    }
    // IsMutating is still set during the notices, so a command started from inside one gets Busy.
    PetCommandResult result = runner.Complete(written, failed);
    // After a generation change the flag may belong to a newer command, so it is left as it is.
    if (version == commandGeneration_) IsMutating = false;
    co_return result;
}

}  // namespace game
