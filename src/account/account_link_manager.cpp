/*
 * Holds the sign-in provider for each account kind, reads and writes the account ids in the local
 * save, and condenses saves into summaries for comparison. The provider slots are static and are
 * filled by Init or Register, or by the first Get. Local and remote summaries both come from
 * Summarize, so the two sides are measured alike; the remote one is first parsed from JSON.
 */
#include "account/account_link_manager.h"

#include <exception>

#include "data/data_manager.h"
#include "data/json/player_data_json.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/text/date_time.h"

namespace game {

namespace {

const engine::StaticResetRegistration kAccountLinkManagerReset{"AccountLinkManager",
                                                               &AccountLinkManager::ResetOnPlay};

}  // namespace

std::string_view AccountLinkStatusName(AccountLinkStatus status) {
    switch (status) {
        case AccountLinkStatus::Success:
            return "Success";
        case AccountLinkStatus::Conflict:
            return "Conflict";
        case AccountLinkStatus::AuthCanceled:
            return "AuthCanceled";
        case AccountLinkStatus::AuthUnavailable:
            return "AuthUnavailable";
        case AccountLinkStatus::NetworkError:
            return "NetworkError";
        case AccountLinkStatus::ServerError:
            return "ServerError";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new status is left out of the switch.
    return "Unknown";
}

// Leaves both slots null until Init, Register or Get fills them; GoogleProvider and
// GameCenterProvider return null in between.
void AccountLinkManager::ResetOnPlay() {
    google_.reset();
    gameCenter_.reset();
}

// Leaves filled slots alone, so calling it after Register keeps the registered providers, whereas
// Register overwrites both.
void AccountLinkManager::Init() {
    if (!google_) google_ = Fallback(ExternalAuthProvider::Google);
    if (!gameCenter_) gameCenter_ = Fallback(ExternalAuthProvider::GameCenter);
}

void AccountLinkManager::Register(std::shared_ptr<IExternalAuthProvider> googleProvider,
                                  std::shared_ptr<IExternalAuthProvider> gameCenterProvider) {
    google_ = googleProvider ? std::move(googleProvider) : Fallback(ExternalAuthProvider::Google);
    gameCenter_ =
        gameCenterProvider ? std::move(gameCenterProvider) : Fallback(ExternalAuthProvider::GameCenter);
}

std::shared_ptr<IExternalAuthProvider> AccountLinkManager::Fallback(ExternalAuthProvider kind) {
    return std::make_shared<EditorAuthProvider>(kind, false);
}

std::shared_ptr<IExternalAuthProvider> AccountLinkManager::Get(ExternalAuthProvider kind) {
    // Register replaces both slots, but no real provider is lost: Init and Register fill both and
    // ResetOnPlay empties both, so one empty slot means the other is empty as well.
    if (!google_ || !gameCenter_) Register(nullptr, nullptr);
    return kind == ExternalAuthProvider::Google ? google_ : gameCenter_;
}

bool AccountLinkManager::IsLinkedLocally(ExternalAuthProvider provider) {
    if (!DataManager::PlayerData) return false;
    const Text& id = provider == ExternalAuthProvider::Google ? DataManager::PlayerData->GoogleId
                                                              : DataManager::PlayerData->GameCenterId;
    return id && !id->empty();
}

void AccountLinkManager::SetLocalExternalId(ExternalAuthProvider provider, const Text& id) {
    if (!DataManager::PlayerData) return;
    PlayerData& save = *DataManager::PlayerData;
    const bool google = provider == ExternalAuthProvider::Google;
    // An empty id counts as none, as in IsLinkedLocally: "abc" is stamped with the current time,
    // while null and "" both give 0.
    const int64_t linkedAt = id && !id->empty() ? engine::DateTime::UtcNow().ToUnixMilliseconds() : 0;
    (google ? save.GoogleId : save.GameCenterId) = id;
    (google ? save.GoogleLinkedAtUnixMs : save.GameCenterLinkedAtUnixMs) = linkedAt;
}

std::optional<PlayerData> AccountLinkManager::TryParsePlayerData(const std::string& json) {
    // Returns before the parser runs, so an absent save logs no warning, unlike a malformed one.
    if (json.empty()) return std::nullopt;
    try {
        return PlayerDataFromJson(json);
    } catch (const std::exception& error) {
        engine::Log::Warning("account: a server save cannot be read: {}", error.what());
    }
    return std::nullopt;
}

std::optional<RemotePlayerSummary> AccountLinkManager::Summarize(const PlayerData* save) {
    if (!save) return std::nullopt;
    RemotePlayerSummary summary;
    summary.Level = save->LevelDisplay;
    // Without resources, gold and gem keep the summary's initial values.
    if (save->GameResources) {
        summary.Gold = save->GameResources->GetResource(ResourceTypes::Gold);
        summary.Gem = save->GameResources->GetResource(ResourceTypes::Gem);
    }
    summary.PurchaseCount =
        save->TransactionDataList ? static_cast<int32_t>(save->TransactionDataList->size()) : 0;
    summary.NickName = save->NickName;
    summary.LastLoginTimeString = save->LastLoginTimeString;
    summary.RemovedAds = save->RemoveImperativeAds;
    summary.UpdatedAtUnixMs = save->UpdatedAt;
    return summary;
}

std::optional<RemotePlayerSummary> AccountLinkManager::PeekLocalSummary() {
    return Summarize(DataManager::PlayerData ? &*DataManager::PlayerData : nullptr);
}

std::optional<RemotePlayerSummary> AccountLinkManager::PeekRemoteSummary(const std::string& remoteJson) {
    std::optional<PlayerData> save = TryParsePlayerData(remoteJson);
    // The parsed save lives only until this function returns, so the pointer must not be kept
    // beyond the call.
    return Summarize(save ? &*save : nullptr);
}

}  // namespace game
