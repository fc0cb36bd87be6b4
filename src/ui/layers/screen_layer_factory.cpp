/*
 * Picks and adds the component class that drives a screen, given its layer type. A map of makers,
 * filled through LinkLayerClass, is asked first; a fixed switch answers for types with no entry,
 * and a plain LayerBase covers the rest. This lets code above this floor supply its screen classes
 * without being included here. A link affects only later AddLayerOfType calls, so it has to be
 * made before the template object gets its layer.
 */
#include "ui/layers/screen_layer_factory.h"

#include <map>

#include "engine/scene/game_object.h"
#include "ui/layers/challenge_detail_popup_base.h"
#include "ui/layers/equipment_info_popup_base.h"
#include "ui/layers/lucky_spin_layer_base.h"
#include "ui/layers/merge_item_success_popup_base.h"
#include "ui/layers/open_chest_popup_base.h"
#include "ui/layers/open_egg_popup_base.h"
#include "ui/layers/popup_remove_ads_layer_base.h"
#include "ui/layers/popup_starter_pack_layer_base.h"
#include "ui/layers/support_pack_layer_base.h"
#include "ui/layers/ui_account_sync.h"
#include "ui/layers/ui_check_update_layer.h"
#include "ui/layers/ui_end_game_layer.h"
#include "ui/layers/ui_keep_playing_layer.h"
#include "ui/layers/ui_navigation_bar_layer.h"
#include "ui/layers/ui_new_feature_unlock_require_layer.h"
#include "ui/layers/ui_new_skill_unlocked_layer.h"
#include "ui/layers/ui_popup_confirm_layer.h"
#include "ui/layers/ui_popup_feedback_layer.h"
#include "ui/layers/ui_popup_offer_layer.h"
#include "ui/layers/ui_popup_pre_lose.h"
#include "ui/layers/ui_popup_x2_ad_layer.h"

namespace game {
namespace {

// The map is built on the first call, so a link made while other statics are still being
// constructed finds it ready.
std::map<LayerType, LayerClassMaker>& LinkedLayerClasses() {
    static std::map<LayerType, LayerClassMaker> makers;
    return makers;
}

}  // namespace

// Unlinking does not leave the type without a layer: the next AddLayerOfType falls through to the
// switch. Linking A and then B for one type leaves only B.
void LinkLayerClass(LayerType layerType, LayerClassMaker maker) {
    if (maker == nullptr) {
        LinkedLayerClasses().erase(layerType);
        return;
    }
    LinkedLayerClasses()[layerType] = maker;
}

LayerBase* AddLayerOfType(engine::GameObject& object, LayerType layerType) {
    const auto linked = LinkedLayerClasses().find(layerType);
    if (linked != LinkedLayerClasses().end()) {
        // A linked maker has the final word: when it returns null, the caller gets null and the
        // switch is not tried.
        LayerBase* layer = linked->second(object);
        // The type is set again after construction because one class may be linked for several
        // types, while its constructor can name only one.
        if (layer != nullptr) layer->SetLayerType(layerType);
        return layer;
    }
    // Several of these classes are bases that mainly hold what they are handed; EndGameLayerBase,
    // for instance, adds just the stored result to LayerBase.
    switch (layerType) {
        case LayerType::AccountSync:
            return object.AddComponent<AccountSyncLayerBase>();
        case LayerType::ChallengeDetailLayer:
            return object.AddComponent<ChallengeDetailPopupBase>();
        case LayerType::CheckUpdateLayer:
            return object.AddComponent<UICheckUpdateLayer>();
        case LayerType::EndGameLayer:
            return object.AddComponent<EndGameLayerBase>();
        case LayerType::KeepPlayingLayer:
            return object.AddComponent<KeepPlayingLayerBase>();
        case LayerType::LuckySpinLayer:
            return object.AddComponent<LuckySpinLayerBase>();
        case LayerType::NavigationBarLayer:
            return object.AddComponent<UINavigationBarLayer>();
        case LayerType::NewFeatureUnlockRequireLayer:
            return object.AddComponent<UINewFeatureUnlockRequireLayer>();
        case LayerType::NewSkillUnlockedLayer:
            return object.AddComponent<UINewSkillUnlockedLayer>();
        case LayerType::PopupConfirmLayer:
            return object.AddComponent<UIPopupConfirmLayer>();
        case LayerType::PopupEquipmentInfor:
            return object.AddComponent<EquipmentInfoPopupBase>();
        case LayerType::PopupFeedbackLayer:
            return object.AddComponent<UIPopupFeedbackLayer>();
        case LayerType::PopupMergeItemSuccess:
            return object.AddComponent<MergeItemSuccessPopupBase>();
        case LayerType::PopupOfferLayer:
            return object.AddComponent<PopupOfferLayerBase>();
        case LayerType::PopupOpenChessEquipment:
            return object.AddComponent<OpenChestPopupBase>();
        case LayerType::PopupOpenEggPet:
            return object.AddComponent<OpenEggPopupBase>();
        case LayerType::PopupPreLose:
            return object.AddComponent<UIPopupPreLose>();
        case LayerType::PopupRemoveAds:
            return object.AddComponent<PopupRemoveAdsLayerBase>();
        case LayerType::PopupStarterPack:
            return object.AddComponent<PopupStarterPackLayerBase>();
        case LayerType::PopupX2AdLayer:
            return object.AddComponent<PopupX2AdLayerBase>();
        case LayerType::SupportPackLayer:
            return object.AddComponent<SupportPackLayerBase>();
        // ShopLayer ends here when nothing is linked for it: ShopLayerBase has a pure virtual
        // InitData and cannot be created. The type is passed in because LayerBase has no fixed
        // one.
        default:
            return object.AddComponent<LayerBase>(layerType);
    }
}

}  // namespace game
