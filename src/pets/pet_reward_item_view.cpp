/*
 * Fills one pet card of a reward. Bind stores the pet's id, picks the background by rarity from
 * PetSystem's database, then sets the icon and the card count, checking each linked widget before
 * use.
 */
#include "pets/pet_reward_item_view.h"

#include <memory>
#include <string>

#include "config/pet_database_so.h"
#include "engine/scene/game_object.h"
#include "pets/pet_system.h"

namespace game {

void PetRewardItemView::Bind(const PetDefinitionSO& definition, int receivedCards, bool useShardBackground) {
    petId_ = definition.Id;
    if (backgroundImage) {
        const std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
        // Stays empty without a database, which hides the image below; a later Bind that finds a
        // sprite shows it again.
        Sprite background;
        if (database) {
            background = useShardBackground ? database->GetPetShardBackground(definition.Rarity)
                                            : database->GetPetBackground(definition.Rarity);
        }
        backgroundImage->SetSprite(background);
        backgroundImage->gameObject()->SetActive(!background.empty());
    }
    if (iconImage) iconImage->SetSprite(definition.UnlockIcon);
    if (cardCountText) cardCountText->SetText(std::to_string(receivedCards));
}

engine::RectTransform* PetRewardItemView::rectTransform() const {
    return gameObject()->GetComponent<engine::RectTransform>();
}

void PetRewardItemView::OnCloned(const engine::CloneMap& clones) {
    backgroundImage.Remap(clones);
    iconImage.Remap(clones);
    cardCountText.Remap(clones);
}

}  // namespace game
