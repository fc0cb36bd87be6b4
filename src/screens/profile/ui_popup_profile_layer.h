#pragma once

#include <optional>

#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "screens/profile/profile_item_panel.h"
#include "ui/layers/layer_base.h"
#include "ui/notify/notify_scale_anim.h"

namespace game {

// The profile popup: avatar and frame tabs whose cells preview an entry, with buttons to equip an owned
// one or buy a locked one with gold; the nickname (drawn as typed, never as markup) with its edit button
// and the device id. At most one entry, avatar or frame, is previewed at a time. Main thread only.
class UIPopupProfileLayer final : public LayerBase {
public:
    UIPopupProfileLayer() : LayerBase(LayerType::PopupProfileLayer) {}

    engine::ObjectLink<AvatarPanel> avatarPanel;
    engine::ObjectLink<FramePanel> framePanel;
    engine::ObjectLink<engine::ScrollRect> scrollView;
    engine::ObjectLink<engine::Toggle> avatarTab;
    engine::ObjectLink<engine::Toggle> frameTab;
    engine::ObjectLink<NotifyScaleAnim> avatarTabBadge;
    engine::ObjectLink<NotifyScaleAnim> frameTabBadge;
    engine::ObjectLink<engine::Image> avatarImage;
    engine::ObjectLink<engine::Image> frameImage;
    engine::ObjectLink<engine::Button> saveButton;
    engine::ObjectLink<engine::Button> inUseButton;
    engine::ObjectLink<engine::Button> purchaseButton;
    engine::ObjectLink<engine::Button> eventButton;
    engine::ObjectLink<engine::Text> priceText;
    engine::ObjectLink<engine::Text> nickNameText;
    engine::ObjectLink<engine::Text> deviceIdText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("avatarPanel", self.avatarPanel);
        v.Member("framePanel", self.framePanel);
        v.Member("scrollView", self.scrollView);
        v.Member("avatarTab", self.avatarTab);
        v.Member("frameTab", self.frameTab);
        v.Member("avatarTabBadge", self.avatarTabBadge);
        v.Member("frameTabBadge", self.frameTabBadge);
        v.Member("avatarImage", self.avatarImage);
        v.Member("frameImage", self.frameImage);
        v.Member("saveButton", self.saveButton);
        v.Member("inUseButton", self.inUseButton);
        v.Member("purchaseButton", self.purchaseButton);
        v.Member("eventButton", self.eventButton);
        v.Member("priceText", self.priceText);
        v.Member("nickNameText", self.nickNameText);
        v.Member("deviceIdText", self.deviceIdText);
    }

    void InitData() override;
    void OnSelectAvatarCell(int id);
    void OnSelectFrameCell(int id);
    void OnAvatarTabChanged(bool isOn);
    void OnFrameTabChanged(bool isOn);
    // The buttons for the previewed entry (a previewed frame decides): save for an owned entry not worn,
    // in use for the worn one, purchase for a locked one with a gold price, event for a locked one that
    // an event gives (no gold price).
    void SetupButton();
    void OnSaveClicked();
    // Buys the previewed entry with gold; with too little gold the shop opens, nothing is taken and the
    // buttons stay as they were.
    void OnPurchaseClicked();
    void RefreshNickName();
    void RefreshTabBadges();

    const std::optional<ProfileEntry>& previewedAvatar() const { return previewedAvatar_; }
    const std::optional<ProfileEntry>& previewedFrame() const { return previewedFrame_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void Preview(const ProfileCatalogue& catalogue, std::optional<ProfileEntry> entry);
    // Scroll to the top, no preview, the worn avatar and frame in the large images.
    void ResetPreview();
    void ShowPanel(ProfileItemPanel* shown, ProfileItemPanel* hidden);
    void ShowEquipped();
    ProfileItemPanel* PanelOf(const ProfileCatalogue& catalogue) const;

    std::optional<ProfileEntry> previewedAvatar_;
    std::optional<ProfileEntry> previewedFrame_;
};

}  // namespace game
