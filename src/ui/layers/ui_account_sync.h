#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/delegate.h"
#include "ui/layers/layer_base.h"

namespace game {

// A save's summary for the choice cards; the account feature defines it.
struct RemotePlayerSummary;

enum class AccountSyncMode : int32_t {
    // A conflict while linking an account.
    Link = 0,
    // Another device changed the cloud save.
    Overwritten = 1,
};

// What the save-conflict popup shows and runs; handed through unchanged.
struct AccountSyncLayerData {
    AccountSyncMode Mode = AccountSyncMode::Link;
    std::string Title{};
    std::string Description{};
    // Empty for none.
    std::string Warning{};
    // Either may be null.
    std::shared_ptr<const RemotePlayerSummary> Local{};
    std::shared_ptr<const RemotePlayerSummary> Server{};
    std::string ServerText{};
    std::string LocalText{};
    engine::Action OnUseServer{};
    engine::Action OnKeepLocal{};
    // Run once when the popup closes without a choice; may be empty.
    engine::Action OnDismissed{};
};

// The save-conflict popup as the layer manager knows it: it is handed its data when it is set up. The
// popup itself (UIAccountSync) stands above this floor and is linked for the layer type at set-up.
class AccountSyncLayerBase : public LayerBase {
public:
    AccountSyncLayerBase() : LayerBase(LayerType::AccountSync) {}

    using LayerBase::InitData;
    virtual void InitData(AccountSyncLayerData data) { data_ = std::move(data); }
    const AccountSyncLayerData& data() const { return data_; }

protected:
    AccountSyncLayerData data_;
};

}  // namespace game
