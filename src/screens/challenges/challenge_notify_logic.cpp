/*
 * Decides whether challenge badges light up and keeps them current. Service and menu events ask an
 * attached badge to refresh, and HasAttempt then passes three gates in order: the challenge
 * screen's unlock, the challenge's own unlock and the progress service's check that a run can
 * start. The view logics behind the second gate sit in one map shared by the badges and are bound
 * to a configuration again at each lookup.
 */
#include "screens/challenges/challenge_notify_logic.h"

#include <array>
#include <map>

#include "challenges/challenge_daily_reset_service.h"
#include "challenges/challenge_database_so.h"
#include "challenges/challenge_progress_service.h"
#include "challenges/challenge_view_logic.h"
#include "config/config_holder.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "offers/passes/card_pass_service.h"
#include "progression/progression_bar_service.h"
#include "screens/main_menu/ui_main_menu_layer.h"

namespace game {
namespace {

// Every challenge type, ascending.
constexpr std::array kChallengeTypes{ChallengeType::None, ChallengeType::Energy, ChallengeType::Equipment,
                                     ChallengeType::Pet};

// One view logic per type, shared by every challenge badge; a type without a class keeps its empty entry.
std::map<ChallengeType, std::unique_ptr<ChallengeViewLogicBase>>& ViewLogicCache() {
    // Built on the first call, so users need no particular initialisation order among statics.
    static std::map<ChallengeType, std::unique_ptr<ChallengeViewLogicBase>> cache;
    return cache;
}

// Clearing destroys the view logics, so a raw pointer from GetViewLogic must not be kept across a
// static reset.
const engine::StaticResetRegistration kChallengeNotifyCacheReset{"ChallengeNotifyLogicBase::viewLogics",
                                                                 [] { ViewLogicCache().clear(); }};

// The holder's database wins; the daily reset service's one stands in while there is no holder or
// its database is unset. The result can still be null.
std::shared_ptr<const ChallengeDatabaseSO> BadgeDatabase() {
    if (const engine::Ref<ConfigHolder> config = ConfigHolder::Instance();
        config && config->ChallengeDatabase)
        return config->ChallengeDatabase;
    return ChallengeDailyResetService::Database();
}

// Attaching and detaching each build their own delegate, so removal depends on both binding the
// same method to the same object.
engine::Delegate<> BadgeRefresh(NotifyLogicBase* logic) {
    return engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(logic);
}

}  // namespace

// The delegates carry a raw pointer to this badge, so each subscription here needs its counterpart
// in OnDetach.
void ChallengeNotifyLogicBase::OnAttach() {
    UIMainMenuLayer::OnLayerInit.Register(BadgeRefresh(this));
    ChallengeProgressService::OnProgressChanged +=
        engine::Delegate<ChallengeType>::Bind<&ChallengeNotifyLogicBase::OnProgressChanged>(this);
    ChallengeDailyResetService::OnDailyReset += BadgeRefresh(this);
    CardPassService::OnCardPassChanged += BadgeRefresh(this);
    DataManager::OnValidatePlayerData += BadgeRefresh(this);
}

void ChallengeNotifyLogicBase::OnDetach() {
    UIMainMenuLayer::OnLayerInit.UnRegister(BadgeRefresh(this));
    ChallengeProgressService::OnProgressChanged -=
        engine::Delegate<ChallengeType>::Bind<&ChallengeNotifyLogicBase::OnProgressChanged>(this);
    ChallengeDailyResetService::OnDailyReset -= BadgeRefresh(this);
    CardPassService::OnCardPassChanged -= BadgeRefresh(this);
    DataManager::OnValidatePlayerData -= BadgeRefresh(this);
}

// The type is ignored: progress in one challenge also refreshes the badges of the others, which
// costs only an extra evaluation.
void ChallengeNotifyLogicBase::OnProgressChanged(ChallengeType /*type*/) {
    RequestRefresh();
}

NotifyKeyName ChallengeNotifyLogicBase::GetNotifyKey(ChallengeType type) {
    switch (type) {
        case ChallengeType::Energy:
            return NotifyKeyName::ChallengeEnergy;
        case ChallengeType::Equipment:
            return NotifyKeyName::ChallengeEquipment;
        case ChallengeType::Pet:
            return NotifyKeyName::ChallengePet;
        default:
            return NotifyKeyName::None;
    }
}

bool ChallengeNotifyLogicBase::HasAttempt(ChallengeType type) {
    // While the screen is locked, no configuration is looked up and no view logic is made. The
    // overload taking a configuration does not check this gate itself.
    if (!ProgressionBarService::IsLayerUnlocked(LayerType::ChallengeLayer)) return false;
    const std::shared_ptr<const ChallengeDatabaseSO> database = BadgeDatabase();
    return HasAttempt(database ? database->GetConfig(type) : nullptr);
}

bool ChallengeNotifyLogicBase::HasAttempt(const std::shared_ptr<const ChallengeConfigSO>& config) {
    if (!config) return false;
    const ChallengeViewLogicBase* view = GetViewLogic(config);
    // The short circuit matters: CanStartRun is not asked about a challenge that is locked or has
    // no view logic.
    return view != nullptr && view->IsUnlockChallenge() &&
           ChallengeProgressService::CanStartRun(config.get());
}

bool ChallengeNotifyLogicBase::HasAnyAttempt() {
    for (ChallengeType type : kChallengeTypes) {
        // None is part of the list and has to be skipped. The first playable type ends the search,
        // so with Energy used up and Equipment playable, Pet is not examined.
        if (type != ChallengeType::None && HasAttempt(type)) return true;
    }
    return false;
}

ChallengeViewLogicBase* ChallengeNotifyLogicBase::GetViewLogic(
    const std::shared_ptr<const ChallengeConfigSO>& config) {
    if (!config) return nullptr;
    auto& cache = ViewLogicCache();
    auto found = cache.find(config->ChallengeType);
    if (found == cache.end()) {
        std::unique_ptr<ChallengeViewLogicBase> made;
        if (ChallengeViewFactory::Has(config->ChallengeType))
            made = ChallengeViewFactory::Get(config->ChallengeType);
        // A type without a class is stored as a null entry, so the factory is asked about it once
        // and later lookups stop at the check below.
        found = cache.emplace(config->ChallengeType, std::move(made)).first;
    }
    if (!found->second) return nullptr;
    // Binding happens on each call because configurations of one type share the object. A pointer
    // kept from an earlier call describes whichever configuration was asked for last.
    found->second->SetUpData(config);
    return found->second.get();
}

}  // namespace game
