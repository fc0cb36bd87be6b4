/*
 * Ties the unlock target kinds to the classes that serve them, so that a milestone can make its
 * target from UnlockTargetType alone.
 */
#pragma once

#include "config/progression_unlock/fortune_progression_unlock_config.h"
#include "config/progression_unlock/game_speed_progression_unlock_config.h"
#include "config/progression_unlock/layer_progression_unlock_config.h"
#include "config/progression_unlock/pet_equip_slot_progression_unlock_config.h"
#include "config/progression_unlock/rogue_like_action_progression_unlock_config.h"
#include "core/factory_generic.h"

namespace game {

// A new kind needs its class in this list as well as its enum value. The specialisation has to be
// seen before anything instantiates ProductList for this base.
template <>
struct ProductList<ProgressionUnlockTargetBase>
    : Products<ProgressionUnlockTargetBase, LayerProgressionUnlockConfig, PetEquipSlotProgressionUnlockConfig,
               RogueLikeActionProgressionUnlockConfig, GameSpeedProgressionUnlockConfig,
               FortuneProgressionUnlockConfig> {};

// A new unlock target of each kind.
using ProgressionUnlockTargetFactory =
    FactoryGeneric<ProgressionUnlockTargetType, ProgressionUnlockTargetBase>;

}  // namespace game
