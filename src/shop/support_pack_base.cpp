/*
 * Closes the pre-lose offer after a pack's purchase and shows the pack only while a product is
 * found for its category.
 */
#include "shop/support_pack_base.h"

#include "core/game_event_bus.h"
#include "engine/scene/game_object.h"
#include "ui/layers/layer_manager.h"

namespace game {

void SupportPackBase::ActionRewardIAPComplete() {
    // The event or the closing group may destroy this view; the reference then reads as missing
    // and the refresh is skipped.
    const engine::Ref<SupportPackBase> self(this);
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance();
        layers && layers->GetLastGroupShowingLayerTypes().contains(LayerType::PopupPreLose)) {
        GameEventBus::ActiveHelperItem.Invoke();
        layers->CloseLastLayerGroup();
    }
    if (self) RefreshVisibility();
}

void SupportPackBase::RefreshVisibility() {
    const auto& lookUp = GameEventBus::GetIAPProductByCategory;
    gameObject()->SetActive(lookUp && lookUp(packCategory).has_value());
}

}  // namespace game
