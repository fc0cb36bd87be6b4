/*
 * Pairs a hero's data with his assets and decides how he can be unlocked. The constructor and Set
 * both keep assets_ non-null, which the accessors rely on when they dereference it unchecked.
 */
#include "config/hero_config.h"

#include <utility>

#include "events/carnival/carnival_runtime.h"

namespace game {
namespace {

const std::shared_ptr<const HeroAssetConfig>& SharedEmptyHeroAssets() {
    // Built once on first use and shared by heroes without assets; being const, no hero can change
    // it for another.
    static const std::shared_ptr<const HeroAssetConfig> empty = std::make_shared<const HeroAssetConfig>();
    return empty;
}

}  // namespace

HeroConfig::HeroConfig(HeroData data) : data_(std::move(data)), assets_(SharedEmptyHeroAssets()) {}

void HeroConfig::Set(HeroData data, std::shared_ptr<const HeroAssetConfig> assets) {
    data_ = std::move(data);
    assets_ = assets ? std::move(assets) : SharedEmptyHeroAssets();
    // These three resets belong together: a null database with version -1 is what ExclusiveSkills
    // compares for a missing database, so an uncleared list would be returned as current.
    cachedExclusiveSkills_.clear();
    cachedSkillDatabase_.reset();
    cachedSkillDatabaseVersion_ = -1;
}

bool HeroConfig::IsPlayable() const {
    return HeroID() >= 1 && !HeroPrefab().empty();
}

bool HeroConfig::CanBuyWithGem() const {
    switch (UnlockType()) {
        case HeroUnlockType::Gem:
            return true;
        case HeroUnlockType::Carnival:
            return !CarnivalRuntime::IsEventOngoing();
        case HeroUnlockType::IAP:
        case HeroUnlockType::Unavailable:
            return false;
    }
    // Reached only by a value outside the listed enumerators.
    return false;
}

bool HeroConfig::CanGoToCarnival() const {
    return UnlockType() == HeroUnlockType::Carnival && CarnivalRuntime::IsEventRunning();
}

bool HeroConfig::CanUnlockWithPack() const {
    return UnlockType() == HeroUnlockType::IAP && UnlockPack() != IAPCategory::None;
}

}  // namespace game
