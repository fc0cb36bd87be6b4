#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/card_pack_so.h"
#include "config/economy/chest_config_so.h"
#include "config/economy/free_reward_configs.h"
#include "config/economy/reward_icon_database_so.h"
#include "config/pet_database_so.h"
#include "config/presentation/avatar_frame_config_so.h"
#include "config/remote_data/user_segment.h"
#include "core/mono_singleton.h"

namespace game {

class MediationAdsConfigSO;
class CarnivalConfigSO;
class ChallengeDatabaseSO;
class DailyGiftConfigSO;
class DeluxeStarterPackCollection;
class EconomyDatabaseSO;
class EndGameInterstitialConfigSO;
class EnemyConfigs;
class EnemyDatabaseSO;
class EquipmentDatabaseSO;
class EquipmentProgressionConfigSO;
class EquipmentRarityConfigSO;
class EquipmentSetConfigSO;
class EquipmentVisualConfigSO;
class FortuneConfigSO;
class GameFeelConfigSO;
class GrowthFundStageCollection;
class HeroDatabaseSO;
class LevelConfigSO;
class LevelExpRequirementSO;
class LuckySpinConfigSO;
class MysteryShardConfigSO;
class OfferPackSO;
class PiggyBankEnergyCollection;
class ProgressionBarConfigSO;
class RewardConvertCollection;
class RewardItemSO;
class SkillDatabaseSO;
class StageConfigSO;
class StageDatabaseSO;
class StageOfferConfigSO;
class UISkillTooltip;
class UIGrowthTooltip;
struct PlayerDefaultConfigSO;

// The one access point to the game's configuration objects. Each reference is set when the game is
// assembled; an empty one counts as missing. Stages, enemies and user segments come from downloaded
// copies when the remote data store holds data of that kind.
class ConfigHolder : public MonoSingleton<ConfigHolder> {
public:
    std::shared_ptr<game::LevelConfigSO> LevelConfigSO;
    std::shared_ptr<game::AvatarConfigSO> AvatarConfigSO;
    std::shared_ptr<game::FrameConfigSO> FrameConfigSO;
    std::shared_ptr<game::DailyGiftConfigSO> DailyGiftConfigSO;
    std::shared_ptr<game::FreeGoldConfigSO> FreeGoldConfigSO;
    std::shared_ptr<game::FreeGemConfigSO> FreeGemConfigSO;
    std::shared_ptr<game::ChestConfigSO> ChestConfigSO;
    std::shared_ptr<game::OfferPackSO> OfferPackSO;
    std::shared_ptr<game::MediationAdsConfigSO> MediationAdsConfigSO;
    std::shared_ptr<game::EndGameInterstitialConfigSO> EndGameInterstitialConfigSO;
    std::shared_ptr<game::ProgressionBarConfigSO> ProgressionBarConfigSO;
    std::shared_ptr<game::CardPackSO> CardPackSO;
    std::shared_ptr<game::StageOfferConfigSO> StageOfferConfigSO;
    std::shared_ptr<game::PiggyBankEnergyCollection> PiggyBankEnergyCollection;
    std::shared_ptr<game::GrowthFundStageCollection> GrowthFundStageCollection;
    std::shared_ptr<game::RewardConvertCollection> RewardConvertCollection;
    std::shared_ptr<game::DeluxeStarterPackCollection> DeluxeStarterPackCollection;
    std::shared_ptr<PlayerDefaultConfigSO> PlayerDefaultConfig;
    std::shared_ptr<LevelExpRequirementSO> LevelExpRequirement;
    std::shared_ptr<EnemyDatabaseSO> EnemyDatabase;
    std::shared_ptr<StageDatabaseSO> StageDatabase;
    std::shared_ptr<UserSegmentConfigSO> UserSegmentConfig;
    std::shared_ptr<EconomyDatabaseSO> EconomyDatabase;
    std::shared_ptr<HeroDatabaseSO> HeroDatabase;
    std::shared_ptr<SkillDatabaseSO> SkillDatabase;
    std::shared_ptr<EquipmentDatabaseSO> EquipmentDatabase;
    std::shared_ptr<PetDatabaseSO> PetDatabase;
    std::shared_ptr<ChallengeDatabaseSO> ChallengeDatabase;
    std::shared_ptr<MysteryShardConfigSO> MysteryShardConfig;
    std::shared_ptr<EquipmentRarityConfigSO> EquipmentRarityConfig;
    std::shared_ptr<EquipmentProgressionConfigSO> EquipmentProgressionConfig;
    std::shared_ptr<EquipmentSetConfigSO> EquipmentSetConfig;
    std::shared_ptr<EquipmentVisualConfigSO> EquipmentVisualConfig;
    std::shared_ptr<game::RewardItemSO> RewardItemSO;
    std::shared_ptr<RewardIconDatabaseSO> RewardIconDatabase;
    std::shared_ptr<game::LuckySpinConfigSO> LuckySpinConfigSO;
    std::shared_ptr<game::FortuneConfigSO> FortuneConfigSO;
    std::shared_ptr<game::CarnivalConfigSO> CarnivalConfigSO;
    std::shared_ptr<GameFeelConfigSO> GameFeelConfig;
    // Asleep template objects the tooltip service copies; they belong to the scene that holds them.
    engine::Ref<UISkillTooltip> SkillTooltipTemplate;
    engine::Ref<UIGrowthTooltip> GrowthTooltipTemplate;

    // Receives the active segment's name (none without a segment) at every RefreshUserSegment.
    using SegmentTracker = std::function<void(const std::optional<std::string>&)>;
    static void SetSegmentTracker(SegmentTracker tracker);
    // The player's record the segments are chosen by (none: no record yet), and the save repairs that run
    // once the lookups are built; both wired by the game's set-up.
    using PlayerDataSource = std::function<const PlayerData*()>;
    static void SetPlayerDataSource(PlayerDataSource source);
    using ContentRepairs = std::function<void()>;
    static void SetContentRepairs(ContentRepairs repairs);

    void Awake() override;

    // The built-in database, or its downloaded copy while stage data is stored; none without StageDatabase.
    std::shared_ptr<StageDatabaseSO> ActiveStageDatabase() const;
    int StageCount() const;
    std::shared_ptr<StageConfigSO> GetStageConfig(int32_t id) const;
    std::shared_ptr<EnemyConfigs> GetEnemyConfig(int32_t id) const;
    // The name of the enemy's template; none without a database or template.
    std::optional<std::string> GetEnemyPrefab(int32_t id) const;
    std::shared_ptr<UserSegmentConfigSO> ActiveUserSegmentConfig() const;
    const UserSegmentData* ActiveUserSegment() const;
    std::optional<std::string> ActiveUserSegmentName() const;

    void RefreshUserSegment();
    // Builds the held databases' lookups, then runs the repairs that need them.
    void InitializeDictionaries();

private:
    std::optional<UserSegmentRule> activeSegmentRule_;
};

}  // namespace game
