/*
 * Applies a rarity's look to a star effect found by object names instead of stored references.
 * Apply picks the entry through ForRarity, gathers the whole subtree under the root, and then
 * changes only the objects with one of the two known names.
 */
#include "screens/roguelike/card_star_vfx_settings.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {
namespace {

constexpr std::string_view kCardStarSparklesName = "Fx_Star";
constexpr std::string_view kCardStarCircleBlurName = "Fx_Circle_Blur";

// Depth first, with the node itself ahead of its children; activity is not tested, so hidden
// objects are gathered too.
void CollectCardStarTransforms(engine::Transform* node, std::vector<engine::Transform*>& found) {
    found.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) CollectCardStarTransforms(node->GetChild(i), found);
}

}  // namespace

const std::optional<CardStarVfxRaritySettings>& CardStarVfxSettings::ForRarity(RarityType rarity) const {
    switch (rarity) {
        case RarityType::UnCommon:
            return unCommon;
        case RarityType::Rare:
            return rare;
        case RarityType::Epic:
            return epic;
        case RarityType::Legendary:
            return legendary;
        default:
            return common;
    }
}

void CardStarVfxSettings::Apply(engine::Transform* root, RarityType rarity) const {
    if (root == nullptr) return;
    const std::optional<CardStarVfxRaritySettings>& look = ForRarity(rarity);
    // An empty entry leaves the effect exactly as it stands; it does not fall back to common.
    if (!look) return;
    std::vector<engine::Transform*> nodes;
    CollectCardStarTransforms(root, nodes);
    // Clamping comes before scaling: 100 gives about 0.39, while 300 gives 1 and -5 gives 0.
    const float circleAlpha = static_cast<float>(std::clamp(look->circleBlurAlpha, 0, 255)) / 255.0f;
    for (engine::Transform* node : nodes) {
        engine::GameObject* object = node->gameObject();
        if (object->name() == kCardStarSparklesName) {
            for (engine::ParticleSystem* system :
                 object->GetComponentsInChildren<engine::ParticleSystem>(true)) {
                // Children are excluded because the loop already visits each system below this
                // object.
                system->Stop(engine::ParticleChildren::Exclude,
                             engine::ParticleStopBehavior::StopEmittingAndClear);
            }
            object->SetActive(look->enableFxStar);
        } else if (object->name() == kCardStarCircleBlurName) {
            if (auto* system = object->GetComponent<engine::ParticleSystem>())
                system->SetStartColorAlpha(circleAlpha);
        }
    }
}

}  // namespace game
