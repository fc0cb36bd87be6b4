#include "screens/common/pet_card_visual.h"

#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "data/records/card_type.h"
#include "engine/text/number_format.h"

namespace game {

int PetCardVisual::DaysLeft(int64_t now) {
    if (!DataManager::PlayerData || !DataManager::PlayerData->CardPassEndTimes) return 0;
    const int64_t* end = DataManager::PlayerData->CardPassEndTimes->Find(CardType::PetCard);
    if (end == nullptr || *end <= now) return 0;
    return static_cast<int>((*end - now + kSecondsPerDay - 1) / kSecondsPerDay);
}

void PetCardVisual::UpdateVisual() {
    const int daysLeft = DaysLeft(TimeService::NowSeconds());
    if (activeNode) activeNode->SetActive(daysLeft > 0);
    if (inactiveNode) inactiveNode->SetActive(daysLeft == 0);
    if (daysLeftText)
        daysLeftText->SetText(engine::FormatNumber(int64_t{daysLeft}, "N0", engine::Culture::Current()));
}

void PetCardVisual::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    activeNode.Remap(clones);
    inactiveNode.Remap(clones);
    daysLeftText.Remap(clones);
}

}  // namespace game
