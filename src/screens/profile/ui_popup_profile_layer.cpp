/*
 * Runs the profile popup around two optionals, previewedAvatar_ and previewedFrame_, of which
 * Preview fills at most one. Choosing a cell or turning a tab on leads to Preview, which updates
 * the large image, the buttons and the tab badges. Save and purchase then act on the previewed
 * entry through its catalogue and repaint the matching panel. Ownership, equipped ids and new
 * marks are read from the catalogues each time rather than kept here, so a change in the save
 * shows at the next refresh. InitData sets the opening state, with nothing previewed.
 */
#include "screens/profile/ui_popup_profile_layer.h"

#include <cstdint>
#include <string>

#include "config/game_config.h"
#include "core/game_event_bus.h"
#include "core/reward_type.h"
#include "data/data_manager.h"
#include "engine/delegate.h"
#include "engine/text/culture.h"
#include "engine/text/number_format.h"
#include "reward_views/fly/reward_effect_manager.h"
#include "screens/profile/profile_images.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Switches the button's whole game object, so a hidden button is inactive rather than merely
// disabled.
void SetProfileButtonShown(const engine::ObjectLink<engine::Button>& button, bool shown) {
    if (engine::Button* target = button.Get()) target->gameObject()->SetActive(shown);
}

void RunProfileBadge(NotifyScaleAnim* badge, bool on) {
    if (badge == nullptr) return;
    if (on) {
        badge->StartScaleAnim();
    } else {
        badge->StopScaleAnim();
    }
}

}  // namespace

void UIPopupProfileLayer::Awake() {
    LayerBase::Awake();
    // The bus slots are assigned, not added to, so this popup takes the place of whatever handler
    // was bound before.
    GameEventBus::OnSelectAvatarCell =
        engine::Delegate<int>::Bind<&UIPopupProfileLayer::OnSelectAvatarCell>(this);
    GameEventBus::OnSelectFrameCell =
        engine::Delegate<int>::Bind<&UIPopupProfileLayer::OnSelectFrameCell>(this);
    GameEventBus::OnChangeNameSuccess = engine::Action::Bind<&UIPopupProfileLayer::RefreshNickName>(this);
    if (engine::Text* text = deviceIdText.Get()) {
        text->SetRichText(false);
        text->SetText(GameConfig::DeviceId());
    }
}

void UIPopupProfileLayer::Start() {
    const engine::Ref<RewardEffectManager> effects = RewardEffectManager::Instance();
    if (!effects) return;
    if (engine::Image* avatar = avatarImage.Get()) {
        // Registers the large image's rect and this popup's canvas under the reward type. Start
        // leaves both types unregistered when there is no effect manager.
        effects->SetEndKey(RewardType::Avatar, avatar->gameObject()->GetComponent<engine::RectTransform>());
        effects->SetCanvasParent(RewardType::Avatar, canvas());
    }
    if (engine::Image* frame = frameImage.Get()) {
        effects->SetEndKey(RewardType::Frame, frame->gameObject()->GetComponent<engine::RectTransform>());
        effects->SetCanvasParent(RewardType::Frame, canvas());
    }
}

void UIPopupProfileLayer::OnEnable() {
    if (engine::Toggle* tab = avatarTab.Get())
        tab->onValueChanged().AddListener(
            engine::Delegate<bool>::Bind<&UIPopupProfileLayer::OnAvatarTabChanged>(this));
    if (engine::Toggle* tab = frameTab.Get())
        tab->onValueChanged().AddListener(
            engine::Delegate<bool>::Bind<&UIPopupProfileLayer::OnFrameTabChanged>(this));
    if (engine::Button* save = saveButton.Get())
        save->onClick().AddListener(engine::Delegate<>::Bind<&UIPopupProfileLayer::OnSaveClicked>(this));
    if (engine::Button* purchase = purchaseButton.Get())
        purchase->onClick().AddListener(
            engine::Delegate<>::Bind<&UIPopupProfileLayer::OnPurchaseClicked>(this));
}

// Mirrors OnEnable listener by listener; one left out here would be added again at the next
// enable, and its handler would then run twice per event.
void UIPopupProfileLayer::OnDisable() {
    if (engine::Toggle* tab = avatarTab.Get())
        tab->onValueChanged().RemoveListener(
            engine::Delegate<bool>::Bind<&UIPopupProfileLayer::OnAvatarTabChanged>(this));
    if (engine::Toggle* tab = frameTab.Get())
        tab->onValueChanged().RemoveListener(
            engine::Delegate<bool>::Bind<&UIPopupProfileLayer::OnFrameTabChanged>(this));
    if (engine::Button* save = saveButton.Get())
        save->onClick().RemoveListener(engine::Delegate<>::Bind<&UIPopupProfileLayer::OnSaveClicked>(this));
    if (engine::Button* purchase = purchaseButton.Get())
        purchase->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UIPopupProfileLayer::OnPurchaseClicked>(this));
}

void UIPopupProfileLayer::InitData() {
    previewedAvatar_.reset();
    previewedFrame_.reset();
    // The tabs are set without notification, so their handlers do not run and no entry is
    // previewed. That is why the panels are switched by hand on the next lines.
    if (engine::Toggle* tab = avatarTab.Get()) tab->SetIsOnWithoutNotify(true);
    if (engine::Toggle* tab = frameTab.Get()) tab->SetIsOnWithoutNotify(false);
    ShowPanel(avatarPanel.Get(), framePanel.Get());
    SetProfileButtonShown(purchaseButton, false);
    SetProfileButtonShown(eventButton, false);
    SetProfileButtonShown(saveButton, false);
    // Set directly because SetupButton hides all four buttons when nothing is previewed, while the
    // popup opens on the worn avatar and frame and should say so.
    SetProfileButtonShown(inUseButton, true);
    RefreshNickName();
    ShowEquipped();
    if (engine::ScrollRect* scroll = scrollView.Get()) scroll->SetVerticalNormalizedPosition(1);
    RefreshTabBadges();
}

// Find yields nothing for an id missing from the configuration; Preview then clears the previous
// choice and hides the buttons.
void UIPopupProfileLayer::OnSelectAvatarCell(int id) {
    Preview(ProfileCatalogue::Avatars(), ProfileCatalogue::Avatars().Find(id));
}

void UIPopupProfileLayer::OnSelectFrameCell(int id) {
    Preview(ProfileCatalogue::Frames(), ProfileCatalogue::Frames().Find(id));
}

void UIPopupProfileLayer::OnAvatarTabChanged(bool isOn) {
    if (!isOn) {
        // Each tab hides its own panel on its off change, which is why the on branch passes no
        // panel to hide.
        if (AvatarPanel* panel = avatarPanel.Get()) panel->SetActive(false);
        return;
    }
    ShowPanel(avatarPanel.Get(), nullptr);
    // Must come before Preview: it puts the worn avatar and frame back in the large images, and
    // Preview then draws over one of them. After trying avatar 5 while wearing 2, a switch to the
    // frame tab shows avatar 2 again.
    ResetPreview();
    const ProfileCatalogue& avatars = ProfileCatalogue::Avatars();
    Preview(avatars, avatars.Find(avatars.EquippedId()));
}

void UIPopupProfileLayer::OnFrameTabChanged(bool isOn) {
    if (!isOn) {
        if (FramePanel* panel = framePanel.Get()) panel->SetActive(false);
        return;
    }
    ShowPanel(framePanel.Get(), nullptr);
    ResetPreview();
    const ProfileCatalogue& frames = ProfileCatalogue::Frames();
    // Without a frame worn the first frame is shown.
    const int shownId = frames.EquippedId() == 0 ? 1 : frames.EquippedId();
    // With frame 4 worn, frame 4 is previewed and the in-use button shows if it is owned. With
    // none worn, frame 1 is previewed, and if it is locked with a gold price the purchase button
    // appears at once.
    Preview(frames, frames.Find(shownId));
}

// At most one of the four buttons ends up shown. A locked entry priced 200 gives purchase, even if
// it also has an event id; a locked one with gold 0 and event id 3 gives event; a locked one with
// gold 0 and event id 0 gives none.
void UIPopupProfileLayer::SetupButton() {
    const bool framePreviewed = previewedFrame_.has_value();
    const ProfileCatalogue& catalogue =
        framePreviewed ? ProfileCatalogue::Frames() : ProfileCatalogue::Avatars();
    const std::optional<ProfileEntry>& entry = framePreviewed ? previewedFrame_ : previewedAvatar_;
    const bool owned = entry && catalogue.IsOwned(entry->Id);
    // No entry counts as equipped but not owned, so both save and in use stay hidden for it.
    const bool equipped = !entry || entry->Id == catalogue.EquippedId();
    const int gold = entry ? entry->Price.Gold : 0;
    SetProfileButtonShown(saveButton, owned && !equipped);
    SetProfileButtonShown(inUseButton, owned && equipped);
    SetProfileButtonShown(purchaseButton, entry && !owned && gold > 0);
    SetProfileButtonShown(eventButton, entry && !owned && entry->Price.EventId >= 1 && gold == 0);
    if (engine::Text* price = priceText.Get())
        price->SetText(engine::FormatNumber(int64_t{gold}, "N0", engine::Culture::Current()));
}

void UIPopupProfileLayer::OnSaveClicked() {
    const bool framePreviewed = previewedFrame_.has_value();
    const std::optional<ProfileEntry>& entry = framePreviewed ? previewedFrame_ : previewedAvatar_;
    if (!entry) return;
    const ProfileCatalogue& catalogue =
        framePreviewed ? ProfileCatalogue::Frames() : ProfileCatalogue::Avatars();
    // Equipping an owned entry has a known outcome, so the two buttons are swapped directly
    // instead of going through SetupButton.
    SetProfileButtonShown(inUseButton, true);
    SetProfileButtonShown(saveButton, false);
    catalogue.Equip(entry->Id);
    // The cells do not follow the save by themselves; this moves the mark and the toggle from the
    // old entry to the new one.
    if (ProfileItemPanel* panel = PanelOf(catalogue)) panel->RefreshCells();
}

void UIPopupProfileLayer::OnPurchaseClicked() {
    const bool framePreviewed = previewedFrame_.has_value();
    // A copy, unlike in OnSaveClicked, so the id used for the purchase and the tracking stays the
    // same even if the preview changes on the way.
    const std::optional<ProfileEntry> entry = framePreviewed ? previewedFrame_ : previewedAvatar_;
    if (!entry || !DataManager::PlayerData) return;
    const ProfileCatalogue& catalogue =
        framePreviewed ? ProfileCatalogue::Frames() : ProfileCatalogue::Avatars();
    const int price = entry->Price.Gold;
    // Read before the deduction, since the tracking below reports the balance on both sides of it.
    const int before = DataManager::GetResourceAmount(ResourceTypes::Gold);
    // An exact balance is enough: 200 gold buys an entry priced 200, while 199 opens the shop
    // instead.
    if (price > 0 && before < price) {
        if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
            layers->ShowShopInGameLayer(false);
        SetupButton();
        return;
    }
    // Taken without saving because Purchase saves next, so one save holds both the lower gold and
    // the new entry. Reversing the two calls would write the entry while the gold was still
    // unspent.
    DataManager::ChangeGold(-price, ActiveEvent::Yes, IsSave::No);
    catalogue.Purchase(entry->Id);
    const int after = DataManager::GetResourceAmount(ResourceTypes::Gold);
    const std::string idText = std::to_string(entry->Id);
    // The amount spent is the measured difference: 500 before and 300 after reports 200.
    UserBehaviorTracker::SendSpendVirtualCurrencyTracking("Gold", before - after, before, after,
                                                          catalogue.Placement(), idText);
    // OwnedCount is read after Purchase, so the reported total already includes the new entry.
    UserBehaviorTracker::SendResourceEarnTracking("item", catalogue.ItemName(), 1, catalogue.OwnedCount(),
                                                  "purchase", catalogue.Placement(), idText);
    // The entry is now owned and equipped, so this replaces the purchase button with in use; the
    // refresh after it removes the cell's lock.
    SetupButton();
    if (ProfileItemPanel* panel = PanelOf(catalogue)) panel->RefreshCells();
}

// Called by InitData and bound to the bus's name change event, so the popup picks up a new name
// while it is open. Without a save the old text stays.
void UIPopupProfileLayer::RefreshNickName() {
    engine::Text* text = nickNameText.Get();
    if (text == nullptr || !DataManager::PlayerData) return;
    // Typed by the player: drawn as it stands, markup included.
    text->SetRichText(false);
    text->SetParseCtrlCharacters(false);
    text->SetText(DataManager::PlayerData->NickName.value_or(std::string()));
}

void UIPopupProfileLayer::RefreshTabBadges() {
    RunProfileBadge(avatarTabBadge.Get(), ProfileCatalogue::Avatars().HasNew());
    RunProfileBadge(frameTabBadge.Get(), ProfileCatalogue::Frames().HasNew());
}

// The entry is taken by value, so clearing both previews first cannot empty it. Both are cleared
// because a leftover frame would win over a newly chosen avatar in SetupButton and in the save and
// purchase handlers.
void UIPopupProfileLayer::Preview(const ProfileCatalogue& catalogue, std::optional<ProfileEntry> entry) {
    const bool isFrame = catalogue.Kind() == ProfileItemKind::Frame;
    previewedAvatar_.reset();
    previewedFrame_.reset();
    (isFrame ? previewedFrame_ : previewedAvatar_) = entry;
    if (entry) {
        if (engine::Image* image = (isFrame ? frameImage : avatarImage).Get()) {
            image->SetSprite(entry->Icon);
            // ShowFrame disables the frame image when no frame is worn, so a previewed frame has
            // to enable it again.
            image->SetEnabled(true);
        }
    }
    // Runs even without an entry, and after the optionals are set, because it reads them to choose
    // the buttons.
    SetupButton();
    RefreshTabBadges();
}

void UIPopupProfileLayer::ResetPreview() {
    if (engine::ScrollRect* scroll = scrollView.Get()) scroll->SetVerticalNormalizedPosition(1);
    previewedAvatar_.reset();
    previewedFrame_.reset();
    ShowEquipped();
}

// Either panel may be null: a null hidden panel is skipped, and a null shown one leaves the scroll
// content unchanged.
void UIPopupProfileLayer::ShowPanel(ProfileItemPanel* shown, ProfileItemPanel* hidden) {
    if (hidden != nullptr) hidden->SetActive(false);
    if (shown == nullptr) return;
    shown->SetActive(true);
    // Both panels share one scroll view, so its content must follow the visible panel or scrolling
    // would move the hidden list.
    if (engine::ScrollRect* scroll = scrollView.Get())
        scroll->SetContent(shown->gameObject()->GetComponent<engine::RectTransform>());
}

void UIPopupProfileLayer::ShowEquipped() {
    ProfileImages::ShowAvatar(avatarImage.Get(), ProfileCatalogue::Avatars().EquippedId());
    ProfileImages::ShowFrame(frameImage.Get(), ProfileCatalogue::Frames().EquippedId());
}

// Returns null when the panel's link is empty, so callers check before refreshing.
ProfileItemPanel* UIPopupProfileLayer::PanelOf(const ProfileCatalogue& catalogue) const {
    if (catalogue.Kind() == ProfileItemKind::Frame) return framePanel.Get();
    return avatarPanel.Get();
}

// Points a copied popup's links at its own copied children. A link added to the class needs a line
// here as well as in Describe, or the copy would miss this step for it.
void UIPopupProfileLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    avatarPanel.Remap(clones);
    framePanel.Remap(clones);
    scrollView.Remap(clones);
    avatarTab.Remap(clones);
    frameTab.Remap(clones);
    avatarTabBadge.Remap(clones);
    frameTabBadge.Remap(clones);
    avatarImage.Remap(clones);
    frameImage.Remap(clones);
    saveButton.Remap(clones);
    inUseButton.Remap(clones);
    purchaseButton.Remap(clones);
    eventButton.Remap(clones);
    priceText.Remap(clones);
    nickNameText.Remap(clones);
    deviceIdText.Remap(clones);
}

}  // namespace game
