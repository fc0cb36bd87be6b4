#pragma once

#include <string>

#include "engine/delegate.h"

namespace game {

// What one reward claim knows while its grant modules run.
class RewardGrantContext {
public:
    // An empty placement reports the source as the placement.
    RewardGrantContext(std::string source, std::string placement, std::string productId,
                       int equipmentBalance);

    const std::string& Source() const { return source_; }
    const std::string& Placement() const { return placement_; }
    const std::string& ProductId() const { return productId_; }

    bool HasEquipmentReward() const { return hasEquipmentReward_; }
    void MarkEquipmentGranted() { hasEquipmentReward_ = true; }

    int EquipmentBalance() const { return equipmentBalance_; }
    void AddEquipmentBalance(int amount) { equipmentBalance_ += amount; }

    // Actions to run once the claim has been saved, in the order they were deferred; empty when none.
    void DeferUntilSaved(engine::Action action);
    const engine::Action& DeferredActions() const { return deferred_; }

    // A module that could not grant its reward refuses the whole claim: the claim puts the record back as
    // it was and reports the reason. The first reason is kept.
    void RefuseTransaction(std::string reason);
    bool IsRefused() const { return refused_; }
    const std::string& Refusal() const { return refusal_; }

private:
    std::string source_;
    std::string placement_;
    std::string productId_;
    int equipmentBalance_;
    bool hasEquipmentReward_ = false;
    engine::Action deferred_;
    bool refused_ = false;
    std::string refusal_;
};

}  // namespace game
