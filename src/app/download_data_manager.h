#pragma once

#include <memory>
#include <optional>

#include "app/start_sequence.h"
#include "data/records/player_data.h"
#include "engine/scene/behaviour.h"

namespace game {

// The loading scene's component that runs the start of the game once, when it first becomes active.
// Its destruction (the loading scene unloads) cancels the sequence's lifetime; the sequence itself goes on.
class DownloadDataManager final : public engine::Behaviour {
public:
    // The record the game server returned; the account flow's game reload clears it.
    static inline std::optional<PlayerData> ServerPlayerData;

    DownloadDataManager() : sequence_(std::make_shared<StartSequence>()) {}

    const std::shared_ptr<StartSequence>& Sequence() const { return sequence_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<StartSequence> sequence_;
};

}  // namespace game
