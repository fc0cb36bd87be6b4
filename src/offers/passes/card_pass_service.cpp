#include "offers/passes/card_pass_service.h"

#include <memory>
#include <utility>

#include "config/config_holder.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

const engine::StaticResetRegistration kCardPassServiceReset{"CardPassService::StartGameClaims",
                                                            [] { CardPassService::StartGameClaims.clear(); }};

}  // namespace

engine::Action CardPassService::ClaimAllOnStartGame(engine::RectTransform* startRect) {
    auto shows = std::make_shared<std::vector<engine::Action>>();
    for (const StartGameClaim& claim : StartGameClaims)
        if (engine::Action show = claim ? claim(startRect) : engine::Action{})
            shows->push_back(std::move(show));
    if (shows->empty()) return {};
    return engine::Action::Closure([shows] {
        for (const engine::Action& show : *shows) show();
    });
}

bool CardPassService::IsSilentRewardPurchase(IAPCategory category) {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->CardPackSO) return false;
    const CardBaseSO* card = holder->CardPackSO->GetCardByCategory(category);
    if (card == nullptr) return false;
    switch (card->cardType) {
        case CardType::EnergyChallengeCard:
        case CardType::EquipmentChallengeCard:
        case CardType::AllChallengeCard:
        case CardType::PetCard:
        case CardType::SpeedCard:
            return true;
        default:
            return false;
    }
}

}  // namespace game
