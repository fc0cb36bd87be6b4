/*
 * Shows one offer from the data given to SetupLayerData and turns button taps into that data's
 * actions. Buttons are wired only while the popup is enabled, but the video, booster and language
 * handlers stay from Awake to OnDestroy, so a disabled popup still hears them. Closing acts on the
 * top layer group, and awaitingOwnVideo_ decides whether a video reward may cause it.
 */
#include "shop/offers/ui_popup_offer_ui_core_layer.h"

#include <utility>

#include "config/config_holder.h"
#include "config/game_config.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/string_format.h"
#include "services/ad_mediation_manager.h"
#include "ui/layers/layer_manager.h"
#include "ui/widgets/ui_utility.h"

namespace game {

namespace {

// Closes whatever group is on top, so callers decide beforehand whether a close is due.
void CloseTopLayerGroup() {
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

}  // namespace

const RewardItemSO* UIPopupOfferUICoreLayer::rewardItemSO() {
    const auto& holder = ConfigHolder::Instance();
    // The pointer is borrowed from the configuration holder; use it at once and do not store it.
    return holder ? holder->RewardItemSO.get() : nullptr;
}

std::string UIPopupOfferUICoreLayer::ResolveText(const std::string& term, const std::string& fallback) {
    return term.empty() ? fallback : TextUtility::GetI2(term);
}

void UIPopupOfferUICoreLayer::Awake() {
    // Kept as a member so that OnDestroy removes the very handler that was added.
    videoRewardedHandler_ =
        MulticastDelegate<double>::Handler::Bind<&UIPopupOfferUICoreLayer::OnVideoRewarded>(this);
    AdMediationManager::Instance()->OnVideoRewarded += videoRewardedHandler_;
    receiveBoosterHandler_ =
        MulticastDelegate<std::function<void()>>::Handler::Bind<&UIPopupOfferUICoreLayer::OnReceiveBooster>(
            this);
    GameEventBus::OnReceiveBooster += receiveBoosterHandler_;
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&UIPopupOfferUICoreLayer::OnLanguageChanged>(this));
}

void UIPopupOfferUICoreLayer::OnEnable() {
    // Unwiring first keeps one listener per button; a listener added twice would run its action
    // twice per tap.
    WireButtons(false);
    WireButtons(true);
}

void UIPopupOfferUICoreLayer::OnDisable() {
    WireButtons(false);
}

void UIPopupOfferUICoreLayer::WireButtons(bool wire) {
    // The actions are bound anew on every call, so removal relies on two bindings of the same
    // method and object comparing equal.
    const auto onClose = engine::Action::Bind<&UIPopupOfferUICoreLayer::OnClosePopup>(this);
    const auto onGold = engine::Action::Bind<&UIPopupOfferUICoreLayer::OnGoldButtonClick>(this);
    const auto onAds = engine::Action::Bind<&UIPopupOfferUICoreLayer::OnAdsButtonClick>(this);
    for (const auto& close : closeButtons) {
        if (!close) continue;
        if (wire) {
            close->onClick().AddListener(onClose);
        } else {
            close->onClick().RemoveListener(onClose);
        }
    }
    if (goldButton)
        wire ? goldButton->onClick().AddListener(onGold) : goldButton->onClick().RemoveListener(onGold);
    if (adsButton)
        wire ? adsButton->onClick().AddListener(onAds) : adsButton->onClick().RemoveListener(onAds);
}

void UIPopupOfferUICoreLayer::OnCloned(const engine::CloneMap& clones) {
    PopupOfferLayerBase::OnCloned(clones);
    // Points the links at the clone's own objects. A link field added to the class needs remapping
    // here as well, or the clone would keep using the source's object.
    for (auto* link : {&titleText, &contentText, &goldPriceText}) link->Remap(clones);
    for (auto* link : {&goldButton, &adsButton}) link->Remap(clones);
    for (auto& link : closeButtons) link.Remap(clones);
    icon.Remap(clones);
}

void UIPopupOfferUICoreLayer::OnDestroy() {
    // The manager may already be gone when the popup is destroyed.
    if (AdMediationManager::HasInstance())
        AdMediationManager::Instance()->OnVideoRewarded -= videoRewardedHandler_;
    GameEventBus::OnReceiveBooster -= receiveBoosterHandler_;
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&UIPopupOfferUICoreLayer::OnLanguageChanged>(this));
}

void UIPopupOfferUICoreLayer::SetupLayerData(PopupOfferLayerData data) {
    // Hidden while the fields are filled and shown again at the end. OnReceiveBooster also leaves
    // the group hidden, and the last step here brings it back.
    UI_Utility::SetActive(canvasGroup(), false);
    layerData_ = std::move(data);
    // A reward still due for the previous offer must not close the new one.
    awaitingOwnVideo_ = false;
    RefreshLocalizedText();
    if (layerData_->Price && goldPriceText) goldPriceText->SetText(std::to_string(layerData_->Price->Gold));
    if (goldButton) goldButton->gameObject()->SetActive(!layerData_->IsHideGoldButton);
    if (adsButton) adsButton->gameObject()->SetActive(!layerData_->IsHideAdsButton);
    const RewardItemSO* items = rewardItemSO();
    const std::optional<RewardItemSOData> item =
        items != nullptr ? items->GetRewardItem(layerData_->ItemType, 0) : std::nullopt;
    if (icon) {
        if (item) {
            icon->SetSprite(item->Icon);
        } else {
            icon->gameObject()->SetActive(false);
        }
    }
    UI_Utility::SetActive(canvasGroup(), true);
}

void UIPopupOfferUICoreLayer::RefreshLocalizedText() {
    // The language handler is registered in Awake, so a change can arrive before there is any
    // data.
    if (!layerData_) return;
    if (titleText) titleText->SetText(ResolveText(layerData_->TitleTerm, layerData_->Title));
    if (!contentText) return;
    std::string content = ResolveText(layerData_->ContentTerm, layerData_->Content);
    // An Amount of 3 is formatted into the text; 0 or less leaves the text as it is.
    if (layerData_->Amount > 0) {
        // A text that does not format throws before the assignment, so content still holds the
        // unformatted text.
        try {
            content = engine::Format(content, layerData_->Amount);
        } catch (const std::exception& error) {
            engine::Log::Warning("offer popup: the text does not format ({}); shown unformatted",
                                 error.what());
        }
    }
    contentText->SetText(content);
}

void UIPopupOfferUICoreLayer::OnClosePopup() {
    // Ends the wait, so that a reward arriving later does not close another group that is on top
    // by then.
    awaitingOwnVideo_ = false;
    // NotHideLayerOnClose skips only the closing; the close action still runs.
    if (!layerData_ || !layerData_->NotHideLayerOnClose) CloseTopLayerGroup();
    RunCloseActionNextFrame().Forget();
}

engine::Task<void> UIPopupOfferUICoreLayer::RunCloseActionNextFrame() {
    engine::Ref<UIPopupOfferUICoreLayer> self = this;
    co_await engine::NextFrame();
    // The popup may be gone after the wait, so the reference is tested again. The action is read
    // only now, from the data held at this moment.
    if (self && self->layerData_ && self->layerData_->CloseAction) self->layerData_->CloseAction();
}

void UIPopupOfferUICoreLayer::OnGoldButtonClick() {
    if (layerData_ && layerData_->GoldAction) layerData_->GoldAction();
}

void UIPopupOfferUICoreLayer::OnAdsButtonClick() {
    // Offline, neither the ads action runs nor the wait begins.
    if (GameConfig::NoInternet()) {
        if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowPopupNoInternet();
        return;
    }
    if (!layerData_ || !layerData_->AdsAction) return;
    // Set before the action runs, so a reward raised from inside the action still counts as this
    // popup's own.
    awaitingOwnVideo_ = true;
    layerData_->AdsAction();
}

// Only the reward of the video this popup's ads action asked for closes it.
void UIPopupOfferUICoreLayer::OnVideoRewarded(double) {
    if (!awaitingOwnVideo_) return;
    // Cleared before closing, so one request closes at most one group.
    awaitingOwnVideo_ = false;
    CloseTopLayerGroup();
}

void UIPopupOfferUICoreLayer::OnReceiveBooster(std::function<void()> onDone) {
    if (GameEventBus::OnReceiveBoosterFromPopUpBuyMore.HasListeners() && layerData_) {
        // The listener gets the icon's position, or a default vector when there is no icon.
        const engine::Vector3 at = icon ? icon->transform()->position() : engine::Vector3{};
        GameEventBus::OnReceiveBoosterFromPopUpBuyMore.Invoke(layerData_->ItemType, at, std::move(onDone));
    }
    // Hides the content only; the layer group stays open.
    UI_Utility::SetActive(canvasGroup(), false);
}

void UIPopupOfferUICoreLayer::OnLanguageChanged(std::string) {
    // Terms are looked up anew, while texts given without a term come out the same.
    RefreshLocalizedText();
}

}  // namespace game
