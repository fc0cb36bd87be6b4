// The bot's upgrades between runs: Diamonds on hero mastery, Gold on the main-menu upgrades.
#include <algorithm>
#include <array>
#include <vector>

#include "config/hero_mastery_config_so.h"
#include "data/data_manager.h"
#include "engine/text/culture.h"
#include "engine/text/string_format.h"
#include "progression/hero_progression_service.h"
#include "progression/main_menu_upgrade_manager.h"
#include "run/auto_play/auto_play_service.h"

namespace game {
namespace {

// Running totals shared by all heroes of one PerformAutoUpgradeMastery call, so the batch ends in
// one save and one message.
struct MasterySpending {
    int count = 0;
    int spent = 0;
};

int DiamondBalance() {
    return DataManager::GetResourceAmount(ResourceTypes::Diamond);
}

// Buys the hero's mastery levels while they are affordable and accepted, at most the cap.
void UpgradeHeroMastery(int heroId, MasterySpending& spending) {
    // The cap bounds the loop even if each purchase is accepted; normally it ends sooner, at the
    // first level that is unaffordable or refused. The refusal text in failure is dropped.
    for (int level = 0; level < AutoPlayService::kMaxMasteryLevelsPerHero; ++level) {
        if (!HeroProgressionService::CanAffordMasteryUpgrade(heroId)) return;
        const int before = DiamondBalance();
        std::string failure;
        if (!HeroProgressionService::TryUpgradeMasteryDirect(heroId, failure)) return;
        AutoPlayService::SetTotalMasteryUpgradesCount(AutoPlayService::TotalMasteryUpgradesCount() + 1);
        spending.count += 1;
        // The cost is measured as the drop in balance, not taken from the configuration: 500
        // before and 380 after adds 120. The floor of 0 keeps a balance that rose meanwhile from
        // lowering the total.
        spending.spent += std::max(0, before - DiamondBalance());
    }
}

// Why nothing was bought for the hero.
std::string NoMasteryUpgradeMessage(int heroId, int startBalance) {
    const engine::Culture& invariant = engine::Culture::Invariant();
    int nextLevel = 0;
    const HeroMasteryLevelConfig* step = nullptr;
    if (HeroProgressionService::TryGetNextMasteryLevel(heroId, nextLevel, step) && step != nullptr) {
        // The shortage is tested before ownership, so a hero that is not owned, costing 80 with 50
        // held, is reported as too expensive, not as locked.
        if (startBalance < step->DiamondCost)
            return engine::Format(invariant, "Không đủ Kim Cương: Hiện có {0} 💎, cần {1} 💎 để lên Lv.{2}.",
                                  startBalance, step->DiamondCost, nextLevel);
        // Here the balance covers the cost and the hero is owned, yet no level was bought, so the
        // text only names the cost.
        if (HeroProgressionService::IsOwned(heroId))
            return engine::Format(invariant, "Chưa thể nâng cấp Mastery cho Hero {0} (Cần {1} 💎).", heroId,
                                  step->DiamondCost);
        return engine::Format(invariant, "Hero ID {0} chưa được mở khóa/sở hữu.", heroId);
    }
    // Reached when there is no next level to describe; an id below 1 means no hero was selected
    // and none could be taken from the list.
    if (heroId < 1) return "Chưa chọn Hero hợp lệ.";
    return engine::Format(invariant, "Hero ID {0} đã đạt cấp Mastery tối đa (hoặc chưa cấu hình mốc).",
                          heroId);
}

}  // namespace

int AutoPlayService::PerformAutoUpgradeMastery(std::string& detailMessage) {
    detailMessage.clear();
    if (!DataManager::PlayerData) {
        detailMessage = "Chưa có dữ liệu PlayerData.";
        return 0;
    }
    PlayerData& record = *DataManager::PlayerData;
    // The owned heroes, taken before any upgrade touches the list.
    std::vector<int> owned;
    if (record.HeroMasteryDataList)
        for (const auto& entry : *record.HeroMasteryDataList)
            if (entry) owned.push_back(entry->HeroID);
    int heroId = record.SelectedHeroId;
    if (heroId < 1 && record.HeroMasteryDataList && !record.HeroMasteryDataList->empty() &&
        record.HeroMasteryDataList->front()) {
        heroId = record.HeroMasteryDataList->front()->HeroID;
        // The selection changes in the record even if no level is bought afterwards.
        record.SelectedHeroId = heroId;
    }
    // Read before any purchase, so the failure message compares the cost with what the player held
    // at the start.
    const int startBalance = DiamondBalance();
    MasterySpending spending;
    if (heroId >= 1) UpgradeHeroMastery(heroId, spending);
    // The selected hero has had its turn; without the test it would get a second round of up to
    // 100 levels.
    for (int other : owned)
        if (other != heroId) UpgradeHeroMastery(other, spending);

    if (spending.count >= 1) {
        // One save covers the whole batch, and none is made when nothing was bought.
        HeroProgressionService::CommitMasterySave();
        detailMessage = engine::Format(engine::Culture::Invariant(),
                                       "Đã nâng cấp {0} bậc Hero Mastery (Tốn {1} 💎, còn {2} 💎)!",
                                       spending.count, spending.spent, DiamondBalance());
        lastMainMenuSummary_ = detailMessage;
    } else {
        // Explains the selected hero only, though the others were tried too. The text goes to the
        // caller; lastMainMenuSummary_ keeps the last success.
        detailMessage = NoMasteryUpgradeMessage(heroId, startBalance);
    }
    return spending.count;
}

int AutoPlayService::PerformAutoUpgradeMastery() {
    std::string detail;
    return PerformAutoUpgradeMastery(detail);
}

int AutoPlayService::PerformAutoUpgradeMainMenu() {
    if (!DataManager::PlayerData || !MainMenuUpgradeManager::IsFeatureUnlocked()) return 0;
    constexpr std::array kOrder{MainMenuUpgradeType::PowerUp, MainMenuUpgradeType::MaxHP,
                                MainMenuUpgradeType::Income};
    int count = 0;
    bool bought = true;
    // Each pass buys at most one upgrade, and a pass that buys nothing ends the loop.
    while (bought && count < kMaxMainMenuUpgradesPerCall) {
        bought = false;
        for (MainMenuUpgradeType type : kOrder) {
            int cost = 0;
            // A type without a cost, too dear or refused gives way to the next. With 100 Gold and
            // costs of 120, 70 and 20, PowerUp is skipped and MaxHP is bought, leaving 30.
            if (!MainMenuUpgradeManager::TryGetUpgradeCost(type, cost)) continue;
            if (cost > DataManager::GetResourceAmount(ResourceTypes::Gold)) continue;
            if (!MainMenuUpgradeManager::TryUpgrade(type)) continue;
            totalMainMenuUpgradesCount_ += 1;
            count += 1;
            bought = true;
            // Starts over from PowerUp with fresh costs and balance, so the priority holds for
            // each single purchase and not just for the first.
            break;
        }
    }
    // A call that buys nothing leaves the earlier summary standing.
    if (count > 0)
        lastMainMenuSummary_ = engine::Format(engine::Culture::Invariant(),
                                              "Đã nâng cấp {0} lần Main Menu (PowerUp/HP/Gold)!", count);
    return count;
}

}  // namespace game
