/*
 * Connects the badge system to the game's concrete badge logics and to its configured animation
 * numbers. One call registers the logic types with the factory and installs a function through
 * which the animations obtain their tuning. That function reads the configuration holder when it
 * is called, so linking itself needs no configuration.
 */
#include "app/notify_links.h"

#include "config/config_holder.h"
#include "config/presentation/game_feel_config_so.h"
#include "offers/growth_fund/growth_fund_notify_logic.h"
#include "screens/carnival/carnival_notify_logic.h"
#include "screens/challenges/challenge_notify_logic.h"
#include "screens/fortune/fortune_notify_logic.h"
#include "screens/notify/free_gold_notify_logic.h"
#include "screens/notify/hero_equipment_notify_logic_base.h"
#include "screens/notify/hero_notify_logic.h"
#include "screens/notify/pet_notify_logic_base.h"
#include "screens/notify/pet_upgrade_notify_logic.h"
#include "screens/notify/shop_notify_logic_base.h"
#include "ui/notify/notify_anim_tuning.h"
#include "ui/notify/notify_factory.h"

namespace game {
namespace {

// Gives no value while the configuration holder or its game-feel asset is absent, so the caller
// must handle an empty result and not count on numbers being there.
std::optional<NotifyAnimTuning> TuningFromGameFeel() {
    engine::Ref<ConfigHolder> config = ConfigHolder::Instance();
    if (!config || !config->GameFeelConfig) return std::nullopt;
    const GameFeelConfigSO& feel = *config->GameFeelConfig;
    // Designated initializers must follow the declaration order of NotifyAnimTuning, and a field
    // left out here would silently take its default, so a new tuning field needs its own line.
    return NotifyAnimTuning{.NotifyHopHeight = feel.NotifyHopHeight,
                            .NotifyHopDuration = feel.NotifyHopDuration,
                            .NotifySecondHopRatio = feel.NotifySecondHopRatio,
                            .NotifyHopPause = feel.NotifyHopPause,
                            .NotifyShakeAngle = feel.NotifyShakeAngle,
                            .NotifyShakeCount = feel.NotifyShakeCount,
                            .NotifyShakeDuration = feel.NotifyShakeDuration,
                            .NotifyShakePause = feel.NotifyShakePause};
}

}  // namespace

void LinkNotify() {
    // The logic type is the template argument, so a new badge logic needs a line in this list as
    // well as the include of its header.
    NotifyFactory::Register<FreeGoldNotifyLogic>();
    NotifyFactory::Register<SummonPetByAdsNotifyLogic>();
    NotifyFactory::Register<SummonPetByEggNotifyLogic>();
    NotifyFactory::Register<SummonPetNotifyLogic>();
    NotifyFactory::Register<PetUpgradeNotifyLogic>();
    NotifyFactory::Register<HeroNotifyLogic>();
    NotifyFactory::Register<HeroUpgradeNotifyLogic>();
    NotifyFactory::Register<HeroEquipmentNavNotifyLogic>();
    NotifyFactory::Register<HeroEquipmentUpgradeNotifyLogic>();
    NotifyFactory::Register<HeroEquipmentMergeNotifyLogic>();
    NotifyFactory::Register<ShopNotifyLogic>();
    NotifyFactory::Register<ShopPremiumNotifyLogic>();
    NotifyFactory::Register<ShopOffersNotifyLogic>();
    NotifyFactory::Register<GrowthFundNotifyLogic>();
    NotifyFactory::Register<GrowthFundStageNotifyLogic>();
    NotifyFactory::Register<CarnivalNotifyLogic>();
    NotifyFactory::Register<ChallengeNotifyLogic>();
    NotifyFactory::Register<ChallengeEnergyNotifyLogic>();
    NotifyFactory::Register<ChallengeEquipmentNotifyLogic>();
    NotifyFactory::Register<ChallengePetNotifyLogic>();
    NotifyFactory::Register<FortuneEquipmentNotifyLogic>();
    NotifyFactory::Register<FortunePetNotifyLogic>();
    // The function itself is handed over, not its result: the eight numbers are read from the
    // configuration on each call of it.
    NotifyAnimTuning::SetSource(&TuningFromGameFeel);
}

}  // namespace game
