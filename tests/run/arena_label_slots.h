#pragma once

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/economy/reward_icon_database_so.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/fx/world_text.h"
#include "engine/scene/game_object.h"
#include "run/environment_control.h"

namespace game::testing {

// Label slots for an arena: a collected-drop slot is an icon with a label below it, a health slot a
// label. Added before the arena records them (on waking or at its first label).
inline void AddCollectedSlots(EnvironmentControl& arena, int count) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject* slot = engine::GameObject::Create("ItemSlot_" + std::to_string(i));
        slot->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* label = engine::GameObject::Create("Label");
        label->transform()->SetParent(slot->transform(), false);
        label->AddComponent<engine::WorldText>();
        arena.itemCollectedSlots.emplace_back(slot);
    }
}

inline void AddHealthSlots(EnvironmentControl& arena, int count) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject* slot = engine::GameObject::Create("HealthSlot_" + std::to_string(i));
        slot->AddComponent<engine::WorldText>();
        arena.heroHealingSlots.emplace_back(slot);
    }
}

// Icons for every drop kind but experience, from the icon database: "icon/<kind>".
inline void GiveDropIcons(ConfigHolder& holder) {
    auto icons = std::make_shared<RewardIconDatabaseSO>();
    for (ResourceTypes type : {ResourceTypes::Gold, ResourceTypes::Gem, ResourceTypes::Ruby,
                               ResourceTypes::Sun, ResourceTypes::Diamond}) {
        icons->resourceIcons.push_back({type, "icon/resource" + std::to_string(static_cast<int>(type))});
    }
    icons->keyIcons = {{KeyType::Silver, "icon/silver key"}, {KeyType::Gold, "icon/gold key"}};
    holder.RewardIconDatabase = icons;
}

struct ShownLabel {
    std::string icon;
    std::string text;
    friend bool operator==(const ShownLabel&, const ShownLabel&) = default;
    friend void PrintTo(const ShownLabel& label, std::ostream* out) {
        *out << label.icon << " " << label.text;
    }
};

// The labels showing in slots, oldest first; a slot's first label text.
inline std::vector<ShownLabel> ShownLabels(const std::vector<ItemCollectedRuntime>& slots) {
    std::vector<const ItemCollectedRuntime*> showing;
    for (const ItemCollectedRuntime& slot : slots) {
        if (slot.Transform && slot.Transform->gameObject()->activeSelf()) showing.push_back(&slot);
    }
    std::sort(showing.begin(), showing.end(),
              [](const auto* a, const auto* b) { return a->StartedSequence < b->StartedSequence; });
    std::vector<ShownLabel> labels;
    for (const ItemCollectedRuntime* slot : showing) {
        labels.push_back({slot->Icon ? slot->Icon->sprite() : std::string(),
                          slot->Texts.empty() ? std::string() : slot->Texts.front()->text()});
    }
    return labels;
}

}  // namespace game::testing
