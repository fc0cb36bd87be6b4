/*
 * Works in two stages: planning names the pet chores that are possible at the moment, and building
 * turns them into a script of presses, waits and pauses. Both stages use the same two static
 * queries, one for free food and one for the pet to wear. The script asks them again inside decide
 * steps, so what is pressed follows the state reached by then and not the state at planning. Every
 * chore is a round trip from the menu, so the chores share no open screen.
 */
#include "screens/auto_play/passes/pets_pass.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "config/pet_database_so.h"
#include "core/time/time_service.h"
#include "data/records/pet_records.h"
#include "engine/scene/game_object.h"
#include "pets/pet_system.h"
#include "progression/progression_bar_service.h"
#include "screens/auto_play/passes/auto_play_pass_steps.h"
#include "screens/notify/pet_notify_logic_base.h"
#include "screens/pets/pet_food_offer_view.h"
#include "screens/pets/pet_food_shop_view.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

// These names link the two stages: PlannedActions adds them and BuildSteps looks them up with
// Plans. The equip name is used in planning alone, because the script decides on the pet at its
// end.
constexpr const char* kFreeFoodAction = "free food";
constexpr const char* kSummonAction = "summon";
constexpr const char* kPetEquipAction = "equip";

// The claim button of the shown food card of that offer, or nullptr.
engine::GameObject* FoodClaimButton(int32_t offerId) {
    // Looks the card up anew on each call. No layer manager, no shop layer and no matching card
    // all give nullptr.
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    LayerBase* shop = layers ? layers->GetLayerBase(LayerType::ShopLayer) : nullptr;
    if (shop == nullptr) return nullptr;
    for (PetFoodOfferView* card : shop->gameObject()->GetComponentsInChildren<PetFoodOfferView>())
        if (card->OfferId() == offerId && card->claimButton) return card->claimButton->gameObject();
    return nullptr;
}

}  // namespace

// The pointers own nothing, as the offers belong to the database. That is why the claim steps keep
// the offer's id and not the pointer.
std::vector<const PetFoodOffer*> PetsPass::WaitingFreeFood() {
    std::vector<const PetFoodOffer*> waiting;
    const std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    // The shop must be unlocked as well as the pets, because the claim button sits on a shop card.
    if (!database || !PetSystem::IsUnlocked() ||
        !ProgressionBarService::IsLayerUnlocked(LayerType::ShopLayer))
        return waiting;
    // One reading of the clock serves the whole loop, so all offers are judged at the same
    // instant.
    const engine::DateTime now = TimeService::LocalNow();
    for (const std::shared_ptr<PetFoodOffer>& offer : database->FoodOffers) {
        if (offer && offer->Payment == PetOfferPayment::Free && PetFoodShopView::IsConfigured(offer.get()) &&
            PetFoodShopView::GetRemaining(*offer, now) > 0)
            waiting.push_back(offer.get());
    }
    return waiting;
}

int32_t PetsPass::PetToEquip() {
    const PetSaveData* state = PetSystem::State();
    if (state == nullptr || !state->Pets || !PetSystem::IsUnlocked()) return 0;
    // Only an open slot holding id 0 counts as empty. Without one the answer is 0, so a worn pet
    // is never swapped for a better one.
    bool emptySlot = false;
    for (int slot = 0; slot < PetSystem::kSlotCount; ++slot)
        if (PetSystem::IsSlotOpen(slot) && PetSystem::EquippedId(slot) == 0) emptySlot = true;
    if (!emptySlot) return 0;
    const PetProgressData* best = nullptr;
    for (const auto& pet : *state->Pets) {
        if (!pet || !pet->Owned || PetSystem::EquippedSlot(pet->PetId) >= 0) continue;
        // The tie rule makes the choice independent of list order. With pet 12 at level 7, pet 30
        // at level 9 and pet 21 at level 9, 30 replaces 12 by level and 21 then replaces 30 by its
        // lower id.
        if (best == nullptr || pet->Level > best->Level ||
            (pet->Level == best->Level && pet->PetId < best->PetId))
            best = &*pet;
    }
    return best != nullptr ? best->PetId : 0;
}

std::vector<std::string> PetsPass::PlannedActions(const AutoPlayPassOptions& /*options*/) const {
    std::vector<std::string> actions;
    // All the chores start from the pet button, so nothing is planned while the pet screen is
    // locked.
    if (!PetSystem::IsUnlocked() || !ProgressionBarService::IsLayerUnlocked(LayerType::PetLayer))
        return actions;
    if (!WaitingFreeFood().empty()) actions.emplace_back(kFreeFoodAction);
    if (PetNotifyLogicBase::CanSummonByEgg()) actions.emplace_back(kSummonAction);
    if (PetToEquip() != 0) actions.emplace_back(kPetEquipAction);
    return actions;
}

std::vector<AutoPlayPassStep> PetsPass::BuildSteps(const AutoPlayPassOptions& /*options*/,
                                                   const std::vector<std::string>& actions) {
    // Each action starts from the menu and ends back on it.
    const auto openPetScreen = [](std::vector<AutoPlayPassStep>& steps) {
        steps.push_back(PressStep("PetButton"));
        steps.push_back(WaitOnTopStep(LayerType::PetLayer, "the pet screen"));
        steps.push_back(SettleStep(0.5f));
    };
    std::vector<AutoPlayPassStep> steps;
    if (Plans(actions, kFreeFoodAction)) {
        openPetScreen(steps);
        steps.push_back(PressStep("BuyFoodButton"));
        steps.push_back(WaitOnTopStep(LayerType::ShopLayer, "the food shop"));
        steps.push_back(SettleStep(0.5f));
        steps.push_back(DecideStep("claim the free food", [] {
            // The list is made when the step is reached, with the food shop already open. An offer
            // appears in it once even if several claims remain, so one pass claims it once.
            std::vector<AutoPlayPassStep> claims;
            for (const PetFoodOffer* offer : WaitingFreeFood()) {
                // Copied into the lambda by value, since the button is looked up when the press
                // comes and the loop variable is gone by then.
                const int32_t offerId = offer->Id;
                claims.push_back(PressObjectStep(fmt::format("claim food offer {}", offerId),
                                                 [offerId] { return FoodClaimButton(offerId); }));
                claims.push_back(SettleStep(0.5f));
                // Comes after each claim so that the next card is pressed with the shop on top
                // again.
                claims.push_back(BackToStep(LayerType::ShopLayer, "the food shop"));
            }
            return claims;
        }));
        steps.push_back(ReturnToMenuStep());
    }
    if (Plans(actions, kSummonAction)) {
        // The draw shows in a popup over the summon screen: its claim leads back.
        openPetScreen(steps);
        steps.push_back(PressStep("SummonButton"));
        steps.push_back(BackToStep(LayerType::PetSummonLayer, "the summon screen"));
        steps.push_back(SettleStep(0.5f));
        steps.push_back(PressStep("SummonSingleButton"));
        steps.push_back(SettleStep(1.0f));
        steps.push_back(BackToStep(LayerType::PetSummonLayer, "the summon screen"));
        steps.push_back(ReturnToMenuStep());
    }
    // The summon may have brought the pet to put on.
    steps.push_back(DecideStep("choose the pet", [openPetScreen] {
        // This step is added whether or not equipping was planned, so a pet first owned through
        // the summon is still put on. An empty list means there is nothing to wear or no free
        // slot.
        std::vector<AutoPlayPassStep> equip;
        const int32_t petId = PetToEquip();
        if (petId == 0) return equip;
        openPetScreen(equip);
        // The control's name carries the id: pet 21 is pressed as "Pet_21".
        equip.push_back(PressStep(fmt::format("Pet_{}", petId)));
        equip.push_back(WaitOnTopStep(LayerType::PetInforLayer, "the pet's info screen"));
        equip.push_back(SettleStep(0.5f));
        equip.push_back(PressInLayerStep(LayerType::PetInforLayer, "EquipButton"));
        equip.push_back(WaitOnTopStep(LayerType::PetLayer, "the pet screen"));
        equip.push_back(SettleStep(1.0f));
        equip.push_back(ReturnToMenuStep());
        return equip;
    }));
    return steps;
}

}  // namespace game
