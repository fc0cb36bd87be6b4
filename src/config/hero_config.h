#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/hero_data.h"
#include "config/presentation/hero_asset_config.h"

namespace game {

class BaseAbilities;
class SkillDatabaseSO;

// One hero as the game uses him: his data record paired with his asset record. Reused across rebuilds of
// the hero database's index, so pointers to it stay valid as long as the database lives. Main thread.
class HeroConfig {
public:
    // A hero without assets; the skill cache starts empty.
    explicit HeroConfig(HeroData data);

    const HeroData& Data() const { return data_; }
    // Never missing: a hero without an asset record has the one shared empty record.
    const HeroAssetConfig& Assets() const { return *assets_; }
    // Replaces both records (none: the shared empty asset record) and drops the skill cache.
    void Set(HeroData data, std::shared_ptr<const HeroAssetConfig> assets);

    int32_t HeroID() const { return data_.HeroID; }
    const std::string& HeroName() const { return data_.HeroName; }
    const std::string& HeroKey() const { return data_.HeroKey; }
    HeroLogicType LogicType() const { return data_.LogicType; }
    HeroUnlockType UnlockType() const { return data_.UnlockType; }
    int32_t UnlockGemCost() const { return data_.UnlockGemCost; }
    IAPCategory UnlockPack() const { return data_.UnlockPack; }
    AudioClipName BasicAttackSound() const { return data_.BasicAttackSound; }
    float ProjectileSpeed() const { return data_.ProjectileSpeed; }
    HapticType ProjectileHitHapticType() const { return data_.ProjectileHitHapticType; }
    float ProjectileHitShakeValue() const { return data_.ProjectileHitShakeValue; }
    float ProjectileHitShakeDuration() const { return data_.ProjectileHitShakeDuration; }
    float DeathPresentationDuration() const { return data_.DeathPresentationDuration; }
    const Sprite& UnlockedHeroIcon() const { return assets_->UnlockedHeroIcon; }
    const Sprite& LockedHeroIcon() const { return assets_->LockedHeroIcon; }
    const std::string& HeroPrefab() const { return assets_->HeroPrefab; }
    const std::shared_ptr<SkillUpgradeDatabaseSO>& SkillUpgradeDatabase() const {
        return assets_->SkillUpgradeDatabase;
    }
    const std::shared_ptr<HeroMasteryConfigSO>& MasteryConfig() const { return assets_->MasteryConfig; }

    // An id of at least 1 and an object template named in the asset record.
    bool IsPlayable() const;
    // Gem heroes; Carnival heroes while no carnival is in progress.
    bool CanBuyWithGem() const;
    // A Carnival hero while the carnival event runs.
    bool CanGoToCarnival() const;
    // An IAP hero that names his pack.
    bool CanUnlockWithPack() const;

    // The hero's own skills in display order, resolved through the holder's skill database (types it
    // lacks left out; empty without a holder or database). The same list object every time, refilled when
    // the database or its Version changed; callers must not change it. A template only because the skill
    // database lives on a floor above this one: the body is compiled where the database is known.
    template <class Database = SkillDatabaseSO>
    const std::vector<std::shared_ptr<BaseAbilities>>& ExclusiveSkills() const;

private:
    HeroData data_;
    std::shared_ptr<const HeroAssetConfig> assets_;
    mutable std::vector<std::shared_ptr<BaseAbilities>> cachedExclusiveSkills_;
    // Weak, so that a new database made where a dead one lay is not taken for it.
    mutable std::weak_ptr<SkillDatabaseSO> cachedSkillDatabase_;
    mutable int cachedSkillDatabaseVersion_ = -1;
};

template <class Database>
const std::vector<std::shared_ptr<BaseAbilities>>& HeroConfig::ExclusiveSkills() const {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const std::shared_ptr<Database> database = holder ? holder->SkillDatabase : nullptr;
    const int version = database ? database->Version() : -1;
    if (database == cachedSkillDatabase_.lock() && version == cachedSkillDatabaseVersion_)
        return cachedExclusiveSkills_;
    cachedSkillDatabase_ = database;
    cachedSkillDatabaseVersion_ = version;
    // ResolveSkills is the database's own (found with it); assigning keeps this list object.
    cachedExclusiveSkills_ = ResolveSkills(database.get(), data_.ExclusiveSkills);
    return cachedExclusiveSkills_;
}

}  // namespace game
