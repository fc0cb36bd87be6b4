/*
 * Fills the pet system's table of callbacks, so that pet code reaches passes, combat, the arena
 * and ads through it. Each call assigns the same entries again.
 */
#include "app/pet_links.h"

#include "offers/passes/card_pass_service.h"
#include "pets/combat/pet_combat_runtime.h"
#include "pets/pet_system_links.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "services/ad_mediation_manager.h"

namespace game {

void LinkPets() {
    PetSystemLinks& links = PetSystemLinks::Get();
    links.CardPassChanged = &CardPassService::OnCardPassChanged;
    links.PetShopRewardMultiplier = &CardPassService::PetShopRewardMultiplier;
    links.EndPetCombat = &PetCombatRuntime::EndRun;
    // The manager is looked up at each call, and without a run's arena the sync does nothing.
    links.SyncPetActors = [] {
        engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
        if (gameplay && gameplay->environmentControl) gameplay->environmentControl->SyncPetActors();
    };
    links.ShowRewardedVideo = [](const std::string& placement, engine::Action onRewarded,
                                 engine::Action onClosed) {
        BaseAdManager* ads = AdMediationManager::Instance();
        // With no ad manager this returns false and neither callback is run.
        return ads != nullptr && ads->TryRequestShowRewardedVideo(placement, onRewarded, onClosed);
    };
}

}  // namespace game
