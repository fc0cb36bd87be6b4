#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "account/account_sync_flow.h"
#include "account/account_sync_links.h"
#include "account/game_server_fixture.h"
#include "account/session_manager.h"
#include "config/game_config.h"
#include "data/data_manager.h"
#include "data/json/player_data_json.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/ui_account_sync.h"
#include "ui/layers/ui_popup_confirm_layer.h"
#include "ui/layers/ui_popup_feedback_layer.h"

namespace game::testing {

// A player linked to the account kExternalId (Google) with a loaded and saved local record, the account's
// server save on a loopback game server, and game reloads counted instead of run. With AddLayerManager the
// account, confirm and feedback popups are made from bare templates.
class LinkedPlayerTest : public GameServerTest {
public:
    static constexpr const char* kExternalId = "g-1";
    static constexpr ExternalAuthProvider kProvider = ExternalAuthProvider::Google;
    static constexpr int kOpenFrames = 3;

protected:
    void SetUp() override {
        GameServerTest::SetUp();
        engine::PlayerPrefs::SetString(GameConfig::kDeviceIdKey, kDeviceId);
        engine::PlayerPrefs::SetString(SessionManager::kExternalIdKey, kExternalId);
        engine::PlayerPrefs::SetInt(SessionManager::kProviderKey, static_cast<int>(kProvider));
        DataManager::InitData();
        // Saves the load started end before the local save becomes the player's record.
        Await(DataManager::SavePlayerData());
        DataManager::PlayerData->DeviceId = kDeviceId;
        DataManager::PlayerData->GoogleId = kExternalId;
        DataManager::PlayerData->NickName = "device";
        engine::PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
        previousLinks_ = AccountSyncLinks::Get();
        AccountSyncLinks::Get().ReloadGame = [this] { ++reloads; };
        AccountSyncLinks::Get().IsGameReloading = [this] { return reloading; };
    }

    void TearDown() override {
        AccountSyncLinks::Get() = previousLinks_;
        GameServerTest::TearDown();
    }

    void AddLayerManager() {
        auto catalogue = std::make_shared<LayerCatalogue>();
        catalogue->Add(LayerType::AccountSync, [](engine::GameObject& object, LayerType) -> LayerBase* {
            return object.AddComponent<AccountSyncLayerBase>();
        });
        catalogue->Add(LayerType::PopupConfirmLayer, [](engine::GameObject& object, LayerType) -> LayerBase* {
            return object.AddComponent<UIPopupConfirmLayer>();
        });
        catalogue->Add(LayerType::PopupFeedbackLayer,
                       [](engine::GameObject& object, LayerType) -> LayerBase* {
                           return object.AddComponent<UIPopupFeedbackLayer>();
                       });
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        // No menu beneath: every popup closes.
        layers->hasLayerRoot = false;
    }

    // Another device's save of the account on the server.
    static std::string ForeignSaveJson(const std::string& nickName = "server", int64_t updatedAt = 99) {
        PlayerData save;
        save.DeviceId = "device-2";
        save.UpdatedAt = updatedAt;
        save.NickName = nickName;
        save.LevelDisplay = 12;
        return PlayerDataToJson(save);
    }
    void PutServerSave(std::string json) {
        server_.PutAccountSave(kProvider, kExternalId, {std::move(json), ""});
    }
    std::string ServerSaveJson() const {
        const auto save = server_.AccountSaveOf(kProvider, kExternalId);
        return save ? save->json : std::string();
    }
    std::optional<std::string> ServerNickName() const {
        const std::string json = ServerSaveJson();
        if (json.empty()) return std::nullopt;
        return PlayerDataFromJson(json).NickName;
    }

    // The popup on top of the layer manager, once its opening has had its frames; none when another is.
    const AccountSyncLayerBase* TopAccountPopup() {
        host_.Step(kOpenFrames);
        if (!layers->IsTopLayer(LayerType::AccountSync)) return nullptr;
        return dynamic_cast<const AccountSyncLayerBase*>(layers->GetLayerBase(LayerType::AccountSync));
    }
    // Closes the top popup as its close button does and runs its dismissal.
    void DismissTopPopup() {
        const AccountSyncLayerData data =
            layers->GetLayerBase(LayerType::AccountSync) ? TopAccountPopupData() : AccountSyncLayerData{};
        layers->CloseLastLayerGroup();
        host_.Step(2);
        if (data.OnDismissed) data.OnDismissed();
    }
    AccountSyncLayerData TopAccountPopupData() {
        const AccountSyncLayerBase* popup = TopAccountPopup();
        return popup ? popup->data() : AccountSyncLayerData{};
    }
    // The text of the last feedback notice shown; empty when none was.
    std::string LastFeedback() {
        host_.Step(kOpenFrames);
        const auto* notice = dynamic_cast<const UIPopupFeedbackLayer*>(
            layers ? layers->GetLayerBase(LayerType::PopupFeedbackLayer) : nullptr);
        return notice ? notice->data().Content : std::string();
    }

    static bool Owed() { return engine::PlayerPrefs::HasKey(DataManager::PendingServerSaveKey); }
    static bool AskedAtNextStart() {
        return engine::PlayerPrefs::HasKey(AccountSyncFlow::kPendingUseServerSaveKey);
    }

    int reloads = 0;
    bool reloading = false;
    LayerManager* layers = nullptr;

private:
    AccountSyncLinks previousLinks_;
};

}  // namespace game::testing
