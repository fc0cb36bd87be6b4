/*
 * Ties a side item's requirement check to the menu layer's show event, subscribing in Awake and
 * unsubscribing in OnDestroy.
 */
#include "screens/main_menu/mm_item_base.h"

namespace game {
namespace {

engine::Delegate<> MMItemShowHandler(MMItemBase* item) {
    return engine::Delegate<>::Bind<&MMItemBase::CheckShow>(item);
}

}  // namespace

void MMItemBase::SetShow(bool shown) {
    // Switches mainItem alone; without one, the requirement is still checked but nothing changes.
    if (mainItem) mainItem->SetActive(shown);
}

void MMItemBase::Awake() {
    if (mUIMainMenuLayer) mUIMainMenuLayer->OnShowLayer().AddListener(MMItemShowHandler(this));
}

void MMItemBase::OnDestroy() {
    if (mUIMainMenuLayer) mUIMainMenuLayer->OnShowLayer().RemoveListener(MMItemShowHandler(this));
}

void MMItemBase::OnCloned(const engine::CloneMap& clones) {
    mUIMainMenuLayer.Remap(clones);
    mainItem.Remap(clones);
}

}  // namespace game
