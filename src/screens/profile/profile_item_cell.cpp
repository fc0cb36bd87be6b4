/*
 * Paints one list cell from its catalogue and passes the player's choice on. SetupData reads the
 * entry's state afresh at each call; turning the toggle on runs OnToggleChanged, which goes
 * through the catalogue to the popup. An empty link skips just its own part.
 */
#include "screens/profile/profile_item_cell.h"

#include "engine/delegate.h"

namespace game {

void ProfileItemCell::OnEnable() {
    if (engine::Toggle* cellToggle = toggle.Get())
        cellToggle->onValueChanged().AddListener(
            engine::Delegate<bool>::Bind<&ProfileItemCell::OnToggleChanged>(this));
}

void ProfileItemCell::OnDisable() {
    if (engine::Toggle* cellToggle = toggle.Get())
        cellToggle->onValueChanged().RemoveListener(
            engine::Delegate<bool>::Bind<&ProfileItemCell::OnToggleChanged>(this));
}

void ProfileItemCell::SetupData() {
    const bool owned = catalogue_.IsOwned(id);
    if (engine::GameObject* lock = lockMark.Get()) lock->SetActive(!owned);
    const bool marked = catalogue_.ShowsEquippedMark(id);
    if (engine::GameObject* mark = equippedMark.Get()) mark->SetActive(marked);
    // Set quietly, since a notification would run OnToggleChanged and select the entry on a mere
    // repaint. The plain id decides here, so an equipped frame that is not owned has its toggle on
    // but no mark.
    if (engine::Toggle* cellToggle = toggle.Get())
        cellToggle->SetIsOnWithoutNotify(id == catalogue_.EquippedId());
    if (NotifyScaleAnim* badge = notifyScaleAnim.Get()) {
        if (catalogue_.IsNew(id)) {
            badge->StartScaleAnim();
        } else {
            badge->StopScaleAnim();
        }
    }
}

void ProfileItemCell::OnToggleChanged(bool isOn) {
    if (!isOn) return;
    if (NotifyScaleAnim* badge = notifyScaleAnim.Get()) badge->StopScaleAnim();
    // Select goes first so that the popup, rechecking its tab badges on the raised event, no
    // longer counts this entry as new.
    catalogue_.Select(id);
    catalogue_.RaiseCellSelected(id);
}

void ProfileItemCell::OnCloned(const engine::CloneMap& clones) {
    iconImage.Remap(clones);
    lockMark.Remap(clones);
    equippedMark.Remap(clones);
    toggle.Remap(clones);
    notifyScaleAnim.Remap(clones);
}

}  // namespace game
