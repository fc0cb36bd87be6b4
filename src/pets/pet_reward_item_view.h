#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

struct PetDefinitionSO;

// One pet card of a reward: the pet's picture on its background and the number of cards received. Every
// reference is optional. Main thread only.
class PetRewardItemView : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Image> backgroundImage;
    engine::ObjectLink<engine::Image> iconImage;
    engine::ObjectLink<engine::Text> cardCountText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("backgroundImage", self.backgroundImage);
        v.Member("iconImage", self.iconImage);
        v.Member("cardCountText", self.cardCountText);
    }

    // The background is the pet database's shard background of the pet's rarity when useShardBackground,
    // else its pet background; a card without one (or without a database) hides its background.
    void Bind(const PetDefinitionSO& definition, int receivedCards, bool useShardBackground);

    // The card's rectangle, none when its object has no RectTransform.
    engine::RectTransform* rectTransform() const;
    // The pet shown; 0 before Bind.
    int petId() const { return petId_; }

    void OnCloned(const engine::CloneMap& clones) override;

private:
    int petId_ = 0;
};

}  // namespace game
