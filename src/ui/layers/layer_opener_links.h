#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/layer_type.h"
#include "core/show_layer_group_data.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace game {

class BaseAbilities;

// A skill as the new-skill notice shows it: its icon and its texts in the current language.
struct NewSkillNoticeTexts {
    std::string Icon;
    std::string Name;
    std::string Description;
};

// What the screen openers ask of the features above them; the app fills these at set-up and a host's
// boot empties them. An unset answer: every screen unlocked, no run, nothing to pause, no remove-ads offer.
struct LayerOpenerLinks {
    // Whether a main screen's tab is open (pets ask the pet system, the rest the progression bar).
    std::function<bool(LayerType)> IsLayerUnlocked;
    // The in-run screen of the current run mode; none without a run manager.
    std::function<std::optional<LayerType>()> CurrentGameplayLayerType;
    // Pauses the run, when there is one.
    std::function<void()> PauseGameplay;
    // The remove-ads popup may follow an end-of-run advert: the first interstitial was shown and adverts
    // were not removed.
    std::function<bool()> CanOfferRemoveAds;

    // Why a screen is still locked; none when it is open.
    std::function<std::optional<std::string>(LayerType)> TryGetLayerLockedMessage;
    // What unlocks a locked screen, for its notice, in the current language; empty when unknown.
    std::function<std::string(LayerType)> DescribeFeatureUnlockCondition;
    // Marks every shop pack's last chance as seen (the navigation's block popup).
    std::function<void()> IgnoreAllLastChancePacks;
    // The pet database and the save record are loaded.
    std::function<bool()> IsPetDataReady;
    // The reward popup's group for its data and the set-up of the counters in it (the pets' navigation);
    // unset: the popup alone, nothing to set up.
    std::function<std::shared_ptr<ShowLayerGroupData>(const PopupRewardLayerData&)> CreateRewardGroup;
    std::function<void(LayerGroup*)> InitResourceLayers;
    // The pet summon screen's and the pet detail popup's groups (the pets' navigation); unset: the screen
    // alone.
    std::function<std::shared_ptr<ShowLayerGroupData>()> CreateSummonGroup;
    std::function<std::shared_ptr<ShowLayerGroupData>()> CreateInfoGroup;
    // The new-skill notice's icon and texts of a skill; unset: the notice shows nothing.
    std::function<NewSkillNoticeTexts(const BaseAbilities&)> DescribeNewSkill;
    // The navigation bar's hero tab was pressed (the hero tour counts it as the tap it points at).
    std::function<void()> HeroTabPressed;
    // The navigation bar's equipment tab was pressed (the equipment tutorial counts it).
    std::function<void()> EquipmentTabPressed;
    // The navigation bar's pet tab was pressed while the pet screen is unlocked (the pet tutorial counts it).
    std::function<void()> PetTabPressed;
    // The navigation bar's shop tab was pressed while the shop is unlocked (the equipment tutorial counts
    // it).
    std::function<void()> ShopTabPressed;

    static LayerOpenerLinks& Get();
};

}  // namespace game
