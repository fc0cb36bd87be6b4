/*
 * Keeps the main menu's avatar and frame images in step with the equipped ids read from
 * ProfileCatalogue. Awake draws both once and then subscribes the same refresh methods to the
 * change events, so a later change redraws only the image concerned. The badge is worked out
 * separately from the catalogue's new-item flags and pushed to the notify hub.
 */
#include "screens/profile/ui_profile_main_menu.h"

#include "core/game_event_bus.h"
#include "engine/delegate.h"
#include "screens/profile/profile_catalogue.h"
#include "screens/profile/profile_images.h"
#include "ui/notify/notify_hub.h"
#include "ui/notify/notify_key_name.h"

namespace game {

void UIProfileMainMenu::Awake() {
    RefreshAvatar();
    RefreshFrame();
    GameEventBus::OnAvatarChange += engine::Action::Bind<&UIProfileMainMenu::RefreshAvatar>(this);
    GameEventBus::OnFrameChange += engine::Action::Bind<&UIProfileMainMenu::RefreshFrame>(this);
    GameEventBus::UpdateProfileNotify = engine::Action::Bind<&UIProfileMainMenu::RefreshNotify>(this);
    RefreshNotify();
}

void UIProfileMainMenu::OnDestroy() {
    GameEventBus::OnAvatarChange -= engine::Action::Bind<&UIProfileMainMenu::RefreshAvatar>(this);
    GameEventBus::OnFrameChange -= engine::Action::Bind<&UIProfileMainMenu::RefreshFrame>(this);
}

void UIProfileMainMenu::RefreshAvatar() {
    ProfileImages::ShowAvatar(avatarImage.Get(), ProfileCatalogue::Avatars().EquippedId());
}

void UIProfileMainMenu::RefreshFrame() {
    ProfileImages::ShowFrame(frameImage.Get(), ProfileCatalogue::Frames().EquippedId());
}

void UIProfileMainMenu::RefreshNotify() {
    const bool on = ProfileCatalogue::Avatars().HasNew() || ProfileCatalogue::Frames().HasNew();
    // Without a hub the state is dropped, not queued; the next RefreshNotify works it out afresh
    // from the catalogue.
    if (const engine::Ref<NotifyHub> hub = NotifyHub::Instance())
        hub->InvokeNotify(NotifyKeyName::Profile, on);
}

void UIProfileMainMenu::OnCloned(const engine::CloneMap& clones) {
    avatarImage.Remap(clones);
    frameImage.Remap(clones);
}

}  // namespace game
