/*
 * Swaps each navigation tab between its toggle and a covering button, and routes a press on the
 * cover through a confirmation popup. The answer comes later, so the callbacks hold Refs and test
 * them first.
 */
#include "ui/layers/bottom_nav_block_button.h"

#include <utility>

#include "core/game_event_bus.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_links.h"
#include "ui/layers/popup_confirm_layer_data.h"

namespace game {

void BottomNavBlockButton::SetBlocked(bool isBlock) {
    for (const BlockToggle& entry : _blockToggles) {
        // Cover and toggle are switched in opposite directions, so one of them takes the press.
        // Each is tested alone, so an entry with only one of them still works.
        if (entry.Button) entry.Button->SetEnabled(isBlock);
        if (entry.Toggle && entry.Toggle->Toggle) entry.Toggle->Toggle->SetEnabled(!isBlock);
    }
}

void BottomNavBlockButton::OpenBlockToggle(ToggleEffector* toggle) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) return;
    const engine::Ref<BottomNavBlockButton> self(this);
    const engine::Ref<ToggleEffector> tab(toggle);
    PopupConfirmLayerData data;
    data.TitleTerm = "ui_popup_notify_title";
    data.ContentTerm = "ui_popup_noti_last_chance";
    data.OnOkClick = engine::Action::Closure([self, tab] {
        if (!self) return;
        // Uncovers first, so the tab's toggle is enabled again by the time it is switched on.
        self->IgnoreAllPack();
        if (tab && tab->Toggle) tab->Toggle->SetIsOn(true);
    });
    data.OnCancelClick = engine::Action::Closure([] { GameEventBus::CancelIgnoreLastPackShop.Invoke(); });
    layers->ShowPopupConfirmLayer(std::move(data));
}

void BottomNavBlockButton::IgnoreAllPack() {
    SetBlocked(false);
    if (const auto& ignore = LayerOpenerLinks::Get().IgnoreAllLastChancePacks) ignore();
}

// The covers' listeners go with this object.
void BottomNavBlockButton::Start() {
    for (const BlockToggle& entry : _blockToggles) {
        if (!entry.Button) continue;
        // The closure keeps its own Ref to the tab rather than a reference into _blockToggles,
        // whose entries may move.
        entry.Button->onClick().AddListener(engine::Action::Closure(
            this,
            [this, tab = engine::Ref<ToggleEffector>(entry.Toggle.Get())] { OpenBlockToggle(tab.Get()); }));
    }
    SetBlocked(false);
}

void BottomNavBlockButton::OnCloned(const engine::CloneMap& clones) {
    for (BlockToggle& entry : _blockToggles) {
        entry.Toggle.Remap(clones);
        entry.Button.Remap(clones);
    }
}

}  // namespace game
